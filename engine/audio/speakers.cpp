/*
 * Turns the voices listed by a scene's audio sources into OpenAL sources. Each call of follow()
 * places the listener, creates or updates one OpenAL source for each voice, and deletes those
 * whose voice has gone. Sample buffers are loaded at first use and kept until clear(), which has
 * to run before the clips they came from are freed. Without a context follow() does nothing and
 * mix() gives silence.
 */
#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/log.h"
#include "common/scene.h"
#include "engine/data/wave.h"

namespace engine {

namespace {

// OpenAL's space is right-handed.
Vec3 mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

// When several listeners are live, the last one visited counts.
void place_listener(const Scene& scene) {
  const Object* ears = nullptr;
  scene.each<AudioListener>([&](const AudioListener& listener) {
    if (listener.live()) ears = &listener.object();
  });
  // While a cut-scene has put the listener away, one goes on hearing from where it was.
  if (!ears) return;
  const Vec3 position = mirrored(ears->position());
  // OpenAL reads the orientation as six floats in a row, forward and then up.
  const Vec3 axes[] = {mirrored(ears->forward()), mirrored(ears->up())};
  alListenerfv(AL_POSITION, &position.x);
  alListenerfv(AL_ORIENTATION, &axes[0].x);
}

// The sound libraries look for a device through several systems, and each that finds none complains on the error
// stream; the game says it once itself.
ALCdevice* open_quietly() {
  // The last argument keeps a level that is already set in the environment.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // Text still buffered has to go out before the descriptor points elsewhere. If either descriptor
  // cannot be had, the device is opened all the same, only not quietly.
  std::fflush(stderr);
  const int kept = dup(STDERR_FILENO);
  const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (kept >= 0 && nothing >= 0) dup2(nothing, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (kept >= 0 && nothing >= 0) dup2(kept, STDERR_FILENO);
  for (const int file : {kept, nothing}) {
    if (file >= 0) close(file);
  }
  return device;
}

}  // namespace

Speakers::Speakers(Output output) {
  constexpr ALCint memory_format[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, memory_rate, 0};
  device_ = output == Output::memory ? alcLoopbackOpenDeviceSOFT(nullptr) : open_quietly();
  // A loopback device has no format of its own, so the context has to name one; the list is pairs
  // closed by a zero.
  if (device_) context_ = alcCreateContext(device_, output == Output::memory ? memory_format : nullptr);
  if (context_) {
    alcMakeContextCurrent(context_);
  } else {
    log_line("There is no sound device: playing silently.");
  }
}

Speakers::~Speakers() {
  if (context_) {
    // The sources and buffers belong to the context, so they go while it is still current; the
    // device is closed last.
    clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void Speakers::clear() {
  // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still holds.
  // Without a context both maps are empty and no OpenAL call is made.
  for (const auto& [id, playing] : std::exchange(playing_, {})) alDeleteSources(1, &playing.source);
  for (const auto& [clip, buffer] : std::exchange(buffers_, {})) alDeleteBuffers(1, &buffer);
}

unsigned Speakers::buffer_of(const Clip& clip, bool positioned) {
  // The key is the clip's address, and zero marks a buffer not yet made. Mono and stereo forms of
  // one clip are kept apart.
  unsigned& buffer = buffers_[{&clip, positioned}];
  if (!buffer) {
    alGenBuffers(1, &buffer);
    // A clip made in code, with no file behind it, is silence of its length.
    if (clip.path.empty()) return buffer;
    Wave wave = read_wave(clip.path);
    // Only a single channel can be placed in space, so a positioned source hears both channels as one.
    if (positioned && wave.channels == 2) {
      // Mixing in place works because the write at i never passes the reads at 2i and 2i + 1. The
      // sum is taken as int: 30000 and 30000 make 60000, too much for 16 bits, before halving to
      // 30000.
      for (std::size_t i = 0; i < wave.samples.size() / 2; ++i) {
        wave.samples[i] = std::int16_t((int(wave.samples[2 * i]) + wave.samples[2 * i + 1]) / 2);
      }
      wave.samples.resize(wave.samples.size() / 2);
      wave.channels = 1;
    }
    alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 ALsizei(wave.samples.size() * sizeof wave.samples[0]), wave.rate);
  }
  return buffer;
}

void Speakers::follow(const Scene& scene) {
  if (!context_) return;
  place_listener(scene);
  scene.each<AudioSource>([&](const AudioSource& source) {
    for (const AudioSource::Voice& voice : source.voices()) follow(source, voice);
  });
  for (auto each = playing_.begin(); each != playing_.end();) {
    // The voices visited above were marked as heard. Taking the mark off here readies it for the
    // next call, and a voice without one has left its source's list.
    if (std::exchange(each->second.heard, false)) {
      ++each;
    } else {
      alDeleteSources(1, &each->second.source);
      each = playing_.erase(each);
    }
  }
}

void Speakers::follow(const AudioSource& source, const AudioSource::Voice& voice) {
  Playing& playing = playing_[voice.id];
  playing.heard = true;
  if (!playing.source) {
    alGenSources(1, &playing.source);
    alSourcei(playing.source, AL_BUFFER, ALint(buffer_of(*voice.clip, source.positioned)));
  }
  const ALuint id = playing.source;
  const Vec3 position = source.positioned ? mirrored(source.object().position()) : Vec3(0);
  // The volume is held to 0 to 1 but the loudness is not, so a one-shot may go above full gain.
  alSourcef(id, AL_GAIN, std::clamp(source.volume, 0.0f, 1.0f) * voice.loudness);
  // OpenAL takes only a pitch above zero, so a negative one plays forwards at its absolute value
  // and zero becomes 0.01.
  alSourcef(id, AL_PITCH, std::max(std::abs(source.pitch), 0.01f));
  alSourcei(id, AL_LOOPING, source.loop && !voice.one_shot);
  // A source without a place is put at zero relative to the listener, so it moves along with the
  // ears.
  alSourcei(id, AL_SOURCE_RELATIVE, !source.positioned);
  alSourcef(id, AL_REFERENCE_DISTANCE, source.full_volume_distance);
  alSourcefv(id, AL_POSITION, &position.x);

  ALint state = 0;
  alGetSourcei(id, AL_SOURCE_STATE, &state);
  const bool held = voice.paused || (source.scene().sound_paused && !source.ignores_pause);
  if (held && state == AL_PLAYING) alSourcePause(id);
  // A stopped source is left alone. Its voice can stay listed for a while after the sound has
  // ended, and playing it again would repeat the sound.
  if (!held && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(id);
}

// With a context this needs Output::memory, as only a loopback device can be rendered from. The
// count passed on is in frames: 640 floats are 320 frames, 10 ms at memory_rate.
void Speakers::mix(std::span<float> samples) {
  if (!context_) {
    std::ranges::fill(samples, 0);
    return;
  }
  alcRenderSamplesSOFT(device_, samples.data(), ALCsizei(samples.size() / 2));
}

}  // namespace engine
