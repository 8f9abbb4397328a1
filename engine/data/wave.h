#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// 16-bit sound in a WAV file with the plain 44-byte header.
struct Wave {
  int rate = 0;
  int channels = 1;
  // Interleaved.
  std::vector<std::int16_t> samples;
};

// These throw a DataError.
Wave read_wave(const std::string& path);
double wave_seconds(const std::string& path);
void write_wave(const Wave& wave, const std::string& path);

}  // namespace engine
