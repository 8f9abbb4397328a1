#pragma once

#include <optional>
#include <string>

namespace engine {

std::optional<std::string> read_file(const std::string& path, std::size_t at_most = std::string::npos);

// The game's data: beside the running program in a build folder, or under the prefix it was installed to. Throws when
// it is in neither place.
std::string find_data_folder();

}  // namespace engine
