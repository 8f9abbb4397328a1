/*
 * Picks a baker by the source's extension, or the plotter for --plot, and turns any standard
 * exception into a logged message and exit code 1; wrong usage gives 2.
 */
#include <filesystem>

#include "common/log.h"
#include "tools/bake/bake.h"

int main(int count, char** arguments) try {
  const std::string usage =
      "usage: bake SOURCE.svg RESULT.png | bake SOURCE.sound RESULT.wav | bake --plot SOUND.wav PLOT.png";
  if (count != 3 && !(count == 4 && std::string_view(arguments[1]) == "--plot")) {
    log_line(usage);
    return 2;
  }
  const std::string source = arguments[count - 2];
  // A bare name such as out.png has no parent path; made absolute, it has a folder to create.
  const std::filesystem::path result = std::filesystem::absolute(arguments[count - 1]);
  std::filesystem::create_directories(result.parent_path());
  if (count == 4) {
    plot_sound(source, result);
  } else if (source.ends_with(".svg")) {
    bake_picture(source, result);
  } else if (source.ends_with(".sound")) {
    bake_sound(source, result);
  } else {
    throw std::runtime_error(source + ": there is no baker for this kind of file");
  }
  return 0;
} catch (const std::exception& error) {
  log_line(error.what());
  return 1;
}
