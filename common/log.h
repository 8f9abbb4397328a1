#pragma once

#include <string_view>

// One line on the standard error stream.
void log_line(std::string_view message);
