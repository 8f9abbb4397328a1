// The pretend player's round of steps: each intention run frame by frame, with any dialog read on the way, to its end
// or its failure.

#include "tools/playthrough/player.h"

#include <sstream>

#include "tools/playthrough/sight.h"

// Resuming a finished coroutine is undefined, hence the check up front. What the route throws is
// parked in its promise and rethrown here, so that it leaves through play.
bool Route::advance() {
  if (handle_.done()) return false;
  handle_.resume();
  if (handle_.promise().failure) std::rethrow_exception(std::exchange(handle_.promise().failure, {}));
  return !handle_.done();
}

Player::Player(const PlayOptions& options)
    : options_(options), game_(options.device, options.seed), choices_(options.seed * 0x9e3779b97f4a7c15ull + 1) {
  if (!options_.transcript_path.empty()) {
    transcript_.open(options_.transcript_path);
    if (!transcript_) throw std::runtime_error(options_.transcript_path + " could not be written.");
  }
}

// A xorshift step, then a remainder from 0 to count - 1, so count must be positive. Each call
// moves the state on: an added or dropped call changes all later picks of the same seed.
int Player::pick(int count) {
  choices_ ^= choices_ << 13;
  choices_ ^= choices_ >> 7;
  choices_ ^= choices_ << 17;
  return int(choices_ % std::uint64_t(count));
}

void Player::play(Route route) {
  while (route.advance()) {
    if (!pending_) throw std::logic_error("A route awaited something that is not an intention of the player.");
    Step step = std::move(*pending_);
    // Moving out of an optional leaves it engaged; without the reset, the check above would pass
    // on a stale step.
    pending_.reset();
    run_step(step);
    thing_.clear();
    if (options_.restless) restless_pause();
  }
}

void Player::run_step(Step& step) {
  for (double waited = 0;; waited += frame_seconds) {
    if (step.reads_dialogs && read_line()) {
      release_walk();
      // Cancels the loop's own increment, so reading costs the step no time: 2 s waited is still 2
      // s after the line.
      waited -= frame_seconds;
      frame();
      continue;
    }
    // Tried before the time check, so even a step of 0 seconds gets one attempt, and input it
    // pushes is there for the frame below.
    if (step.frame()) return;
    if (break_off_ && break_off_()) {
      release_walk();
      release_look();
      return;
    }
    if (waited >= step.seconds) {
      std::ostringstream message;
      message << "After " << step.seconds << " s still waiting for " << step.waited_for << ".";
      fail(message.str());
    }
    frame();
  }
}

void Player::frame() {
  game_.run_frames();
  observe();
  check_covers();
}

Intended Player::intend(std::string waited_for, double seconds, std::function<bool()> frame_step, bool reads_dialogs) {
  pending_ = Step{std::move(waited_for), seconds, std::move(frame_step), reads_dialogs};
  return {};
}

void Player::fail(const std::string& what) {
  release_hold();
  release_walk();
  release_look();
  shot("stuck");
  throw StepFailed(what + "\nSeen: " + what_is_seen());
}

void Player::restless_pause() {
  // A person wanders between steps: a pause, a glance aside, a stray press where nothing is.
  switch (pick(4)) {
    case 0:
      for (int i = pick(90); i > 0; --i) frame();
      break;
    case 1:
      if (!game_.device.is_handheld()) {
        // Gives -20 to 20 across and -10 to 10 along the other axis; braces fix the order of the
        // two picks, which keeps a seed repeatable.
        game_.input.push(MouseTravelEvent{{float(pick(41) - 20), float(pick(21) - 10)}});
        frame();
      }
      break;
    case 2: game_.click(Vec2(game_.device.screen_size.x * 0.5f, game_.device.screen_size.y * 0.97f)); break;
    default: break;
  }
}
