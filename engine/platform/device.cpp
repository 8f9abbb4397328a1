/*
 * Writes numbers with a format's own marks and queues web links for Window::exchange to open.
 */
#include "common/device.h"

#include <fmt/format.h>

#include <algorithm>

std::string NumberFormat::grouped(std::int64_t number) const {
  std::string text = std::to_string(number);
  const int sign = number < 0 ? 1 : 0;
  // Works from the end, so that earlier positions stay right: 1234567 is cut at 4 and then at 1,
  // while in -123 the cut would fall right after the sign and is left out.
  for (int at = int(text.size()) - 3; at > sign; at -= 3) text.insert(at, thousands_separator);
  return text;
}

std::string NumberFormat::fraction(float number) const {
  std::string text = fmt::format("{}", number);
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimal_point);
  return text;
}

bool Device::is_web_address(std::string_view address) {
  const std::size_t host = address.find("://") + 3;
  const std::string_view scheme = address.substr(0, host - 3);
  // The host may be empty in no address that a browser can open.
  return (scheme == "http" || scheme == "https") && host < address.size() && address[host] != '/' &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void Device::open_link(std::string_view address) {
  // Other addresses are dropped without a word to the caller.
  if (is_web_address(address)) links_to_open.emplace_back(address);
}
