// Plays a route of the game from its start to its goal with input events alone, and exits 0 only at the goal.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/playthrough/routes.h"

namespace {

// Returns 2, so that the exit status tells a mistyped command line from a failed route, which
// exits 1.
int usage() {
  std::cerr << "usage: playthrough --list\n"
               "       playthrough ROUTE [--device desktop|handheld] [--language 0..6] [--seed N]\n"
               "                         [--restless] [--shots DIR [--shots-every SECONDS]]\n"
               "                         [--transcript FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string first = argv[1];
  if (first == "--list") {
    for (const RouteInfo& route : routes()) std::cout << route.name << '\t' << route.goal << '\n';
    return 0;
  }
  const RouteInfo* chosen = nullptr;
  for (const RouteInfo& route : routes()) {
    if (route.name == first) chosen = &route;
  }
  if (!chosen) {
    std::cerr << "There is no route named " << first << "; --list names them.\n";
    return 2;
  }

  PlayOptions options;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    // Only --restless stands alone, so it is tested first; any other option in last place has no
    // value to take and ends in the usage text. Past that check, i moves on to the value, which
    // stays in scope for the branches after it.
    const bool has_value = i + 1 < argc;
    if (option == "--restless") {
      options.restless = true;
    } else if (!has_value) {
      return usage();
    } else if (const std::string value = argv[++i]; option == "--device") {
      if (value != "desktop" && value != "handheld") return usage();
      options.device = value == "handheld" ? DeviceKind::handheld : DeviceKind::desktop;
    } else if (option == "--language") {
      // The length check refuses "10"; a single digit such as "3" becomes 3 by subtracting '0'.
      if (value.size() != 1 || value[0] < '0' || value[0] > '6') return usage();
      options.language = value[0] - '0';
    } else if (option == "--seed") {
      options.seed = std::strtoull(value.c_str(), nullptr, 10);
    } else if (option == "--shots") {
      std::filesystem::create_directories(value);
      options.shots_folder = value;
    } else if (option == "--shots-every") {
      options.shots_every = std::strtod(value.c_str(), nullptr);
    } else if (option == "--transcript") {
      options.transcript_path = value;
    } else {
      return usage();
    }
  }

  try {
    // The constructor throws when the transcript cannot be opened, so it stands inside the try.
    // The player must outlive the route, whose steps run on it.
    Player player(options);
    player.play(chosen->make(player));
  } catch (const StepFailed& failure) {
    // StepFailed is a std::exception too, so its handler has to come first, or a step out of time
    // would be reported as the game failing.
    std::cerr << chosen->name << ": " << failure.what() << '\n';
    return 1;
  } catch (const std::exception& error) {
    std::cerr << chosen->name << ": the game failed: " << error.what() << '\n';
    return 1;
  }
  std::cout << chosen->name << ": reached " << chosen->goal << ".\n";
  return 0;
}
