/*
 * Draws a sound as one picture, its waveform above and its spectrogram below, on a shared time
 * axis. The samples are mixed to mono first. The spectrogram is written straight into the
 * surface's pixels, one Fourier transform per column, and cairo then draws the waveform, ticks and
 * labels over the same surface. The direct writes therefore have to be finished and announced to
 * cairo before the canvas is used.
 */
#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "engine/data/wave.h"
#include "tools/bake/bake.h"

namespace {

constexpr int width = 1200;
constexpr int wave_height = 220;
constexpr int spectrum_height = 380;
constexpr int longest_window = 2048;
constexpr double lowest_frequency = 30;

// In place; the size is a power of two.
void transform(std::vector<std::complex<double>>& values) {
  const std::size_t size = values.size();
  // Puts the values in bit-reversed order by counting j upwards from its top bit. With 8 values, i
  // = 1, 2, 3 gives j = 4, 2, 6, so 1 swaps with 4 and 3 with 6; i < j keeps a pair from being
  // swapped back.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Merges neighbouring transforms of half the length into one, doubling the length until it spans
  // all the values.
  for (std::size_t length = 2; length <= size; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / double(length));
    for (std::size_t start = 0; start < size; start += length) {
      std::complex<double> factor = 1;
      for (std::size_t k = 0; k < length / 2; ++k, factor *= turn) {
        const std::complex<double> even = values[start + k];
        const std::complex<double> odd = values[start + k + length / 2] * factor;
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
      }
    }
  }
}

// Dark blue through red to pale yellow, by loudness from 0 to 1.
std::uint32_t heat(double level) {
  level = std::clamp(level, 0.0, 1.0);
  // A peak around centre that fades with distance; the 1.2 keeps it at full strength within 0.2 of
  // spread. Level 0 gives red 0, green 0 and blue 93.
  const auto channel = [&](double centre, double spread) {
    return std::uint32_t(std::clamp(1.2 - std::abs(level - centre) / spread, 0.0, 1.0) * 255);
  };
  return 0xff000000 | channel(0.75, 0.45) << 16 | channel(1.0, 0.55) << 8 | channel(0.25, 0.3);
}

}  // namespace

void plot_sound(const std::string& wave_path, const std::string& picture) {
  const engine::Wave wave = engine::read_wave(wave_path);
  const std::size_t frames = wave.samples.size() / std::size_t(wave.channels);
  std::vector<double> mono(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // Averages the channels on a scale of -1 to 1: a stereo frame of 16384 and 0 becomes 0.25.
    for (int c = 0; c < wave.channels; ++c) mono[i] += wave.samples[i * wave.channels + c] / 32768.0 / wave.channels;
  }
  const double seconds = double(frames) / wave.rate;

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, wave_height + spectrum_height), cairo_surface_destroy);
  // Cairo requires a flush before its pixels are touched directly, and the mark_dirty after the
  // loop so that it notices the changes.
  cairo_surface_flush(surface.get());
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  // The stride comes in bytes and the pixels are 4 bytes each, so this counts pixels per row.
  const int stride = cairo_image_surface_get_stride(surface.get()) / 4;

  // The spectrogram, with frequency rising on a scale of octaves.
  const double highest_frequency = wave.rate / 2.0;
  // Short enough to show a click where it is, long enough to tell the notes of a tune apart.
  int window = longest_window;
  while (window > 256 && std::size_t(window) * 8 > frames) window /= 2;
  // 2048 halved any number of times stays a power of two, as transform() needs. A sound of 8000
  // frames ends with a window of 512. The buffer is refilled for every column, since transform()
  // overwrites it.
  std::vector<std::complex<double>> values(std::size_t(window), 0);
  for (int x = 0; x < width; ++x) {
    const double centre = (x + 0.5) / width * double(frames);
    for (int i = 0; i < window; ++i) {
      const double at = centre + i - window / 2;
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (window - 1));
      // Near either end the window reaches past the sound, and silence fills that part.
      values[i] = at >= 0 && at < double(frames) ? mono[std::size_t(at)] * hann : 0;
    }
    transform(values);
    for (int y = 0; y < spectrum_height; ++y) {
      const double share = 1 - (y + 0.5) / spectrum_height;
      // Equal steps in height are equal ratios of frequency: at 44100 Hz, halfway up is about 813
      // Hz, the geometric mean of 30 and 22050. With a window of 2048 that reads bin 37.
      const double frequency = lowest_frequency * std::pow(highest_frequency / lowest_frequency, share);
      const std::size_t bin = std::min<std::size_t>(std::size_t(frequency / wave.rate * window), window / 2);
      // A full-scale sine under the Hann window peaks near a quarter of the window's length, so it
      // lands at about 0 dB. The tiny addend keeps silence from taking the logarithm of zero.
      const double decibels = 20 * std::log10(std::abs(values[bin]) / (window / 4.0) + 1e-9);
      // Maps -90 dB to 0 and 0 dB to 1; heat() clamps what lies outside.
      pixels[(wave_height + y) * stride + x] = heat((decibels + 90) / 90);
    }
  }
  cairo_surface_mark_dirty(surface.get());

  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cairo_create(surface.get()), cairo_destroy);
  cairo_t* canvas = owner.get();
  cairo_set_source_rgb(canvas, 0.07, 0.07, 0.09);
  cairo_rectangle(canvas, 0, 0, width, wave_height);
  cairo_fill(canvas);
  // Full scale, and half of it.
  const double middle = wave_height / 2.0;
  cairo_set_line_width(canvas, 1);
  cairo_set_source_rgb(canvas, 0.3, 0.3, 0.35);
  for (const double level : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
    // Full scale stays 10 pixels clear of the panel's edges, and the half pixel centres the line
    // on a row: level 1 lies at 10.5.
    cairo_move_to(canvas, 0, middle - level * (middle - 10) + 0.5);
    cairo_line_to(canvas, width, middle - level * (middle - 10) + 0.5);
  }
  cairo_stroke(canvas);
  cairo_set_source_rgb(canvas, 0.45, 0.85, 0.55);
  for (int x = 0; x < width; ++x) {
    const std::size_t from = std::size_t(double(x) / width * frames);
    // Takes at least one sample per column, even when the sound has fewer frames than the picture
    // has columns.
    const std::size_t to = std::max(from + 1, std::size_t(double(x + 1) / width * frames));
    // Starting both from 0 makes each bar touch the middle line, also where the samples lie on one
    // side of it.
    double low = 0;
    double high = 0;
    for (std::size_t i = from; i < std::min(to, frames); ++i)
      low = std::min(low, mono[i]), high = std::max(high, mono[i]);
    cairo_rectangle(canvas, x, middle - high * (middle - 10), 1, std::max(1.0, (high - low) * (middle - 10)));
  }
  cairo_fill(canvas);

  // Ticks of time, and the octaves of A.
  cairo_set_source_rgba(canvas, 1, 1, 1, 0.6);
  cairo_set_font_size(canvas, 12);
  // Longer sounds get coarser ticks: 3 seconds are marked every 0.25, which makes 12.
  const double tick = seconds > 20 ? 5 : seconds > 4 ? 1 : seconds > 1 ? 0.25 : seconds > 0.2 ? 0.05 : 0.01;
  for (double t = 0; t < seconds; t += tick) {
    const double x = std::round(t / seconds * width) + 0.5;
    cairo_move_to(canvas, x, 0);
    cairo_line_to(canvas, x, 8);
    cairo_move_to(canvas, x + 3, 20);
    cairo_show_text(canvas, fmt::format("{:g} s", std::round(t * 1000) / 1000).c_str());
  }
  for (double frequency = 55; frequency < highest_frequency; frequency *= 2) {
    // The inverse of the spectrogram's mapping from row to frequency, so the two must change
    // together. At 44100 Hz, 55 Hz lies at about y 565.
    const double y =
        wave_height +
        (1 - std::log(frequency / lowest_frequency) / std::log(highest_frequency / lowest_frequency)) * spectrum_height;
    cairo_move_to(canvas, 4, y - 2);
    cairo_show_text(canvas, fmt::format("{:g} Hz", frequency).c_str());
  }
  cairo_move_to(canvas, width - 260, wave_height - 8);
  cairo_show_text(canvas, fmt::format("{:.3f} s, {} Hz, {} channel(s)", seconds, wave.rate, wave.channels).c_str());
  // The time ticks have only been gathered in the path so far and are drawn here, whereas the text
  // was painted at once.
  cairo_stroke(canvas);
  if (cairo_surface_write_to_png(surface.get(), picture.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(picture + " cannot be written");
  }
}
