/*
 * Asks the system for its chassis and for a locale's number marks; a missing file or locale gives
 * an empty setting or the default format, not an error.
 */
#include "engine/platform/system.h"

#include <langinfo.h>
#include <locale.h>

#include <fstream>

namespace engine {

namespace {

// The rest of the first line that begins with `prefix`, without quotes.
std::string setting(const std::filesystem::path& path, std::string_view prefix = "") {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(prefix)) continue;
    // Device tree strings end with a null byte, which would spoil the comparison with a name.
    std::erase_if(line, [](char c) { return c == '"' || c == '\'' || c == '\0'; });
    return line.substr(prefix.size());
  }
  return "";
}

}  // namespace

bool chassis_is_handheld(const std::filesystem::path& root) {
  // The administrator's word comes first, then the firmware's.
  for (const std::string& name :
       {setting(root / "etc/machine-info", "CHASSIS="), setting(root / "proc/device-tree/chassis-type")}) {
    // Any name settles it: "desktop" gives false, and the firmware's code is not read.
    if (!name.empty()) return name == "handset" || name == "tablet";
  }
  constexpr std::string_view firmware_hand_held = "11";
  constexpr std::string_view firmware_tablet = "30";
  const std::string code = setting(root / "sys/class/dmi/id/chassis_type");
  return code == firmware_hand_held || code == firmware_tablet;
}

NumberFormat number_format(const char* locale_name) {
  NumberFormat format;
  if (const locale_t locale = newlocale(LC_NUMERIC_MASK, locale_name, nullptr)) {
    // Without a separator the decimal point is left alone too, so that both marks come from one
    // source.
    if (const std::string separator = nl_langinfo_l(THOUSEP, locale); !separator.empty()) {
      format = {separator, nl_langinfo_l(RADIXCHAR, locale)};
    }
    freelocale(locale);
  }
  return format;
}

}  // namespace engine
