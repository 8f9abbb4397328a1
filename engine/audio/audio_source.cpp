/*
 * Keeps the list of voices that an audio source is sounding, without touching a sound device
 * itself. play() and play_once() add voices, after_frame() moves them on and drops the ended ones,
 * and Speakers reads the list to make the sound.
 */
#include <algorithm>
#include <cmath>

#include "common/audio.h"
#include "common/scene.h"

namespace {

// The oldest one-shot gives way beyond this.
constexpr std::size_t most_voices = 12;

struct VoiceCounter : System {
  explicit VoiceCounter(Scene&) {}
  std::uint64_t last_id = 0;
};

}  // namespace

void AudioSource::add_voice(Voice voice) {
  if (!voice.clip || !enabled() || !object().shown()) return;
  // New voices go to the back, so the first one-shot found is the oldest. There is one to find:
  // play() keeps at most one voice that is not a one-shot, so twelve voices hold at least eleven
  // that are.
  if (voices_.size() >= most_voices) voices_.erase(std::ranges::find(voices_, true, &Voice::one_shot));
  // One count serves the whole scene, because Speakers tells voices apart by id alone.
  voice.id = ++scene().system<VoiceCounter>().last_id;
  voices_.push_back(voice);
}

void AudioSource::play() {
  const auto own = std::ranges::find(voices_, false, &Voice::one_shot);
  if (own != voices_.end()) {
    // Only a paused voice of the same clip resumes; one already playing starts afresh under a new
    // id.
    if (std::exchange(own->paused, false) && own->clip == clip) return;
    voices_.erase(own);
  }
  add_voice({.clip = clip});
}

void AudioSource::play_once(const Clip* sound, float loudness) {
  add_voice({.clip = sound, .loudness = loudness, .one_shot = true});
}

void AudioSource::pause() {
  for (Voice& voice : voices_) voice.paused = !voice.one_shot;
}

void AudioSource::stop() { voices_.clear(); }

bool AudioSource::playing() const { return std::ranges::find(voices_, false, &Voice::paused) != voices_.end(); }

void AudioSource::on_enable() {
  if (play_on_enable) play();
}

void AudioSource::after_frame() {
  if (voices_.empty() || (scene().sound_paused && !ignores_pause)) return;
  // A voice leaves a frame after its end, so that even the shortest is seen by the speakers.
  std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.clip->seconds; });
  for (Voice& voice : voices_) {
    if (voice.paused) continue;
    voice.position += scene().unscaled_frame_time() * std::abs(pitch);
    // The erase above has already dropped a clip of no length, so fmod gets no zero divisor.
    if (loop && !voice.one_shot) voice.position = std::fmod(voice.position, voice.clip->seconds);
  }
}
