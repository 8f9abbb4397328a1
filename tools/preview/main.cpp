/*
 * Draws previews into PNG files: one for a given name, or with --all one for each name the data
 * holds. main gets the pixels from preview::draw and passes them to write, which makes the folders
 * on the way. The exit status is 0 for success, 1 when something could not be drawn or written,
 * and 2 for a wrong number of arguments.
 */
#include <filesystem>
#include <iostream>

#include "common/assets.h"
#include "common/log.h"
#include "engine/data/files.h"
#include "tools/preview/studio.h"

namespace {

constexpr const char* usage =
    "usage: preview NAME OUT.png    one model (props/chair), pose (props/door@3, people/didir@8.5 for a second value "
    "5) or picture (props/wood)\n"
    "       preview --all DIR       every one of them, as DIR/NAME.png";

void write(const Pixels& pixels, const std::filesystem::path& path) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  if (!write_png(pixels, path.string())) throw std::runtime_error(path.string() + " cannot be written.");
}

}  // namespace

int main(int count, char** arguments) try {
  if (count != 3) {
    std::cerr << usage << '\n';
    return 2;
  }
  Assets assets(engine::find_data_folder());
  const std::string first = arguments[1];
  if (first == "--all") {
    int failed = 0;
    for (const auto& [name, kind] : preview::everything(assets)) {
      // Only a DataError is skipped; a file that cannot be written makes write throw a plain
      // runtime_error, which ends the run in main's own handler.
      try {
        write(preview::draw(assets, name, kind), std::filesystem::path(arguments[2]) / (name + ".png"));
      } catch (const DataError& error) {
        // One faulty file does not hide the others.
        log_line(error.what());
        ++failed;
      }
    }
    return failed == 0 ? 0 : 1;
  }
  const preview::Kind kind = preview::kind_of(assets, first);
  if (kind == preview::Kind::unknown) {
    log_line("There is no model, pose or picture named " + first + ".");
    return 1;
  }
  write(preview::draw(assets, first, kind), arguments[2]);
  return 0;
} catch (const std::exception& error) {
  log_line(error.what());
  return 1;
}
