#include <filesystem>

#include "common/log.h"
#include "tools/bake/bake.h"

int main(int count, char** arguments) try {
  if (count != 3) {
    log_line("usage: bake SOURCE.svg RESULT.png");
    return 2;
  }
  const std::string source = arguments[1];
  const std::filesystem::path result = std::filesystem::absolute(arguments[2]);
  std::filesystem::create_directories(result.parent_path());
  if (!source.ends_with(".svg")) throw std::runtime_error(source + ": there is no baker for this kind of file");
  bake_picture(source, result);
  return 0;
} catch (const std::exception& error) {
  log_line(error.what());
  return 1;
}
