#pragma once

#include <string_view>

// The address that the build gave to link 1 to 6, or nothing.
std::string_view link_address(int link);
