/*
 * Plays sine clips through a scene's audio source and measures the loudness, pitch and left-right
 * balance of what the speakers mix into memory. The fixture writes the clips to a folder of its
 * own and loads a scene that points at them. Each listen() then steps the game, lets the speakers
 * follow the scene and mixes one frame's worth of samples at a time, so a change to the source is
 * heard only from the next listen() on. The last tests do without the fixture and cover speakers
 * with no device and the clips of the data folder.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "common/audio.h"
#include "engine/audio/speakers.h"
#include "engine/data/wave.h"
#include "tests/engine/scene_fixture.h"
#include "tools/harness/headless_game.h"

namespace {

namespace fs = std::filesystem;

// What came out of the speakers, at their memory rate.
struct Heard {
  std::vector<double> left;
  std::vector<double> right;

  // The root mean square of one side. A sine that peaks at 0.5 gives about 0.35, and an empty side
  // gives 0 because the divisor is held at 1 or more.
  double level(const std::vector<double>& side) const {
    double sum = 0;
    for (const double sample : side) sum += sample * sample;
    return std::sqrt(sum / double(std::max<std::size_t>(side.size(), 1)));
  }
  double level() const { return (level(left) + level(right)) / 2; }
  // Rising zero crossings a second.
  double frequency() const {
    // Counting only the rises gives one crossing a cycle: half a second of 440 Hz has about 220 of
    // them, and dividing by the half second gives 440 again. The left side must hold samples,
    // since its length is the divisor.
    int crossings = 0;
    for (std::size_t i = 1; i < left.size(); ++i) crossings += left[i - 1] < 0 && left[i] >= 0;
    return crossings * double(engine::Speakers::memory_rate) / double(left.size());
  }
};

// A scene with one source and a listener at the origin looking along +z, mixed into memory frame by frame.
class AudioTest : public SceneTest {
 protected:
  // The process id keeps test programs that run at the same time out of each other's folders. The
  // clips are made before the scene is loaded because the source is given the address of tone_.
  AudioTest() : folder_(fs::temp_directory_path() / fmt::format("audio-test-{}", getpid())) {
    fs::create_directories(folder_);
    tone_ = make_clip("tone", 1, 1.0);
    stereo_ = make_clip("stereo", 2, 1.0);
    load([&](Scene& scene) {
      scene.add("ears").add<AudioListener>();
      source_ = &scene.add("source").add<AudioSource>();
      source_->clip = &tone_;
    });
  }
  ~AudioTest() override { fs::remove_all(folder_); }

  // A sine of 440 Hz at half of full scale.
  Clip make_clip(const std::string& name, int channels, double seconds) const {
    engine::Wave wave{.rate = 44100, .channels = channels};
    for (int i = 0; i < int(seconds * wave.rate); ++i) {
      const double value = 0.5 * std::sin(2 * std::numbers::pi * 440 * i / wave.rate);
      for (int channel = 0; channel < channels; ++channel) wave.samples.push_back(std::int16_t(value * 32767));
    }
    const std::string path = (folder_ / (name + ".wav")).string();
    engine::write_wave(wave, path);
    return Clip{name, path, seconds};
  }

  Heard listen(double seconds) {
    Heard heard;
    constexpr int rate = engine::Speakers::memory_rate;
    // The game is stepped at 60 frames a second, so half a second is 30 frames.
    const int frames = int(std::lround(seconds * 60));
    for (int frame = 0; frame < frames; ++frame) {
      run_frames(1);
      speakers_.follow(scene());
      // The difference of two rounded running totals, so that rounding errors never add up. At a
      // rate of 1000 the first three frames would get 17, 16 and 17 samples, 50 in all, where a
      // fixed 17 would give 51.
      const int count = int(std::lround((heard_frames_ + 1) * rate / 60.0) - std::lround(heard_frames_ * rate / 60.0));
      ++heard_frames_;
      // Left and right samples alternate, which takes two floats for each moment.
      std::vector<float> samples(std::size_t(count) * 2);
      speakers_.mix(samples);
      for (int i = 0; i < count; ++i) {
        heard.left.push_back(samples[2 * i]);
        heard.right.push_back(samples[2 * i + 1]);
      }
    }
    return heard;
  }

  AudioSource& source() { return *source_; }
  const Clip& stereo() const { return stereo_; }

 private:
  fs::path folder_;
  Clip tone_;
  Clip stereo_;
  AudioSource* source_ = nullptr;
  engine::Speakers speakers_{engine::Speakers::Output::memory};
  // Counts on across calls of listen(), so that the sample totals stay exact over a whole test and
  // not just within one call.
  long heard_frames_ = 0;
};

constexpr double audible = 0.05;
constexpr double silent = 0.001;

}  // namespace

TEST_F(AudioTest, PlaysAClipToItsEndOrRoundAndRound) {
  for (const bool loop : {false, true}) {
    source().loop = loop;
    source().play();
    EXPECT_TRUE(source().playing());
    const Heard first = listen(0.5);
    EXPECT_GT(first.level(), audible);
    EXPECT_NEAR(first.frequency(), 440, 10);
    const Heard later = listen(1.0);
    EXPECT_EQ(source().playing(), loop);
    // The last 3200 samples of each side. By then 1.5 seconds have passed since play(), so a clip
    // of one second that does not loop has been over for almost half a second.
    const std::vector<double> tail(later.left.end() - 3200, later.left.end());
    const Heard end{tail, tail};
    EXPECT_EQ(end.level() > audible, loop) << (loop ? "looping" : "once");
    source().stop();
    EXPECT_LT(listen(0.1).level(), silent);
  }
}

TEST_F(AudioTest, VolumeAndPitchChangeWhatIsHeard) {
  source().play();
  // The level at full volume is the yardstick for the quarter volume below, which spares the test
  // from knowing how loud the mix is in itself.
  const double full = listen(0.5).level();
  source().stop();
  source().volume = 0.25f;
  source().play();
  EXPECT_NEAR(listen(0.5).level() / full, 0.25, 0.03);
  source().stop();
  source().volume = 1;
  source().pitch = 2;
  source().play();
  const Heard higher = listen(0.4);
  EXPECT_NEAR(higher.frequency(), 880, 20);
  // Twice as fast, it is over in half a second.
  listen(0.2);
  EXPECT_FALSE(source().playing());
  EXPECT_LT(listen(0.1).level(), silent);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndStopWithIt) {
  source().play();
  source().play_once(&stereo(), 0.5f);
  source().play_once(nullptr);
  // One voice for the clip and one for the stereo one-shot; the null one adds none.
  EXPECT_EQ(source().voices().size(), 2u) << "a null one-shot is silence";
  EXPECT_GT(listen(0.2).level(), audible);
  source().stop();
  EXPECT_TRUE(source().voices().empty());
  EXPECT_LT(listen(0.1).level(), silent);
}

TEST_F(AudioTest, APausedSceneHoldsItsSoundsButNotThoseThatIgnoreThePause) {
  for (const bool ignores : {false, true}) {
    // Stopping first makes the second round begin at the clip's start and not where the first one
    // left off.
    source().stop();
    source().ignores_pause = ignores;
    source().play();
    listen(0.5);
    scene().sound_paused = true;
    // A source that ignores the pause runs on through this second and, with the half second before
    // it, reaches the end of its clip. A held one still has its second half to play.
    const Heard paused = listen(1.0);
    EXPECT_EQ(paused.level() > audible, ignores);
    scene().sound_paused = false;
    // Held at half a second, half a second of the clip is left.
    EXPECT_EQ(source().playing(), !ignores);
    if (!ignores) {
      EXPECT_GT(listen(0.4).level(), audible);
      listen(0.2);
      EXPECT_FALSE(source().playing());
    }
  }
}

TEST_F(AudioTest, HidingASourceSilencesIt) {
  source().play();
  listen(0.2);
  source().object().hide();
  EXPECT_LT(listen(0.2).level(), silent);
  // Hiding ends the sound and does not merely mute it, so the source no longer counts as playing.
  EXPECT_FALSE(source().playing());
}

TEST_F(AudioTest, APositionedSourceIsHeardFromWhereItStands) {
  source().positioned = true;
  source().loop = true;
  source().play();
  for (const float side : {1.0f, -1.0f}) {
    source().object().set_position({side * 2, 0, 0});
    listen(0.1);
    const Heard heard = listen(0.3);
    // Equal sides give a share of 0.5. A share above 0.6 means that the right side is more than
    // one and a half times as loud as the left.
    const double right_share = heard.level(heard.right) / (heard.level(heard.left) + heard.level(heard.right));
    EXPECT_EQ(right_share > 0.6, side > 0) << "at x=" << side * 2 << " right share " << right_share;
    EXPECT_EQ(right_share < 0.4, side < 0) << "at x=" << side * 2 << " right share " << right_share;
  }
  // So is a stereo clip, heard as one channel.
  source().stop();
  source().clip = &stereo();
  source().play();
  source().object().set_position({2, 0, 0});
  listen(0.1);
  const Heard stereo_heard = listen(0.3);
  EXPECT_GT(stereo_heard.level(stereo_heard.right), 1.5 * stereo_heard.level(stereo_heard.left));
  // Far away it is fainter.
  source().object().set_position({0, 0, 2});
  listen(0.1);
  const double near = listen(0.3).level();
  source().object().set_position({0, 0, 30});
  listen(0.1);
  EXPECT_LT(listen(0.3).level(), near / 4);
}

TEST_F(AudioTest, TheNewestLiveListenerHears) {
  Object& other = scene().add("other ears");
  other.set_position({10, 0, 0});
  AudioListener& newer = other.add<AudioListener>();
  source().positioned = true;
  source().loop = true;
  // At x=8 the source is 2 to the left of the newer listener at x=10 and 8 to the right of the
  // older one at the origin, so the louder side tells which of them hears.
  source().object().set_position({8, 0, 0});
  source().play();
  const auto right_share = [&] {
    listen(0.1);
    const Heard heard = listen(0.3);
    return heard.level(heard.right) / (heard.level(heard.left) + heard.level(heard.right));
  };
  EXPECT_LT(right_share(), 0.4) << "the newer listener has it on its left";
  newer.set_enabled(false);
  EXPECT_GT(right_share(), 0.6) << "the older one, at the origin, on its right";
}

TEST_F(AudioTest, MixesTheSameEachTime) {
  source().play();
  const Heard first = listen(0.3);
  source().stop();
  listen(0.1);
  source().play();
  const Heard second = listen(0.3);
  // Asserted, since the sample by sample comparison means nothing between recordings of different
  // lengths.
  ASSERT_EQ(first.left.size(), second.left.size());
  EXPECT_EQ(first.left, second.left);
  EXPECT_EQ(first.right, second.right);
}

TEST(Speakers, WithoutASoundDeviceTheGamePlaysSilently) {
  // OpenAL Soft reads this variable to choose its backends, and a name it does not know leaves it
  // without a device. It has to be set before the speakers are made and is unset afterwards, so
  // that later tests are not affected.
  setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
  testing::internal::CaptureStderr();
  engine::Speakers speakers;
  const std::string log = testing::internal::GetCapturedStderr();
  unsetenv("ALSOFT_DRIVERS");
  EXPECT_FALSE(speakers.present());
  EXPECT_NE(log.find("no sound device"), std::string::npos) << log;
  Assets assets(".");
  engine::Game game(
      assets, [](Scene& scene) { scene.add("source").add<AudioSource>().play(); }, 1);
  game.load("silent");
  game.step(1.0f / 60);
  speakers.follow(game.scene());
  // Filled with ones, so that the zeros below prove that mix() writes silence and does not just
  // leave the buffer alone.
  std::vector<float> samples(64, 1);
  speakers.mix(samples);
  EXPECT_EQ(samples, std::vector<float>(64, 0));
  speakers.clear();
}

TEST(Clips, AreTheBakedSoundsOfTheDataFolder) {
  Assets& assets = HeadlessGame::assets();
  const Clip* click = assets.clip("ui/click");
  EXPECT_EQ(click->name, "ui/click");
  EXPECT_NEAR(click->seconds, 0.06, 1e-6) << "as long as its recipe says";
  // The same pointer comes back, so a second request gives the clip that was already read.
  EXPECT_EQ(assets.clip("ui/click"), click) << "read once";
  EXPECT_EQ(engine::read_wave(click->path).channels, 1) << "an effect can be heard from where it stands";
  EXPECT_EQ(engine::read_wave(assets.clip("music/home")->path).channels, 2);
  try {
    (void)assets.clip("ui/no_such_sound");
    ADD_FAILURE() << "a missing sound was handed out";
  } catch (const DataError& error) {
    EXPECT_NE(std::string(error.what()).find("assets/sounds/ui/no_such_sound.sound"), std::string::npos)
        << error.what();
  }
}
