/*
 * Reads whole files or just their beginnings, and finds the data folder from the place of the
 * running program.
 */
#include "engine/data/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/assets.h"

namespace engine {

// An empty file gives an empty string; nothing is returned only when the size or the bytes cannot
// be read. A small at_most lets Picture fetch a header without the rest.
std::optional<std::string> read_file(const std::string& path, std::size_t at_most) {
  std::error_code error;
  const std::size_t size = std::filesystem::file_size(path, error);
  if (error) return {};
  std::string bytes(std::min(size, at_most), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size()))) return {};
  return bytes;
}

std::string find_data_folder() {
  // The link leads to the program itself, so the working directory does not matter.
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const auto& folder : {programs / "data", programs / INSTALLED_DATA}) {
    // Looking for pictures inside keeps an unrelated folder named data from being taken.
    if (std::filesystem::is_directory(folder / "pictures")) return folder.lexically_normal();
  }
  throw DataError("The game's data folder is missing from " + programs.string() + ".");
}

}  // namespace engine
