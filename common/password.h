#pragma once

#include <string>
#include <string_view>

// A salted Argon2id string. Empty when there was no memory to make one.
std::string password_digest(std::string_view password);
// False for an empty or damaged digest.
bool password_matches(std::string_view digest, std::string_view password);
