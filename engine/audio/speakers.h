#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <span>

#include "common/audio.h"

namespace engine {

// Plays what a scene's sources say they are playing. With no sound device it does nothing.
class Speakers {
 public:
  // `memory` mixes only when mix() asks, the same each time.
  enum class Output { device, memory };
  static constexpr int memory_rate = 32000;

  explicit Speakers(Output output = Output::device);
  Speakers(const Speakers&) = delete;
  ~Speakers();

  bool present() const { return context_; }
  void follow(const Scene& scene);
  // Between two scenes: silences everything and lets go of the clips.
  void clear();
  // Left and right samples in turn, from -1 to 1.
  void mix(std::span<float> samples);

 private:
  struct Playing {
    unsigned source = 0;
    bool heard = false;
  };

  unsigned buffer_of(const Clip& clip, bool positioned);
  void follow(const AudioSource& source, const AudioSource::Voice& voice);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  // By clip, and whether it is heard from a place.
  std::map<std::pair<const Clip*, bool>, unsigned> buffers_;
  std::map<std::uint64_t, Playing> playing_;
};

}  // namespace engine
