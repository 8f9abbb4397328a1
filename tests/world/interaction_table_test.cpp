/*
 * Plays the player's use key against things in the world and checks what each one sets off:
 * dialogs, tags, names, sounds, lights and effects. Most tests load a world, put or find a thing
 * in front of the eye, press E and read the result from the hub, the registry or the ray after a
 * stated stretch of game time. Some start one of the ray's routines directly instead, when the
 * press itself is not in question. The waits are part of what is checked, so a changed duration in
 * the game shows up here as a failure.
 */
#include <gtest/gtest.h>

#include "common/animation.h"
#include "common/audio.h"
#include "common/physics.h"
#include "common/scene.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tests/world/rooms.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/interaction/sc_raycast.h"

namespace {

// Puts a usable thing before the eye and presses E on it. Both helpers act on the world that
// load() made last, so load() has to come first.
class InteractionTable : public RoomsTest {
 protected:
  // A thing of that name and tag where the player looks, 2 m ahead.
  Object& thing(std::string name, std::string tag) {
    Object& object = scene().add(std::move(name));
    // The spot is 2 m along world z from the eye, whichever way he faces; look_at below then turns
    // him towards it. Things made one after another from the same standpoint therefore share one
    // place.
    object.set_position(eye().position() + Vec3(0, 0, 2));
    object.add<Collider>().size = Vec3(0.6f);
    object.tag = std::move(tag);
    look_at(object.position());
    // A frame has to pass for the ray to meet the new collider; without it the press could still
    // act on what was in view before.
    game_->run_frames(1);
    return object;
  }
  void use() {
    // The press lasts 0.05 s and half a second follows it. Whatever takes longer than that needs a
    // further wait in the test.
    hold_for(Key::e, 0.05);
    game_->run_for(0.5);
  }
  // A dialog that opened writes its id's first line; its id stays as it was set.
  bool dialog_open(int id) const { return hub().ada_dialog && dialog().id_dialog == id; }
};

TEST_F(InteractionTable, ThePhoneOnTheTableAnswersOnlyItsDialogs) {
  load(DeviceKind::desktop, Where::house);
  Object& phone = thing("hp_android_di_meja", "benda");
  // The registry now points at this test's phone, so code that looks the phone up there reaches
  // the same object that the ray hits.
  registry().hp_android_di_meja = &phone;
  dialog().id_dialog = 7;
  use();
  EXPECT_FALSE(hub().ada_dialog);
  EXPECT_EQ(phone.tag, "benda") << "the phone stays usable";
  // 7 is the reach that load() set, so this says that a refused press leaves the ray as it was. It
  // has nothing to do with the dialog id 7 above.
  EXPECT_EQ(ray().maxDistance, 7);

  AudioSource& ringing = *settings().audio_sourcenya[8];
  // A looping source does not run out by itself, so silence later on comes from the phone being
  // answered.
  ringing.loop = true;
  ringing.play_once(nullptr);
  dialog().id_dialog = 28;
  game_->run_for(0.6);
  use();
  EXPECT_FALSE(ringing.playing());
  EXPECT_FALSE(phone.active());
  EXPECT_EQ(ray().maxDistance, 0);
  EXPECT_TRUE(dialog_open(28));
}

TEST_F(InteractionTable, TheScoldingWifeOpensByTheLoanAndIsCalledByHerNameAgain) {
  for (const bool refused : {false, true}) {
    load(DeviceKind::desktop, Where::house_by_day);
    // She stands 1.2 m below eye level, and the gaze is aimed 1.2 m above her origin, so he looks
    // level at her from 1.5 m away.
    wife().object().set_position(eye().position() + Vec3(0, -1.2f, 1.5f));
    wife().object().name = "mau_diomelin";
    wife().object().tag = "benda";
    dialog().gak_pinjol = refused;
    look_at(wife().object().position() + Vec3(0, 1.2f, 0));
    game_->run_frames(1);
    use();
    // The loan flag alone tells the two passes apart: refused gives dialog 185, otherwise 23. Each
    // pass loads a new world, because the use changes her name and tag.
    EXPECT_TRUE(dialog_open(refused ? 185 : 23));
    EXPECT_EQ(wife().object().name, "istri");
    EXPECT_EQ(wife().object().tag, "Untagged");
    EXPECT_EQ(settings().id_gerak, 0);
  }
}

TEST_F(InteractionTable, TheThirdDisguiseItemInAnyOrderOpensTheWayOut) {
  load(DeviceKind::desktop);
  Object& front_door = scene().add("pintu_depan");
  registry().pintu_depan = &front_door;
  for (const char* item : {"kacamata_hitam", "topi_2", "masker"}) {
    // Checked before each item is taken, so the door may change its name at the third item and no
    // sooner.
    EXPECT_NE(front_door.name, "pintu_kabur");
    Object& taken = thing(item, "benda");
    use();
    // A taken item has to vanish, also because the next one is placed on the same spot.
    EXPECT_FALSE(taken.active()) << item;
  }
  EXPECT_EQ(ray().jml_ala_menyamar, 3);
  EXPECT_EQ(front_door.name, "pintu_kabur");
  EXPECT_EQ(front_door.tag, "benda");
}

TEST_F(InteractionTable, TheLightSwitchesLightTheirRoomsAndTheFifthBringsDialog371) {
  load(DeviceKind::desktop);
  for (int i = 0; i < 5; ++i) {
    Object& light = scene().add("light");
    light.hide();
    // The checks below read indices 0 to 4, so the list has to be empty when this loop starts. The
    // second list gets a null for each light to keep both the same length.
    registry().lightnya.push_back(&light);
    registry().lampu_gantung.push_back(nullptr);
  }
  registry().jml_x = 0;
  const char* switches[] = {"saklar_tamu_dapur", "saklar_utama", "saklar_anak", "saklar_mandi", "saklar_teras"};
  for (const char* name : switches) {
    thing(name, "saklar");
    use();
  }
  for (const std::size_t lit : {0, 1, 2, 3, 4}) EXPECT_TRUE(registry().lightnya[lit]->active()) << lit;
  EXPECT_EQ(registry().jml_x, 5);
  EXPECT_FALSE(hub().ada_dialog);
  // The dialog is delayed: it is still closed about half a second after the fifth press and open
  // about 3.1 s after it.
  game_->run_for(2.6);
  EXPECT_TRUE(dialog_open(371));
}

TEST_F(InteractionTable, DoorsSwingOnTheirOwnTimes) {
  load(DeviceKind::desktop);
  door_leaf().tag = "pintu";
  look_at(door().position() + Vec3(0, 1.4f, 0));
  game_->run_frames(1);
  Collider& leaf = *door_leaf().get<Collider>();
  // The key is held for one frame rather than through use(), so that the waits below add up from
  // the press: 0.2, 0.3, 0.9 and 1.05 s, either side of the 0.25 s and 1 s marks.
  hold(Key::e);
  game_->run_frames(1);
  release(Key::e);
  EXPECT_EQ(door_leaf().tag, "Untagged");
  game_->run_for(0.2);
  EXPECT_FALSE(leaf.trigger);
  game_->run_for(0.1);
  EXPECT_TRUE(leaf.trigger) << "walkable 0.25 seconds after the press";
  game_->run_for(0.6);
  EXPECT_EQ(door_leaf().tag, "Untagged");
  game_->run_for(0.15);
  EXPECT_EQ(door_leaf().tag, "pintu") << "usable again a second after it";

  // The second press closes the door. Its checks fall at about 0.57 and 0.72 s, either side of
  // 0.65.
  hold_for(Key::e, 0.05);
  game_->run_for(0.5);
  EXPECT_TRUE(leaf.trigger);
  game_->run_for(0.15);
  EXPECT_FALSE(leaf.trigger) << "solid again 0.65 seconds after the press";
  EXPECT_EQ(door().get<Animator>()->aksi(), 0);

  // A door wide open does its sound once and is used no more.
  game_->run_for(0.5);
  // The tag is back by now, over a second after the press, so finding it gone at the end is the
  // work of the routine started here. Two seconds is twice what an ordinary swing needs to give it
  // back.
  door().get<Animator>()->set_aksi(3);
  ray().start(ray().proses_interak_pintu(&door_leaf()));
  game_->run_for(2);
  EXPECT_EQ(door_leaf().tag, "Untagged");
}

TEST_F(InteractionTable, TheSixthClothesCheckedHoldWhatIsSearchedFor) {
  load(DeviceKind::desktop, Where::house);
  dialog().id_dialog = 32;
  for (int i = 1; i <= 6; ++i) {
    // Reach and movement mode are set afresh for each garment, so no round depends on what the
    // previous search left behind.
    ray().maxDistance = 7;
    ray().bisa_gerakan_player(1);
    thing("klik_baju_" + std::to_string(i), "benda");
    use();
    // With the half second inside use(), the result is read about 5 s after the press.
    game_->run_for(4.5);
    if (i < 6) {
      EXPECT_EQ(ray().text_progressbar->text(), "Nothing") << i;
      EXPECT_FALSE(hub().ada_dialog);
    }
  }
  EXPECT_EQ(ray().text_progressbar->text(), "Found");
  EXPECT_TRUE(dialog_open(33));
}

}  // namespace

namespace {

// In the bathroom, on either device: the stream flows in front of him, wherever he has walked to, and the bucket is
// his to use only once it has run dry a second later.
TEST_F(InteractionTable, ThePeeFlowsInFrontOfHimAndThenTheBucketIsHisToUse) {
  const Vec3 bathroom_from{2.2f, 0, 6.1f}, bathroom_to{4.4f, 4, 8.3f};
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    load(kind, Where::house);
    const char* device = kind == DeviceKind::handheld ? "handheld" : "desktop";
    Object& toilet = *registry().jamban;
    toilet.tag = "benda";
    player().set_position({3.1f, 0, 7.0f});
    game_->run_frames(2);
    look_at(toilet.position() + Vec3(0, 0.4f, 0));
    game_->run_frames(1);
    ASSERT_EQ(prompt(), "jamban") << device;
    use();
    game_->run_for(1.5);
    const auto* stream = ray().air_kencing->get_below<ParticleSystem>();
    ASSERT_NE(stream, nullptr);
    ASSERT_FALSE(stream->particles().empty());
    int astray = 0;
    for (const auto& drop : stream->particles()) {
      // A drop counts once if any of its coordinates is outside the box. At x 2.0, for example, it
      // fails the lower bound of 2.2 and adds 1.
      astray += !glm::all(glm::greaterThanEqual(drop.position, bathroom_from)) ||
                !glm::all(glm::lessThanEqual(drop.position, bathroom_to));
    }
    EXPECT_EQ(astray, 0) << device << ": drops outside the bathroom";
    // Counted from the press, the bucket is still out of use at about 10.8 s and usable at about
    // 11.3 s.
    game_->run_for(8.7);
    EXPECT_NE(registry().ember->tag, "benda") << device;
    game_->run_for(0.5);
    EXPECT_EQ(registry().ember->tag, "benda") << device;
  }
}

}  // namespace

namespace {

// The dipper pours the bucket's water into the toilet: once it is put down, the bucket stands empty.
TEST_F(InteractionTable, FlushingEmptiesTheBucket) {
  load(DeviceKind::desktop, Where::house);
  const auto* bucket = registry().ember->get_below<MeshRenderer>();
  ASSERT_NE(bucket, nullptr);
  // Water counts as visible while its material has some opacity, so emptying the bucket means
  // fading that material to alpha 0. The list is read anew at each call.
  auto water_shows = [&] {
    for (const Material& material : bucket->materials) {
      if (material.name == "water" && material.color.a > 0) return true;
    }
    return false;
  };
  ASSERT_TRUE(water_shows());
  ray().start(ray().proses_siram());
  // The two checks stand at 3.9 and 4.1 s, which pins the emptying to the four-second mark of the
  // routine.
  game_->run_for(3.9);
  EXPECT_TRUE(water_shows()) << "it empties as the pour ends";
  game_->run_for(0.2);
  EXPECT_FALSE(water_shows());
  EXPECT_TRUE(ray().gayung_2->active());
}

}  // namespace

namespace {

// A cigarette is one breath of smoke blown out where he sits, and the air clears after it.
TEST_F(InteractionTable, SmokingBlowsOutOnePuff) {
  load(DeviceKind::desktop, Where::house);
  const auto& smoke = *registry().asep_rokok_hembus->get<ParticleSystem>();
  ray().start(ray().proses_ngerokok());
  game_->run_for(2);
  EXPECT_TRUE(smoke.emitting);
  EXPECT_FALSE(smoke.particles().empty());
  // Eight seconds in, both must hold: the emitter has stopped and the last particle has lived out
  // its time.
  game_->run_for(6);
  EXPECT_FALSE(smoke.emitting);
  EXPECT_TRUE(smoke.particles().empty()) << "the smoke is gone";
}

}  // namespace
