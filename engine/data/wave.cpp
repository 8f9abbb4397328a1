/*
 * Reads and writes 16-bit WAV files by copying one fixed header struct to and from the file. Both
 * readers check the header through read_header(), and only read_wave() goes on to the samples.
 */
#include "engine/data/wave.h"

#include <cstring>
#include <fstream>

#include "common/assets.h"

namespace engine {

namespace {

// The fields lie in the file's own order and are copied as raw bytes, so this relies on a
// little-endian machine and on there being no padding. The defaults are what write_wave() leaves
// unchanged.
struct Header {
  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t riff_size = 0;
  char format_mark[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t format_size = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t bytes_per_second = 0;
  std::uint16_t bytes_per_frame = 0;
  std::uint16_t bits = 16;
  char data_mark[4] = {'d', 'a', 't', 'a'};
  std::uint32_t data_size = 0;
};
static_assert(sizeof(Header) == 44);

Header read_header(std::ifstream& file, const std::string& path) {
  Header header;
  // A file that did not open fails at the read. The data mark must stand right after the format,
  // so a file with other chunks in between is refused. A zero byte rate is refused because
  // wave_seconds() divides by it.
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || std::memcmp(header.data_mark, "data", 4) != 0 ||
      header.bits != 16 || header.bytes_per_second == 0) {
    throw DataError(path + " is missing, or is not a baked sound.");
  }
  return header;
}

}  // namespace

Wave read_wave(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const Header header = read_header(file, path);
  // The size in the header counts bytes, two for each sample, with all channels together.
  Wave wave{int(header.rate), header.channels, std::vector<std::int16_t>(header.data_size / 2)};
  if (!file.read(reinterpret_cast<char*>(wave.samples.data()), std::streamsize(wave.samples.size() * 2))) {
    throw DataError(path + " is cut short.");
  }
  return wave;
}

double wave_seconds(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const Header header = read_header(file, path);
  // Stereo at 32000 frames a second takes 128000 bytes a second, so 64000 bytes last 0.5 seconds.
  return double(header.data_size) / header.bytes_per_second;
}

void write_wave(const Wave& wave, const std::string& path) {
  Header header{.channels = std::uint16_t(wave.channels), .rate = std::uint32_t(wave.rate)};
  header.bytes_per_frame = header.channels * 2;
  header.bytes_per_second = header.rate * header.bytes_per_frame;
  header.data_size = std::uint32_t(wave.samples.size() * 2);
  // The RIFF size leaves out its own mark and itself, 8 bytes: 64000 bytes of samples give 64036.
  header.riff_size = header.data_size + sizeof header - 8;
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(wave.samples.data()), header.data_size);
  // Writes may wait in the stream's buffer, so only after the flush does its state tell whether
  // they went through; a failed open shows here as well.
  if (!file.flush()) throw DataError(path + " could not be written.");
}

}  // namespace engine
