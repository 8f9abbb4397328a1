#pragma once

#include <string>
#include <vector>

#include "common/object.h"

// A baked sound of assets/sounds.
struct Clip {
  std::string name;
  std::string path;
  double seconds = 0;
};

// Whether a source is playing is worked out from the clock, so it is the same with or without a sound card. Hiding or
// disabling a source silences it.
class AudioSource : public Component {
 public:
  // Takes effect at the next play().
  const Clip* clip = nullptr;
  // 0 to 1; values beyond count as the nearer end.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool play_on_enable = false;
  // Heard from where its object stands: fully within `full_volume_distance`, fading beyond it.
  bool positioned = false;
  float full_volume_distance = 3;
  // Goes on while the scene's sound is paused, as a menu's click must.
  bool ignores_pause = false;

  // From the start, or from where pause() left it.
  void play();
  // Over whatever else is playing. A null clip is silence.
  void play_once(const Clip* sound, float loudness = 1);
  void pause();
  // One-shots too.
  void stop();
  // Its clip or one of its one-shots.
  bool playing() const;

  struct Voice {
    std::uint64_t id;
    const Clip* clip;
    double position = 0;
    float loudness = 1;
    bool one_shot = false;
    bool paused = false;
  };
  const std::vector<Voice>& voices() const { return voices_; }

 protected:
  void on_enable() override;
  void on_disable() override { stop(); }
  void after_frame() override;

 private:
  void add_voice(Voice voice);

  std::vector<Voice> voices_;
};

// The newest live listener is the one that hears.
class AudioListener : public Component {};
