/*
 * Checks the typed key-value Store in memory, then its trip through a text file by way of
 * SaveFile. The fixture gives the tests a scratch folder where they plant or read the file's bytes
 * directly, while loaded() shows what a fresh SaveFile and Store make of it. The later tests bring
 * about failures on purpose: damaged text, a limit on file size, a path that cannot hold a file
 * and a process killed as it saves. They check that a save is either taken whole or moved aside,
 * and that the values in memory outlast a failed write.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/data/files.h"
#include "engine/store/save_file.h"

namespace {

namespace fs = std::filesystem;
using namespace std::literals;

// A folder of its own for each test, removed after it.
class SaveFileTest : public testing::Test {
 protected:
  // Named by process id, so test processes running side by side do not share it. Tests within one
  // process use the same path in turn, hence the clearing before the folder is made.
  SaveFileTest() : folder_(fs::temp_directory_path() / fmt::format("save-test-{}", getpid())) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~SaveFileTest() override { fs::remove_all(folder_); }

  fs::path path() const { return folder_ / "save.txt"; }
  std::string file_text() const { return engine::read_file(path()).value_or("(missing)"); }
  void write_file(std::string_view text) const { std::ofstream(path(), std::ios::binary) << text; }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
    // A directory iterator promises no order, so the names are sorted to compare with a
    // written-out list.
    std::ranges::sort(names);
    return names;
  }

  // Nothing is shared with the SaveFile that wrote, so what comes back can only have come from the
  // disk.
  static Store loaded(const fs::path& from) {
    Store store;
    engine::SaveFile(from).load(store);
    return store;
  }

 private:
  fs::path folder_;
};

// Everything a save has to carry through the text file.
Store awkward_store() {
  Store store;
  store.set_int("id_bahasa", 1);
  store.set_int("smallest", std::numeric_limits<int>::min());
  store.set_float("slider_fov", 50);
  store.set_float("tiny", -3.25e-7f);
  store.set_float("third", 1.0f / 3);
  store.set_string("empty", "");
  // Tabs part the fields and line feeds end the entries in the file, so both must be escaped
  // inside a value. So must the backslash, or the typed backslash and n here would come back as a
  // line break.
  store.set_string("ending_yg_didapat", "1 2\t3\\n\n\r4");
  store.set_string("username", "Zazi ซาซี 扎齐");
  store.set_string("key\twith\nbreaks\\", "value");
  return store;
}

}  // namespace

TEST(Store, ReadsAMissingValueOrOneOfAnotherTypeAsTheFallback) {
  Store store;
  store.set_int("number", 3);
  store.set_float("real", 2.5f);
  store.set_string("text", "kata");
  EXPECT_EQ(store.get_int("number"), 3);
  EXPECT_EQ(store.get_float("real"), 2.5f);
  EXPECT_EQ(store.get_string("text"), "kata");
  // Types are not converted: 2.5 is not cut down to 2, and below the int 3 is not read as 3.0.
  // Each gives the caller's fallback, or zero or empty text when none is passed.
  EXPECT_EQ(store.get_int("real", -1), -1);
  EXPECT_EQ(store.get_int("text"), 0);
  EXPECT_EQ(store.get_float("number", 7), 7);
  EXPECT_EQ(store.get_string("number", "none"), "none");
  EXPECT_EQ(store.get_int("missing"), 0);
  EXPECT_EQ(store.get_float("missing"), 0);
  EXPECT_EQ(store.get_string("missing"), "");
}

TEST(Store, KnowsWhetherAnythingChanged) {
  Store store;
  EXPECT_FALSE(store.take_changed());
  store.set_int("a", 1);
  EXPECT_TRUE(store.take_changed());
  // Asking also clears the mark, so a second call with no set between them answers false.
  EXPECT_FALSE(store.take_changed());
  store.set_int("a", 1);
  EXPECT_FALSE(store.take_changed()) << "the same value again is no change";
  store.set_float("a", 1);
  EXPECT_TRUE(store.take_changed()) << "another type is";
  store.erase_all();
  EXPECT_TRUE(store.take_changed());
  EXPECT_TRUE(store.entries().empty());
}

TEST(SaveFile, LivesInTheUsersDataFolder) {
  const char* home = std::getenv("HOME");
  // Copied into strings because setenv may invalidate the pointers getenv returned. Afterwards
  // `data` serves only to tell whether the variable was set.
  const std::string saved_home = home ? home : "";
  const char* data = std::getenv("XDG_DATA_HOME");
  const std::string saved_data = data ? data : "";
  setenv("HOME", "/home/didir", 1);
  // Only an absolute data folder counts; a relative, empty or unset one falls back to .local/share
  // under HOME.
  for (const auto& [data_home, expected] : {
           std::pair<const char*, const char*>{"/data", "/data/game/save.txt"},
           {"relative/data", "/home/didir/.local/share/game/save.txt"},
           {"", "/home/didir/.local/share/game/save.txt"},
           {nullptr, "/home/didir/.local/share/game/save.txt"},
       }) {
    data_home ? setenv("XDG_DATA_HOME", data_home, 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::SaveFile::usual_path("game"), expected) << (data_home ? data_home : "unset");
  }
  setenv("HOME", saved_home.c_str(), 1);
  data ? setenv("XDG_DATA_HOME", saved_data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST_F(SaveFileTest, KeepsEveryValueInAReadableFile) {
  Store store = awkward_store();
  engine::SaveFile(path()).save_changes(store);
  EXPECT_EQ(loaded(path()).entries(), awkward_store().entries());
  const std::string text = file_text();
  // Looks at the raw text as well, since a round trip alone would pass with any layout: type, key
  // and value parted by tabs, one entry a line.
  EXPECT_NE(text.find("int\tid_bahasa\t1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("float\tslider_fov\t50\n"), std::string::npos) << text;
  EXPECT_NE(text.find("text\tusername\tZazi ซาซี 扎齐\n"), std::string::npos) << text;
  EXPECT_EQ(files(), std::vector<std::string>{"save.txt"});
}

TEST_F(SaveFileTest, WritesOnlyWhatChangedAndKeepsKeysItDoesNotKnow) {
  write_file("int\tfrom_a_later_version\t9\ntext\tid_player\tasdfd\nend\n");
  Store store;
  engine::SaveFile save(path());
  save.load(store);
  EXPECT_FALSE(store.take_changed()) << "loading is no change";
  // Added behind the SaveFile's back as a marker: a rewrite from the store would make it vanish.
  std::ofstream(path(), std::ios::app) << "tampered";
  save.save_changes(store);
  EXPECT_TRUE(file_text().ends_with("tampered")) << "nothing changed, so nothing was written";

  store.set_int("id_bahasa", 2);
  save.save_changes(store);
  // Text after the end line would make the file damaged and the store empty, so reading the 9 back
  // also shows that this save replaced the whole file, marker included.
  const Store again = loaded(path());
  EXPECT_EQ(again.get_int("from_a_later_version"), 9);
  EXPECT_EQ(again.get_string("id_player"), "asdfd");
  EXPECT_EQ(again.get_int("id_bahasa"), 2);
}

TEST_F(SaveFileTest, SetsADamagedSaveAsideAndStartsAfresh) {
  // One fault spoils the whole save. The third case has two well-formed entries, but one follows
  // the end line, so neither is kept. 99999999999 is all digits yet beyond an int, and 5O ends in
  // a letter.
  for (const std::string_view damaged : {
           ""sv,
           "int\tid_bahasa\t1\n"sv,  // cut off before its last line
           "int\tid_bahasa\t1\nend\nint\tid_skenario\t2\n"sv,
           "int\tid_bahasa\tone\nend\n"sv,
           "int\tid_bahasa\t99999999999\nend\n"sv,
           "float\tslider_fov\t5O\nend\n"sv,
           "bool\tsensor_kata\t1\nend\n"sv,
           "text\tusername\tbad \\q escape\nend\n"sv,
           "int id_bahasa 1\nend\n"sv,
           "\x89PNG\r\n\x1a\n"sv,
       }) {
    write_file(damaged);
    testing::internal::CaptureStderr();
    const Store store = loaded(path());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.entries().empty()) << damaged;
    EXPECT_EQ(engine::read_file(path().string() + ".damaged-1"), damaged);
    EXPECT_FALSE(fs::exists(path()));
    EXPECT_NE(log.find("damaged"), std::string::npos) << log;
    EXPECT_NE(log.find("save.txt.damaged-1"), std::string::npos) << log;
    // Frees number 1 again; otherwise the next case would be set aside as damaged-2.
    fs::remove(path().string() + ".damaged-1");
  }
}

TEST_F(SaveFileTest, NumbersTheSavesSetAsideSoNoneIsLost) {
  // Each load moves the file away, leaving the path free for the next one, and the earlier copies
  // stay, so the numbers climb and the highest is the latest.
  for (int copy = 1; copy <= 3; ++copy) {
    write_file(fmt::format("damaged {}", copy));
    testing::internal::CaptureStderr();
    (void)loaded(path());
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(files(), (std::vector<std::string>{"save.txt.damaged-1", "save.txt.damaged-2", "save.txt.damaged-3"}));
  EXPECT_EQ(engine::read_file(path().string() + ".damaged-3"), "damaged 3");
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsLoggedOnceAndLeavesTheOldFileWhole) {
  Store store;
  store.set_int("id_skenario", 4);
  engine::SaveFile save(path());
  save.save_changes(store);
  const std::string old_text = file_text();

  // The disk is full: no file may grow beyond the length of the log line, which the test catches in a file.
  store.set_string("padding", std::string(2000, 'x'));
  // Writing past the limit raises this signal, which ends the process by default. Ignored, it lets
  // the write fail with an error instead.
  const sighandler_t old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops. The hard one stays as it was, since an ordinary process could not
  // raise it again afterwards.
  const rlimit full{400, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  testing::internal::CaptureStderr();
  // Runs through several retry spans, with the value swapping between 5 and 6 so that there is a
  // fresh change on every call. Still only one line may be logged.
  for (int frame = 0; frame < 3 * engine::SaveFile::retry_calls; ++frame) {
    store.set_int("id_skenario", 5 + frame % 2);
    save.save_changes(store);
  }
  store.set_int("id_skenario", 9);
  save.save_changes(store);
  const std::string log = testing::internal::GetCapturedStderr();
  // Limit and handler belong to the whole process, so they are put back before anything is checked
  // or another test runs.
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, old_handler);

  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
  EXPECT_NE(log.find("cannot be written"), std::string::npos) << log;
  EXPECT_EQ(file_text(), old_text);
  EXPECT_EQ(files(), std::vector<std::string>{"save.txt"}) << "no draft is left behind";

  // Room again: what could not be written reaches the disk without a further change.
  for (int frame = 0; frame < engine::SaveFile::retry_calls; ++frame) save.save_changes(store);
  EXPECT_EQ(loaded(path()).get_int("id_skenario"), 9);
}

TEST_F(SaveFileTest, ASaveInAPlaceThatCannotHoldOneLetsPlayGoOn) {
  write_file("not a folder");
  Store store;
  store.set_int("id_skenario", 4);
  // The parent of this path is a regular file, so no folder or save can be made there.
  engine::SaveFile save(path() / "save.txt");
  testing::internal::CaptureStderr();
  save.load(store);
  save.save_changes(store);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("cannot be written"), std::string::npos) << log;
  EXPECT_EQ(store.get_int("id_skenario"), 4);
}

TEST_F(SaveFileTest, AProcessKilledWhileItSavesLeavesAWholeFile) {
  // A fixed seed repeats the same delays in each run, though where a kill lands still depends on
  // scheduling.
  std::mt19937 chance(2024);
  int last_count = 0;
  for (int round = 0; round < 60; ++round) {
    int first_save[2];
    ASSERT_EQ(pipe(first_save), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves as fast as it can, each entry telling what the others must be, and says when it has saved once.
      Store store;
      engine::SaveFile save(path());
      save.load(store);
      for (int count = store.get_int("count");; ++count) {
        store.set_int("count", count + 1);
        // The three values vouch for each other. From a count of 4001 the child stores count 4002,
        // echo 4002 and 1 character of padding; the parent reads 4002 and expects (4002 - 1) %
        // 4000 = 1. A mix of two saves would not agree.
        store.set_string("padding", std::string(std::size_t(count % 4000), 'x'));
        store.set_string("echo", std::to_string(count + 1));
        save.save_changes(store);
        if (first_save[1] >= 0 && write(first_save[1], "s", 1) == 1) first_save[1] = -1;
      }
    }
    // With the parent's writing end closed, the read below returns 0 if the child dies early,
    // rather than waiting forever.
    close(first_save[1]);
    char said = 0;
    // Waits for the child's first finished save, so that the count must grow in every round.
    ASSERT_EQ(read(first_save[0], &said, 1), 1);
    close(first_save[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 5'000)(chance)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    testing::internal::CaptureStderr();
    const Store store = loaded(path());
    const std::string log = testing::internal::GetCapturedStderr();
    // A load that met a damaged file would have logged it.
    ASSERT_EQ(log, "") << "in round " << round;
    const int count = store.get_int("count");
    ASSERT_GT(count, last_count) << "each child saved at least once before it was killed";
    ASSERT_EQ(store.get_string("echo"), std::to_string(count));
    ASSERT_EQ(store.get_string("padding").size(), std::size_t((count - 1) % 4000));
    last_count = count;
  }
  EXPECT_EQ(files(), std::vector<std::string>{"save.txt"}) << "the drafts of killed processes are cleared away";
}
