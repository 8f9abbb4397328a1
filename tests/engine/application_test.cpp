/*
 * Starts the built game as a child process and checks how it ends when it cannot run, once with no
 * display and once copied away from its data. Each test passes a path and an environment prefix to
 * run_game, then judges the exit status and text in the Outcome it returns.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string said;
};

// Runs the game as a player would start it, with `environment` before it, and keeps what it wrote.
Outcome run_game(const fs::path& game, const std::string& environment) {
  const std::string command = environment + " '" + game.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "the game could not be started"};
  std::string said;
  std::array<char, 256> chunk{};
  while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe)) said.append(chunk.data(), read);
  // This must follow the read to the end of the pipe: pclose closes it and waits for the shell,
  // whose status WEXITSTATUS then unpacks.
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), said};
}

// On Linux this link names the running test program, so the game is looked for beside it, whatever
// the working directory.
fs::path built_game() { return fs::read_symlink("/proc/self/exe").parent_path() / "sekali-lagi"; }

}  // namespace

TEST(Application, WithNoDisplayTheGameSaysSoInOneSentence) {
  const fs::path home = fs::temp_directory_path() / "no-display-home";
  const Outcome outcome =
      run_game(built_game(), "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + home.string() + "'");
  EXPECT_NE(outcome.status, 0);
  EXPECT_EQ(outcome.said, "There is no display to open the game's window on.\n");
  EXPECT_FALSE(fs::exists(home)) << "nothing is saved";
}

TEST(Application, WithoutItsDataTheGameSaysWhereItLooked) {
  const fs::path alone = fs::temp_directory_path() / "game-without-data";
  fs::create_directories(alone);
  fs::copy_file(built_game(), alone / "sekali-lagi", fs::copy_options::overwrite_existing);
  const Outcome outcome = run_game(alone / "sekali-lagi", "env -u DISPLAY -u WAYLAND_DISPLAY");
  fs::remove_all(alone);
  EXPECT_NE(outcome.status, 0);
  EXPECT_TRUE(outcome.said.starts_with("The game's data folder is missing from ")) << outcome.said;
  EXPECT_EQ(std::ranges::count(outcome.said, '\n'), 1) << outcome.said;
}
