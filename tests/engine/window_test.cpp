#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A child process, ended and waited for when this goes.
class Child {
 public:
  // `prepare` runs in the child before it becomes the program.
  Child(std::vector<std::string> command, const std::function<void()>& prepare = {}) {
    pid_ = fork();
    if (pid_ != 0) return;
    if (prepare) prepare();
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  Child(const Child&) = delete;
  ~Child() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // The exit status after asking the program to stop, or -1 when it had to be killed.
  int stop(std::chrono::seconds patience) {
    kill(pid_, SIGTERM);
    for (auto waited = 0ms; waited < patience; waited += 50ms) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(50ms);
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
};

// A virtual display of its own, on the first free number, which it tells through a pipe once it is ready.
struct Display {
  Display() {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen",
                                                              "0", "1280x720x24", "-nolisten", "tcp"},
                                     [&] { close(ends[0]); });
    close(ends[1]);
    std::string number;
    for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
    close(ends[0]);
    name = ":" + number;
  }

  std::unique_ptr<Child> server;
  std::string name;
};

bool eventually(const std::function<bool()>& done, std::chrono::seconds patience) {
  for (auto waited = 0ms; waited < patience; waited += 100ms) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return done();
}

std::string read_all(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

}  // namespace

TEST(Window, TheGameOpensItsWindowWithTheSplashAndWritesTheDefaults) {
  const Display display;
  ASSERT_NE(display.name, ":") << "Xvfb did not start";
  const fs::path home = fs::temp_directory_path() / ("window-test-" + std::to_string(getpid()));
  fs::remove_all(home);
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "sekali-lagi";
  Child running({game.string()}, [&] {
    setenv("DISPLAY", display.name.c_str(), 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    // The graphics driver's own leftovers at exit are not what this looks at.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  });
  const fs::path save = home / "sekali-lagi" / "save.txt";
  EXPECT_TRUE(eventually([&] { return fs::exists(save) && read_all(save).find("id_player") != std::string::npos; },
                         std::chrono::seconds(30)));
  const std::string search = "DISPLAY=" + display.name + " xdotool search --name 'Sekali Lagi' >/dev/null 2>&1";
  EXPECT_EQ(std::system(search.c_str()), 0) << "a window of that title is on the display";
  EXPECT_EQ(running.stop(std::chrono::seconds(10)), 0) << "asked to stop, the game quits cleanly";
  fs::remove_all(home);
}

TEST(Window, WithoutOpenGlEsThreeTheGameSaysSoInOneSentence) {
  const Display display;
  ASSERT_NE(display.name, ":") << "Xvfb did not start";
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "sekali-lagi";
  // The driver offers no more than the second version; its own leftovers at exit are not what this looks at.
  const std::string command = "DISPLAY=" + display.name +
                              " MESA_GLES_VERSION_OVERRIDE=2.0 ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME='" +
                              (fs::temp_directory_path() / "no-gles-home").string() + "' '" + game.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string said;
  for (int c; (c = std::fgetc(pipe)) != EOF;) said += char(c);
  const int status = pclose(pipe);
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_TRUE(said.starts_with("The game needs OpenGL ES 3.0, which is not available")) << said;
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}
