#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "common/device.h"

// "Rp 1,250,000", grouped as the device's culture does.
inline std::string rupiah_text(const Device& device, int amount) { return "Rp " + device.numbers.grouped(amount); }

// Money is whole rupiah in 32 bits. A sum that would leave that range stops at its end.
constexpr int add_money(std::int64_t a, std::int64_t b) {
  return int(std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int take_money(std::int64_t from, std::int64_t amount) { return add_money(from, -amount); }
