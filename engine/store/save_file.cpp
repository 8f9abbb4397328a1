/*
 * Keeps a store in a text file that is replaced as a whole. Saving prints all entries into a draft
 * named after the process, syncs it and renames it over the save, so that a reader finds either
 * the old text or the new. Loading clears out stale drafts and parses the whole text before it
 * touches the store; a text that does not parse is moved aside.
 */
#include "engine/store/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "common/log.h"
#include "engine/data/files.h"

// Each line is a type, a key and a value, separated by tabs. The last line shows that nothing was cut off.

namespace engine {

namespace {

constexpr std::string_view last_line = "end\n";
// Pairs up with escapes by position: the tab at index 1 here is written as the 't' at index 1
// there. Both must keep the same order and length.
constexpr std::string_view special = "\\\t\n\r";
constexpr std::string_view escapes = "\\tnr";

std::string escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const std::size_t index = special.find(c);
    if (index != std::string_view::npos) escaped += '\\';
    escaped += index == std::string_view::npos ? c : escapes[index];
  }
  return escaped;
}

// Gives nothing for a backslash at the very end or before a character that is not in escapes.
std::optional<std::string> unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain += text[i];
      continue;
    }
    const std::size_t index = ++i < text.size() ? escapes.find(text[i]) : std::string_view::npos;
    if (index == std::string_view::npos) return {};
    plain += special[index];
  }
  return plain;
}

template <class Number>
std::optional<Store::Value> read_number(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the field: "12x" stops at the x and is refused, as is an int out of
  // range.
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

std::optional<Store::Value> read_value(std::string_view type, std::string_view text) {
  if (type == "int") return read_number<int>(text);
  if (type == "float") return read_number<float>(text);
  if (type == "text") return unescape(text);
  return {};
}

std::optional<Store::Entries> parse(std::string_view text) {
  const auto take = [&](char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    // Drops the field and its separator. Without a separator the field is all that is left, and
    // the min keeps the cut within the text.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
  };
  Store::Entries entries;
  // A text that was cut off never equals the last line. If it stops at "en", that is taken as a
  // type, read_value does not know it, and the parse fails; an empty text fails the same way.
  while (text != last_line) {
    const std::string_view type = take('\t');
    const std::optional<std::string> key = unescape(take('\t'));
    const std::optional<Store::Value> value = read_value(type, take('\n'));
    if (!key || !value) return {};
    entries.insert_or_assign(*key, *value);
  }
  return entries;
}

std::string print(const Store::Entries& entries) {
  std::string text;
  for (const auto& [key, value] : entries) {
    if (const auto* number = std::get_if<int>(&value)) text += fmt::format("int\t{}\t{}\n", escape(key), *number);
    // fmt prints the shortest digits that read back as the same float.
    if (const auto* real = std::get_if<float>(&value)) text += fmt::format("float\t{}\t{}\n", escape(key), *real);
    if (const auto* words = std::get_if<std::string>(&value)) {
      text += fmt::format("text\t{}\t{}\n", escape(key), escape(*words));
    }
  }
  return text += last_line;
}

// An empty text writes nothing and only syncs, which is how replace() syncs a folder. A write that
// stops short counts as a failure.
bool write_and_sync(const std::filesystem::path& path, int flags, std::string_view text) {
  const int file = open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (file < 0) return false;
  const bool written =
      (text.empty() || write(file, text.data(), text.size()) == ssize_t(text.size())) && fsync(file) == 0;
  // close stands first in the condition, so the descriptor is released even when the write failed.
  return close(file) == 0 && written;
}

// The game and its demo may run at once, so each process has a draft of its own.
std::filesystem::path draft_of(const std::filesystem::path& path, pid_t process) {
  return fmt::format("{}.{}.new", path.string(), process);
}

// The drafts of processes that are gone.
void remove_stale_drafts(const std::filesystem::path& path) {
  std::error_code error;
  const std::string prefix = path.filename().string() + ".";
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".new")) continue;
    // The 4 is the length of ".new": "save.txt.4711.new" has 17 characters, less 9 for the prefix
    // and 4 for the ending, which leaves "4711".
    const std::string_view digits = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
    pid_t process = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (failure != std::errc() || end != digits.data() + digits.size() || process <= 0) continue;
    // Signal 0 sends nothing and only asks whether the process exists; any error but ESRCH leaves
    // the draft alone. Zero and negative numbers were skipped above because kill would take them
    // for process groups.
    if (process == getpid() || (kill(process, 0) != 0 && errno == ESRCH)) std::filesystem::remove(entry.path(), error);
  }
}

bool replace(const std::filesystem::path& path, std::string_view text) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const std::filesystem::path draft = draft_of(path, getpid());
  // The sync comes before the rename, so the save's name is not given to text that has yet to
  // reach the disk.
  if (!write_and_sync(draft, O_WRONLY | O_CREAT | O_TRUNC, text) || rename(draft.c_str(), path.c_str()) != 0) {
    std::filesystem::remove(draft, error);
    return false;
  }
  // The rename is a change to the folder, so the folder is synced too.
  return write_and_sync(path.parent_path(), O_RDONLY | O_DIRECTORY, "");
}

}  // namespace

std::filesystem::path SaveFile::usual_path(const std::string& application_id) {
  const auto variable = [](const char* name) {
    return std::filesystem::path(std::getenv(name) ? std::getenv(name) : ".");
  };
  std::filesystem::path folder = variable("XDG_DATA_HOME");
  // An unset variable reads as ".", which is not absolute, so an unset and a relative
  // XDG_DATA_HOME both lead to the folder under HOME.
  if (!folder.is_absolute()) folder = variable("HOME") / ".local/share";
  return folder / application_id / "save.txt";
}

void SaveFile::load(Store& store) const {
  std::error_code error;
  remove_stale_drafts(path_);
  if (!std::filesystem::exists(path_, error)) return;
  if (const std::optional<Store::Entries> entries = parse(read_file(path_).value_or(""))) {
    for (const auto& [key, value] : *entries) store.set(key, value);
    // Filling the store marks it as changed; without this the next save_changes would write back
    // what was just read.
    store.take_changed();
    return;
  }
  std::filesystem::path aside;
  // Takes the first free number, so earlier damaged copies are kept: with damaged-1 present, this
  // one becomes damaged-2.
  for (int copy = 1; aside.empty() || std::filesystem::exists(aside, error); ++copy) {
    aside = fmt::format("{}.damaged-{}", path_.string(), copy);
  }
  std::filesystem::rename(path_, aside, error);
  log_line(fmt::format("The save {} is damaged and {} set aside as {}; starting afresh.", path_.string(),
                       error ? "could not be" : "was", aside.filename().string()));
}

void SaveFile::save_changes(Store& store) {
  // This clears the mark even if the write then fails, so failing_ remembers that something is
  // still unwritten. After a failure the counter starts at 60 and the 60th call without a change
  // tries again; a change tries at once.
  const bool changed = store.take_changed();
  // What could not be written is tried again now and then, so that it reaches the disk once the disk has room.
  if (!changed && !(failing_ && --calls_until_retry_ <= 0)) return;
  const bool failed = !replace(path_, print(store.entries()));
  if (failed && !failing_) {
    log_line(fmt::format("The save {} cannot be written; playing on without it.", path_.string()));
  }
  failing_ = failed;
  calls_until_retry_ = retry_calls;
}

}  // namespace engine
