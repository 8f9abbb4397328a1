#pragma once

#include <string>

// Each throws a message that names the faulty file and, where it can, the line.

// An SVG file to a PNG of the size it states.
void bake_picture(const std::string& source, const std::string& result);

// A .sound file, a recipe or a score, to a 16-bit WAV file at 44.1 kHz.
void bake_sound(const std::string& source, const std::string& result);

// A WAV file's waveform over its spectrogram, as a PNG, to judge a sound by eye.
void plot_sound(const std::string& wave, const std::string& picture);
