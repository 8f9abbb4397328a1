#pragma once

#include <filesystem>

#include "common/device.h"

namespace engine {

// Whether the system under `root` calls its chassis a handset or a tablet.
bool chassis_is_handheld(const std::filesystem::path& root = "/");

// By a locale's name, the user's own when empty. One that is not installed, or does not group, groups with commas.
NumberFormat number_format(const char* locale_name = "");

}  // namespace engine
