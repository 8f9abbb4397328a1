// The pictures that the house's screens and covers show: every one the story can ask for is there, is a picture of
// its own, and reaches the screen that shows it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/rendering.h"
#include "common/scene.h"
#include "common/ui.h"
#include "story/sc_skenario_game.h"
#include "tools/harness/headless_game.h"
#include "world/effects/sc_ganti_material.h"
#include "world/scenes/sc_televisi.h"

namespace {

class HousePictures : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    game.load(GetParam());
    game.run_frames(1);
    registry = game.scene().first<sc_skenario_game>();
    ASSERT_NE(registry, nullptr);
  }

  HeadlessGame game;
  sc_skenario_game* registry = nullptr;
};

// The story shows phone pictures 1 to 23 on the phone in the hand and on the table; each must be its own picture on
// the phone's screen slot, and 0 the dark screen.
TEST_P(HousePictures, EveryPhonePictureTheStoryUsesLightsTheScreenWithAPictureOfItsOwn) {
  ASSERT_NE(registry->hp_android_di_tangan, nullptr);
  ASSERT_NE(registry->hp_android_di_meja, nullptr);
  for (Object* phone : {registry->hp_android_di_tangan, registry->hp_android_di_meja}) {
    auto* screen = phone->get_below<MeshRenderer>();
    ASSERT_NE(screen, nullptr);
    std::set<const Texture*> seen;
    for (int id = 1; id <= 23; ++id) {
      registry->ganti_material_hp_di_tangan(id);
      registry->ganti_material_hp_di_meja(id);
      ASSERT_GE(screen->materials.size(), 2u);
      const Texture* picture = screen->materials[1].texture;
      EXPECT_NE(picture, nullptr) << "phone picture " << id;
      EXPECT_TRUE(seen.insert(picture).second) << "phone picture " << id << " repeats an earlier one";
      EXPECT_GT(screen->materials[1].glow, 0) << "phone picture " << id << " should light the screen";
    }
    registry->ganti_material_hp_di_tangan(0);
    registry->ganti_material_hp_di_meja(0);
    EXPECT_EQ(screen->materials[1].texture, nullptr);
  }
}

// Every channel steps through five pictures, none shared with another channel, and off and static are pictures too.
TEST_P(HousePictures, EveryChannelHasFivePicturesOfItsOwn) {
  ASSERT_NE(registry->televisi, nullptr);
  auto* tv = registry->televisi->get<sc_televisi>();
  ASSERT_NE(tv, nullptr);
  const std::vector<Material>* lists[] = {&tv->mat_bola,   &tv->mat_animal,  &tv->mat_power_rangers, &tv->mat_masak,
                                          &tv->mat_squid,  &tv->mat_mancing, &tv->mat_horor,         &tv->mat_ultramen,
                                          &tv->mat_berita, &tv->mat_ggs};
  std::set<const Texture*> seen;
  for (const auto* list : lists) {
    ASSERT_GE(list->size(), 5u);
    for (const Material& picture : *list) {
      EXPECT_NE(picture.texture, nullptr);
      EXPECT_TRUE(seen.insert(picture.texture).second) << picture.name << " shows on two channels";
    }
  }
  EXPECT_NE(tv->mat_tv_mati.texture, nullptr);
  EXPECT_NE(tv->mat_tv_statik.texture, nullptr);
  EXPECT_NE(tv->mat_tv_mati.texture, tv->mat_tv_statik.texture);
}

// The phones whose screens the story lights by preset: the floor phone at night with the missed calls, and the
// husband's own phone, where he plays on seated, with the dice table.
TEST_P(HousePictures, TheFloorPhoneAndTheHusbandsPhoneLightTheirOwnScreens) {
  const std::pair<Object*, std::vector<std::string>> phones[] = {
      {registry->hp_android_di_lantai, {"phone_lock_missed", "phone_call_didir"}},
      {registry->hp_android_mas_zazi, {"phone_dice_game"}}};
  for (const auto& [phone, screens] : phones) {
    ASSERT_NE(phone, nullptr);
    SCOPED_TRACE(phone->name);
    auto* presets = phone->get<sc_ganti_material>();
    ASSERT_NE(presets, nullptr);
    MeshRenderer* screen = presets->mesh_render;
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->materials.size(), 2u);
    const std::string dark = screen->materials[1].name;
    for (std::size_t preset = 1; preset <= screens.size(); ++preset) {
      const std::string& lit = screens[preset - 1];
      presets->ganti_material_layar_hp(int(preset));
      EXPECT_EQ(screen->materials[0].name, "black_plastic");
      EXPECT_EQ(screen->materials[1].name, lit);
      EXPECT_NE(screen->materials[1].texture, nullptr);
      EXPECT_GT(screen->materials[1].glow, 0);
      EXPECT_NE(dark, lit) << "the screen should be dark before the story lights it";
    }
    // The preset past the list's end leaves the screen as it is.
    presets->ganti_material_layar_hp(int(screens.size()) + 1);
    EXPECT_EQ(screen->materials[1].name, screens.back());
  }
  ASSERT_NE(registry->go_mas_zazi, nullptr);
  EXPECT_TRUE(registry->hp_android_mas_zazi->is_under(*registry->go_mas_zazi)) << "his phone should be in his hand";
}

// The seven covers hide seven different shots, each with its own whole, opaque picture.
TEST_P(HousePictures, EveryCensorCoverIsAPictureOfItsOwn) {
  std::set<const Texture*> seen;
  for (Object* cover : registry->image_sensor) {
    ASSERT_NE(cover, nullptr);
    auto* image = cover->get<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->texture, nullptr) << cover->name;
    EXPECT_TRUE(seen.insert(image->texture).second) << cover->name;
    EXPECT_EQ(image->color.a, 1) << cover->name << " must hide the shot wholly";
  }
}

INSTANTIATE_TEST_SUITE_P(HouseScenes, HousePictures,
                         testing::Values("scene_game_utama", "scene_game_utama_demo", "scene_game_utama_malam",
                                         "scene_game_utama_malam_sekarat"));

}  // namespace
