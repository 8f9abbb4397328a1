#pragma once

#include <string>

// Each throws a message that names the faulty file.

// An SVG file to a PNG of the size it states.
void bake_picture(const std::string& source, const std::string& result);
