/*
 * Bakes short sound texts into wave files and judges the result by measuring it: peak, level,
 * strength of one frequency, and brightness. A test hands its text to bake(), which writes it out,
 * bakes it and reads the wave back; channel() then picks out one side for the measuring functions.
 * Faulty texts go through failure(), which reduces the error to its line and message. Most limits
 * are ratios between two measurements, so they hold for small changes in the synthesis. The last
 * test draws a baked file as a picture and counts pixels.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "common/assets.h"
#include "common/texture.h"
#include "engine/data/files.h"
#include "engine/data/wave.h"
#include "tools/bake/bake.h"

namespace {

namespace fs = std::filesystem;

// Owns a temporary folder named after the process, so test processes that run at the same time do
// not write over each other. All bakes of a test share one source and one result file, so the
// result on disk is that of the latest bake.
class SoundTest : public testing::Test {
 protected:
  SoundTest() : folder_(fs::temp_directory_path() / fmt::format("sound-test-{}", getpid())) {
    fs::create_directories(folder_);
  }
  // Runs after each test, so the next one starts with an empty folder.
  ~SoundTest() override { fs::remove_all(folder_); }

  fs::path source() const { return folder_ / "test.sound"; }
  fs::path result() const { return folder_ / "test.wav"; }

  engine::Wave bake(std::string_view text) const {
    // The stream is a temporary that closes at the end of this statement, so the whole text is in
    // the file before the baker opens it.
    std::ofstream(source()) << text;
    bake_sound(source(), result());
    return engine::read_wave(result());
  }

  // The message of the failure, without the file's name.
  std::string failure(std::string_view text) const {
    // Only DataError is turned into text. Another exception leaves the function and fails the test
    // by itself.
    try {
      bake(text);
    } catch (const DataError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with(source().string() + ":")) << message;
      // Skips the path, its colon and the spaces after it: "test.sound:2: a tab" leaves "2: a
      // tab", and "test.sound: it is empty" leaves "it is empty".
      const std::size_t from = message.find_first_not_of(' ', source().string().size() + 1);
      // If nothing follows the colon, the search gives npos. Clamping it to the size makes substr
      // return an empty string instead of throwing.
      return message.substr(std::min(message.size(), from));
    }
    // No expected message begins like this, so a text that bakes without an error fails its row.
    return "(no failure)";
  }

  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

// The samples of one channel, from -1 to 1.
std::vector<double> channel(const engine::Wave& wave, int which = 0) {
  std::vector<double> samples;
  // Channels are interleaved: with two of them, channel 1 takes samples 1, 3, 5 and so on.
  for (std::size_t i = std::size_t(which); i < wave.samples.size(); i += std::size_t(wave.channels)) {
    samples.push_back(wave.samples[i] / 32767.0);
  }
  return samples;
}

// Measures from `from` up to but not including `to`, which is cut to the length, so the default
// means up to the end. An empty range gives 0, because the divisor is at least 1.
double rms(const std::vector<double>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  to = std::min(to, samples.size());
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
  return std::sqrt(sum / double(std::max<std::size_t>(to - from, 1)));
}

double peak(const std::vector<double>& samples) {
  double highest = 0;
  for (const double sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

// The strength of one frequency, by a single bin of a Fourier transform.
double strength_at(const std::vector<double>& samples, double frequency) {
  // Each sample is turned back by the angle the frequency has reached at that time. A part at that
  // frequency then adds up in one direction, while others turn round and largely cancel. Divided
  // by the number of samples, a steady sine of amplitude 0.5 gives about 0.25. The rate is fixed
  // at 44100, and the samples must not be empty.
  std::complex<double> sum = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i] * std::polar(1.0, -2 * std::numbers::pi * frequency * double(i) / 44100);
  }
  return std::abs(sum) / double(samples.size());
}

// The level of the change from one sample to the next, against the level itself: high for bright sounds.
double brightness(const std::vector<double>& samples) {
  // For a plain sine the result grows with its pitch, about 0.031 at 220 Hz and ten times that at
  // 2200 Hz. Dividing by the level takes loudness out of it, but the sound must not be silent.
  std::vector<double> changes;
  for (std::size_t i = 1; i < samples.size(); ++i) changes.push_back(samples[i] - samples[i - 1]);
  return rms(changes) / rms(samples);
}

}  // namespace

TEST_F(SoundTest, RefusesAFaultyFileWithItsLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "it is empty"},
      {"melody seconds=1\n", "1: a sound is a recipe or a score"},
      {"recipe\n  tone\n", "1: recipe needs seconds="},
      {"recipe seconds=1\n  tone\nrecipe seconds=1\n  tone\n", "3: a sound file holds one recipe or one score"},
      {"recipe seconds=1 level=3\n  tone\n", "1: recipe takes no level"},
      {"recipe seconds=1 lop\n  tone\n", "1: recipe takes no word \"lop\""},
      {"recipe seconds=1\n  filter\n", "1: recipe has no layer"},
      {"recipe seconds=1\n  tone pitch=abc\n", "2: \"abc\" is not a number"},
      {"recipe seconds=1\n  tone pich=440\n", "2: tone takes no pich"},
      {"recipe seconds=1\n  tone wave=wobble\n", "2: there is no wave \"wobble\""},
      {"recipe seconds=1\n  tone pitch=0:440,0:220\n", "2: the times of pitch= must rise"},
      {"recipe seconds=1\n  tone pitch=440,220\n", "2: pitch= has several values"},
      {"recipe seconds=1\n  tone pitch=1\n", "2: pitch= must lie within 10 and 20000"},
      {"recipe seconds=1\n  tone at=2\n", "2: at=2 is not within the sound"},
      {"recipe seconds=1\n  tone repeat=3\n", "2: a layer that repeats needs every="},
      {"recipe seconds=1\n  tone repeat=3 every=0.5\n", "2: copy 3 of 3 starts after the sound's end"},
      {"recipe seconds=1\n  tone\n    bloop\n", "3: bloop is no effect of a tone"},
      {"recipe seconds=1\n  tone\n    filter type=lowpass cutof=200\n", "3: filter takes no cutof"},
      {"recipe seconds=1\n  tone\n    filter stepe\n", "3: filter takes no word \"stepe\""},
      {"recipe seconds=1\n  tone\n    envelope\n      gain\n", "4: envelope takes no lines under it"},
      {"recipe seconds=1\n  noise color=grey\n", "2: there is no noise \"grey\""},
      {"recipe seconds=1\n  font preset=0\n", "2: preset= is bank:program"},
      {"recipe seconds=1\n  font preset=0:0 font=organ\n", "2: there is no font \"organ\""},
      {"recipe seconds=1\n\ttone\n", "2: a tab"},
      {"recipe seconds=1\n  tone gain=-200\n", "1: the sound is silent"},
      {"recipe seconds=1\n  tone length=0.5\n    gain db=-110\n", "1: the sound is silent"},
      {"recipe seconds=1 loudness=-1\n  noise\n", "1: the sound clips: at loudness=-1 its peak would be"},
      {"recipe seconds=1 peak=-1 loudness=-20\n  tone\n", "1: give peak= or loudness=, not both"},
      {"recipe seconds=1 loop crossfade=2\n  tone\n", "1: crossfade= is more than 0 and less than seconds="},
      {"score tempo=90 bars=1\n  instrument piano preset=0:0\n  part piano\n    notes C4:1 E4:1 G4:1\n",
       "3: the part has 3 beats, and the score's 1 bars of 4 have 4"},
      {"score tempo=90 bars=1\n  instrument piano preset=0:0\n  part piano\n    notes H4:4\n",
       "4: \"H4\" is not a note"},
      {"score tempo=90 bars=1\n  instrument piano preset=0:0\n  part piano\n    notes C4\n",
       "4: \"C4\" needs its beats"},
      {"score tempo=90 bars=1\n  instrument piano preset=0:0\n  part violin\n    notes C4:4\n",
       "3: part names an instrument above it"},
      {"score tempo=90 bars=1\n  instrument piano preset=0:0\n  instrument piano preset=0:1\n",
       "3: this instrument is named twice"},
      {"score tempo=90 bars=1\n  instrument piano preset=0:200\n", "2: a preset's bank is 0 to 128"},
      {"score tempo=90 bars=1\n  instrument piano preset=0:0\n", "1: the score has no part"},
      {"score tempo=90 bars=1\n  instrument odd preset=7:77\n  part odd\n    notes C4:4\n",
       "2: the general font has no instrument 7:77"},
      {"score tempo=90 bars=1\n  instrument piano preset=0:0\n  part piano\n    notes C4:4:300\n",
       "4: a note's velocity is 1 to 127"},
      {"score tempo=90 bars=1\n  instrument piano preset=0:0\n  part piano\n    notes r:4\n", "1: the sound is silent"},
  };
  // Only the beginning has to match, so a row can stop before a measured value, as the one about
  // clipping does. The text after << is worked out only when a row fails.
  for (const auto& [text, message] : cases) EXPECT_TRUE(failure(text).starts_with(message)) << failure(text);
}

TEST_F(SoundTest, ARecipeIsMonoAtTheRateAndLevelAskedFor) {
  const engine::Wave wave = bake("recipe seconds=0.5 peak=-6\n  tone pitch=1000\n");
  EXPECT_EQ(wave.rate, 44100);
  EXPECT_EQ(wave.channels, 1);
  EXPECT_EQ(wave.samples.size(), 22050u);
  const std::vector<double> samples = channel(wave);
  // A peak of -6 dB is 10^(-6/20), about 0.501, which lies within the tolerance around 0.5.
  EXPECT_NEAR(peak(samples), 0.5, 0.005);
  EXPECT_GT(strength_at(samples, 1000), 20 * strength_at(samples, 1100));
  // Unshaped, it still starts and stops without a click.
  EXPECT_LT(std::abs(samples.front()), 0.01);
  EXPECT_LT(std::abs(samples.back()), 0.01);

  const std::vector<double> loud = channel(bake("recipe seconds=2 loudness=-20\n  noise color=pink\n"));
  // A level of 0.1 is -20 dB, so this compares the RMS level itself with the loudness asked for.
  EXPECT_NEAR(20 * std::log10(rms(loud)), -20, 0.5);
}

TEST_F(SoundTest, PitchAndFiltersShapeTheSound) {
  // Bakes the text, cuts the sound in half and divides the frequency's strength in the second half
  // by that in the first, so more than 1 means that it comes later. The sweep below reaches 200 Hz
  // at 0.5 seconds, exactly where the second half starts.
  const auto strength_ratio = [&](std::string_view text, double frequency) {
    const std::vector<double> samples = channel(bake(text));
    const std::size_t half = samples.size() / 2;
    const std::vector<double> first(samples.begin(), samples.begin() + std::ptrdiff_t(half));
    const std::vector<double> second(samples.begin() + std::ptrdiff_t(half), samples.end());
    return strength_at(second, frequency) / strength_at(first, frequency);
  };
  // A sweep down from 800 to 200 Hz has its 200 Hz in the second half.
  EXPECT_GT(strength_ratio("recipe seconds=1\n  tone pitch=0:800,0.5:200\n", 200), 10);
  // A square wave an octave below is the same note, brighter.
  const std::vector<double> sine = channel(bake("recipe seconds=0.5\n  tone pitch=220\n"));
  const std::vector<double> square = channel(bake("recipe seconds=0.5\n  tone wave=square pitch=220\n"));
  EXPECT_GT(brightness(square), 2 * brightness(sine));
  // 660 Hz is the third harmonic of 220. In an ideal square wave it has a third of the
  // fundamental's strength, which leaves room above the 0.2 asked for.
  EXPECT_GT(strength_at(square, 660), 0.2 * strength_at(square, 220)) << "a square has odd harmonics";
  EXPECT_LT(strength_at(square, 440), 0.02 * strength_at(square, 220)) << "and no even ones";

  // Neighbouring samples of white noise are unrelated, which gives a brightness near the square
  // root of 2, about 1.41. The filtered sounds are compared with this measured value: a lowpass
  // has to bring it under a quarter, a steep one lower still, and a highpass has to raise it.
  const double white = brightness(channel(bake("recipe seconds=1\n  noise\n")));
  const double low = brightness(channel(bake("recipe seconds=1\n  noise\n    filter type=lowpass cutoff=500\n")));
  const double steep =
      brightness(channel(bake("recipe seconds=1\n  noise\n    filter type=lowpass cutoff=500 steep\n")));
  const double high = brightness(channel(bake("recipe seconds=1\n  noise\n    filter type=highpass cutoff=8000\n")));
  EXPECT_LT(low, white / 4);
  EXPECT_LT(steep, low);
  EXPECT_GT(high, white);
}

TEST_F(SoundTest, LayersComeWhereAndAsOftenAsTheySay) {
  // The three copies sound from 0.1 to 0.2, 0.4 to 0.5 and 0.7 to 0.8 seconds.
  const std::vector<double> samples =
      channel(bake("recipe seconds=1\n"
                   "  tone pitch=600 at=0.1 length=0.1 repeat=3 every=0.3\n"));
  // Measures 2205 samples, a twentieth of a second. The window at 0.12 ends at 0.17, inside the
  // first copy, and the one at 0.25 ends at 0.30, before the second begins.
  const auto level_at = [&](double seconds) {
    const auto at = std::size_t(seconds * 44100);
    return rms(samples, at, at + 2205);
  };
  for (const double sounding : {0.12, 0.42, 0.72}) EXPECT_GT(level_at(sounding), 0.1) << sounding;
  for (const double quiet : {0.0, 0.25, 0.55, 0.85}) EXPECT_LT(level_at(quiet), 0.001) << quiet;

  // Effects under a group act on its layers together, and an echo rings on past a layer's own end.
  const std::vector<double> echoed =
      channel(bake("recipe seconds=1\n"
                   "  group\n"
                   "    tone pitch=600 length=0.1\n"
                   "    delay time=0.5 feedback=0 mix=0.5 damp=0\n"));
  // With a delay of 0.5 seconds the echo starts at sample 22050. Both windows run from 0.01 to
  // 0.09 seconds into the tone, which leaves out its edges and compares the same stretch of tone
  // and echo.
  EXPECT_GT(rms(echoed, 22050 + 441, 22050 + 3969), 0.2 * rms(echoed, 441, 3969));
  // From 0.2 to 0.45 seconds, between the end of the tone and its echo, nothing may sound.
  EXPECT_LT(rms(echoed, 8820, 19845), 0.001);
}

TEST_F(SoundTest, TheSameFileGivesTheSameSoundAndAnotherSeedAnother) {
  const std::string text = "recipe seconds=0.5 seed=4\n  noise\n  dust density=200\n  tone pitch=300 vary=0.2\n";
  // The samples are copied out because the next bake writes over the same file.
  const std::vector<std::int16_t> first = bake(text).samples;
  // Compared sample by sample, not by level, so chance in a sound has to come from its seed and
  // not from the clock or from earlier bakes.
  EXPECT_EQ(bake(text).samples, first);
  EXPECT_NE(bake("recipe seconds=0.5 seed=5\n  noise\n  dust density=200\n").samples, first);
}

TEST_F(SoundTest, ALoopGoesRoundWithoutASeam) {
  // 113 and a third waves a second do not fit a second, so the seam would jump without the crossfade.
  const std::vector<double> samples = channel(bake("recipe seconds=1 loop\n  tone pitch=113.33\n"));
  // The crossfade must not change the length: a loop of one second stays at 44100 samples.
  ASSERT_EQ(samples.size(), 44100u);
  // The steepest step inside the sound is the measure for the seam. Going from the last sample
  // back to the first may be at most half as much again, so the limit follows the loudness and
  // pitch of the loop.
  double largest_step = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largest_step = std::max(largest_step, std::abs(samples[i] - samples[i - 1]));
  }
  EXPECT_LT(std::abs(samples.front() - samples.back()), 1.5 * largest_step);
  // The opposite of a plain recipe, whose first sample must lie under 0.01. A fade in a loop would
  // be heard on each round.
  EXPECT_GT(std::abs(samples.front()), 0.01) << "a loop does not fade in from silence";
}

TEST_F(SoundTest, AScoreIsStereoMusicOfItsExactLength) {
  // The notes last 4 + 2 + 1 + 1 = 8 beats, which fills the two bars. At 120 a minute a beat is
  // half a second, so the first note takes samples 0 to 88200 and the chord the next 44100. Reverb
  // is off so that it cannot carry sound over to the right side.
  const engine::Wave wave = bake(
      "score tempo=120 bars=2 beats=4 loop\n"
      "  instrument flute preset=0:73 pan=-1 reverb=0\n"
      "  part flute velocity=100\n"
      "    notes A4:4 A4+E5:2 r:1 A4:1\n");
  EXPECT_EQ(wave.channels, 2);
  EXPECT_EQ(wave.rate, 44100);
  EXPECT_EQ(wave.samples.size(), 2u * 4 * 44100) << "eight beats at 120 a minute";
  const std::vector<double> left = channel(wave, 0);
  const std::vector<double> right = channel(wave, 1);
  EXPECT_GT(rms(left), 4 * rms(right)) << "panned to the left";
  const std::vector<double> first_bar(left.begin(), left.begin() + 88200);
  // 466 Hz is the semitone above A4, which shows that the pitch is exact. 659 Hz is E5, which
  // joins only in the chord, where it is checked again below.
  EXPECT_GT(strength_at(first_bar, 440), 5 * strength_at(first_bar, 466));
  EXPECT_GT(strength_at(first_bar, 440), 5 * strength_at(first_bar, 659));
  const std::vector<double> chord(left.begin() + 88200, left.begin() + 132300);
  EXPECT_GT(strength_at(chord, 659), 0.2 * strength_at(chord, 440));
  // The last note rings on past the end, and comes round at the start, where the loop meets it.
  double largest_step = 0;
  for (std::size_t i = 1; i < left.size(); ++i) largest_step = std::max(largest_step, std::abs(left[i] - left[i - 1]));
  // The first twentieth of a second is held against the steady part of the first note, from one to
  // two seconds. Without the wrapped tail only the note's soft start would be there.
  EXPECT_GT(rms(left, 0, 2205), 0.1 * rms(left, 44100, 88200));
  EXPECT_LT(std::abs(left.front() - left.back()), 1.5 * largest_step);
}

TEST_F(SoundTest, AScoreCanPlayTheDrumKit) {
  // On the kit, six semitones apart are the bass drum and the closed hi-hat, which no melodic instrument would be.
  const auto hit = [&](std::string_view note) {
    return channel(
        bake(fmt::format("score tempo=120 bars=1 tail=0 peak=-3\n"
                         "  instrument kit preset=128:0 reverb=0\n"
                         "  part kit velocity=120\n"
                         "    notes {}:1 r:3\n",
                         note)));
  };
  const std::vector<double> kick = hit("C2");
  const std::vector<double> hat = hit("F#2");
  // Looks at the first quarter of a second, since the hit comes at the very start.
  EXPECT_GT(rms(kick, 0, 11025), 0.05);
  EXPECT_GT(brightness(hat), 4 * brightness(kick));
}

TEST_F(SoundTest, ARecipeCanPlayASoundfontsEffects) {
  // The telephone of the effects font.
  const std::vector<double> samples = channel(bake("recipe seconds=1.5\n  font font=effects preset=1:124 hold=1\n"));
  EXPECT_GT(rms(samples), 0.05);
}

TEST_F(SoundTest, PlotsAWaveformOverASpectrogram) {
  // The tone fills the first half of the second, so the right half of the picture has to be
  // silent.
  bake("recipe seconds=1 peak=-1\n  tone pitch=440 length=0.5\n");
  const fs::path picture = folder() / "plot.png";
  plot_sound(result(), picture);
  const Pixels pixels = Picture(picture).pixels();
  // The size is asserted first because the pixel and column numbers below count on it.
  ASSERT_EQ(pixels.width, 1200);
  ASSERT_EQ(pixels.height, 600);
  // The waveform reaches near the top of its panel while the tone sounds, and not after.
  const auto green_in_column = [&](int x) {
    int count = 0;
    for (int y = 0; y < 220; ++y) {
      // Pixels lie row by row with four bytes each, so pixel x of row y starts at byte (y * width
      // + x) * 4.
      const std::uint8_t* pixel = &pixels.bytes[std::size_t(y * pixels.width + x) * 4];
      // Adds 1 for a pixel with strong green and weaker red, and 0 otherwise; the first condition
      // alone would also count white ones.
      count += pixel[1] > 150 && pixel[0] < 150;
    }
    return count;
  };
  int tallest = 0;
  int tallest_after = 0;
  // These columns lie well inside the first half of the picture and those below well inside the
  // second, so neither range touches the place where the tone stops.
  for (int x = 250; x < 350; ++x) tallest = std::max(tallest, green_in_column(x));
  for (int x = 850; x < 950; ++x) tallest_after = std::max(tallest_after, green_in_column(x));
  // A peak of -1 dB is about 0.89 of full height, both up and down, so the tallest column has to
  // fill most of the 220 rows looked at.
  EXPECT_GT(tallest, 150);
  EXPECT_LT(tallest_after, 3);
}
