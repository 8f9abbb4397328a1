/*
 * Checks what the game learns from the machine it runs on: whether it is handheld, how it writes
 * numbers, which links it opens and when it quits. The system is imitated by files under a
 * temporary root and by environment variables that are put back when their holder goes out of
 * scope, and the engine's functions are then asked for their answer. Most tests run a table of
 * cases through one function.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/device.h"
#include "engine/platform/system.h"

namespace {

namespace fs = std::filesystem;

// A folder that stands in for the root of a system, removed after the test.
class FakeSystem {
 public:
  // The path depends only on the process id, so every FakeSystem of one run uses the same folder.
  // Only one may live at a time, as each clears the folder when it is made and again when it goes.
  FakeSystem() : root_(fs::temp_directory_path() / fmt::format("system-{}", getpid())) { fs::remove_all(root_); }
  ~FakeSystem() { fs::remove_all(root_); }

  void write(const fs::path& file, std::string_view text) const {
    fs::create_directories((root_ / file).parent_path());
    // Binary mode writes the bytes as given, with no change to line ends.
    std::ofstream(root_ / file, std::ios::binary) << text;
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

// Sets an environment variable for as long as it lives.
class Variable {
 public:
  // The old value is copied before the change, because the pointer from getenv may not outlive it.
  // A null value unsets the variable. Only the pointer to the name is kept, so the name must live
  // as long as this object, as a literal does.
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that was not set before is unset again, which is not the same as leaving it empty.
  ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(Device, IsHandheldWhenItsChassisIsAHandsetOrATablet) {
  const struct {
    const char* file;
    const char* text;
    bool handheld;
  } cases[] = {
      {"sys/class/dmi/id/chassis_type", "3\n", false},   // desktop
      {"sys/class/dmi/id/chassis_type", "10\n", false},  // notebook
      {"sys/class/dmi/id/chassis_type", "31\n", false},  // convertible, with a keyboard
      {"sys/class/dmi/id/chassis_type", "11\n", true},   // hand held
      {"sys/class/dmi/id/chassis_type", "30\n", true},   // tablet
      {"sys/class/dmi/id/chassis_type", "130\n", false},
      {"proc/device-tree/chassis-type", "handset", true},
      {"proc/device-tree/chassis-type", std::string_view("tablet\0", 7).data(), true},
      {"proc/device-tree/chassis-type", "laptop", false},
      {"etc/machine-info", "PRETTY_HOSTNAME=\"Zazi\"\nCHASSIS=\"tablet\"\n", true},
      {"etc/machine-info", "CHASSIS=desktop\n", false},
  };
  // The system is made anew for each case, so one case's file cannot answer for the next. The 130
  // in the table shows that the number is compared whole: it contains 30, the number of a tablet,
  // and still does not count.
  for (const auto& [file, text, handheld] : cases) {
    const FakeSystem system;
    system.write(file, text);
    EXPECT_EQ(engine::chassis_is_handheld(system.root()), handheld) << file << ": " << text;
  }
  EXPECT_FALSE(engine::chassis_is_handheld(FakeSystem().root())) << "a system that says nothing";

  // The administrator's word outweighs the firmware's.
  const FakeSystem system;
  // On its own this file would make the answer true, as the table above shows, so the false below
  // can only come from machine-info.
  system.write("sys/class/dmi/id/chassis_type", "30\n");
  system.write("etc/machine-info", "CHASSIS=laptop\n");
  EXPECT_FALSE(engine::chassis_is_handheld(system.root()));
}

TEST(Device, ReportsTheSimulatedAnswerToo) {
  Device device;
  EXPECT_FALSE(device.is_handheld());
  device.simulated_handheld = true;
  EXPECT_TRUE(device.is_handheld());
  // Clears the simulated answer, so that the next check rests on `handheld` alone.
  device = {};
  device.handheld = true;
  EXPECT_TRUE(device.is_handheld());
}

TEST(NumberFormat, GroupsThousandsAndWritesFractions) {
  const NumberFormat commas;
  const NumberFormat dots{".", ","};
  const struct {
    std::int64_t number;
    const char* with_commas;
    const char* with_dots;
  } cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1000, "1,000", "1.000"},
      {-1000, "-1,000", "-1.000"},
      {-100, "-100", "-100"},
      {3'000'000, "3,000,000", "3.000.000"},
      {-123'456'789, "-123,456,789", "-123.456.789"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808"},
  };
  // The cases sit at the edges of grouping: 999 and -100 take no separator, 1000 takes the first,
  // and the smallest 64-bit number has no positive counterpart to which its sign could be
  // stripped.
  for (const auto& [number, with_commas, with_dots] : cases) {
    EXPECT_EQ(commas.grouped(number), with_commas);
    EXPECT_EQ(dots.grouped(number), with_dots);
  }
  for (const auto& [number, with_point, with_comma] :
       {std::tuple{1.5f, "1.5", "1,5"}, {2.0f, "2", "2"}, {-0.25f, "-0.25", "-0,25"}, {0.1f, "0.1", "0,1"}}) {
    EXPECT_EQ(commas.fraction(number), with_point);
    EXPECT_EQ(dots.fraction(number), with_comma);
  }
}

TEST(NumberFormat, FollowsTheDevicesCulture) {
  // A locale of its own, so that the test does not hang on what the machine has installed.
  const fs::path folder = fs::temp_directory_path() / fmt::format("locales-{}", getpid());
  fs::create_directories(folder);
  // Compiles an Indonesian locale into the folder, where LOCPATH below makes the C library look
  // for it.
  const std::string make = fmt::format("localedef -i id_ID -f UTF-8 {}/id_ID.UTF-8 >/dev/null 2>&1", folder.string());
  ASSERT_EQ(std::system(make.c_str()), 0) << "localedef and the locales package are needed";
  const Variable path("LOCPATH", folder.c_str());
  // LC_ALL and LC_NUMERIC outrank LANG. Left set on the machine, they would decide the number
  // format in place of the cases' languages.
  const Variable all("LC_ALL", nullptr);
  const Variable numeric("LC_NUMERIC", nullptr);

  const struct {
    const char* language;
    const char* separator;
    const char* point;
  } cases[] = {
      {"id_ID.UTF-8", ".", ","},
      // Not installed: std::locale("") would throw here.
      {"xx_YY.UTF-8", ",", "."},
      // No grouping at all.
      {"C", ",", "."},
  };
  for (const auto& [language, separator, point] : cases) {
    const Variable lang("LANG", language);
    // Asked for anew in each round, while `lang` holds this case's language; the old value returns
    // at the end of the round.
    const NumberFormat format = engine::number_format();
    EXPECT_EQ(format.thousands_separator, separator) << language;
    EXPECT_EQ(format.decimal_point, point) << language;
  }
  const Variable lang("LANG", "xx_YY.UTF-8");
  EXPECT_THROW((void)std::locale(""), std::runtime_error) << "the case that the fallback is for";
  EXPECT_EQ(engine::number_format().grouped(1'250'000), "1,250,000");
  fs::remove_all(folder);
}

TEST(Device, OpensOnlyWebAddresses) {
  const struct {
    const char* address;
    bool opened;
  } cases[] = {
      {"https://example.org/sekali-lagi", true},
      {"http://example.org", true},
      {"https://example.org/search?q=a&b=c#top", true},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"HTTPS//example.org", false},
      {"mailto:someone@example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--version", false},
      {"https://example.org/\x7f", false},
      {"-https://example.org", false},
      {"xhttps://example.org", false},
  };
  Device device;
  for (const auto& [address, opened] : cases) {
    EXPECT_EQ(Device::is_web_address(address), opened) << address;
    // Emptied in each round, so that the size below is 1 or 0 for this address alone.
    device.links_to_open.clear();
    device.open_link(address);
    EXPECT_EQ(device.links_to_open.size(), opened ? 1u : 0u) << address;
  }
}

TEST(Device, QuitsWhenAsked) {
  Device device;
  EXPECT_FALSE(device.quitting);
  device.quit();
  EXPECT_TRUE(device.quitting);
}
