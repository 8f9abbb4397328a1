// The people of the game's own assets against what the story asks of them: a state for every pose value that a
// character's code, a dialog line or a cut-scene sets, and a material preset for every preset id it puts on.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/animation.h"
#include "common/model.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "engine/data/files.h"
#include "engine/scene/game.h"

namespace {

struct Person {
  const char* model;
  // "aksi" with "aksi2"; a person with one value has 0 for the second, which every state of one value answers.
  std::vector<std::pair<int, int>> poses;
  // How many material presets the story gives the person: ids 0 up to this less one.
  std::size_t presets;
};

const std::vector<Person>& cast() {
  static const std::vector<Person> people{
      {"didir",
       {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0},   {3, 0},   {4, 0},   {4, 1},   {4, 2},
        {5, 0}, {5, 1}, {5, 2}, {6, 0}, {6, 1}, {6, 2},   {7, 0},   {7, 1},   {8, 0},   {8, 1},
        {8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {190, 0}, {190, 3}, {200, 5}, {201, 0}, {201, 7}},
       17},
      {"zazi",
       {{0, 0},
        {1, 0},
        {2, 0},
        {3, 0},
        {5, 0},
        {7, 0},
        {192, 0},
        {193, 0},
        {194, 0},
        {195, 0},
        {196, 0},
        {197, 0},
        {200, 0},
        {201, 0}},
       14},
      {"zovuz_seragam", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0},
      {"zovuz_rumah", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {200, 0}, {201, 0}}, 10},
      {"zovuz_rumah_ngagetin", {{0, 0}, {1, 0}}, 0},
      {"pemilik_kontrakan", {{0, 0}, {1, 0}}, 0},
      {"preman", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 0},
      {"pelanggan_1", {{0, 0}, {1, 0}, {2, 0}, {21, 0}, {3, 0}, {31, 0}}, 2},
      {"tetangga", {{0, 0}}, 0},
      {"pelanggan_2", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 5},
  };
  return people;
}

class Cast : public testing::Test {
 protected:
  Cast()
      : game_(
            assets_, [](Scene&) {}, 1) {
    game_.load("cast");
  }

  Object& spawned(const char* model) { return spawn(game_.scene(), std::string("people/") + model); }

  Assets assets_{engine::find_data_folder()};
  engine::Game game_;
};

TEST_F(Cast, EveryPoseTheStoryGivesAPersonHasAState) {
  for (const Person& person : cast()) {
    Object& body = spawned(person.model);
    const Animator* animator = body.get_below<Animator>();
    ASSERT_NE(animator, nullptr) << person.model;
    for (const auto& [aksi, aksi2] : person.poses) {
      EXPECT_TRUE(animator->has_state(aksi, aksi2)) << person.model << " has no state for " << aksi << ", " << aksi2;
    }
  }
}

TEST_F(Cast, EveryPresetTheStoryGivesAPersonIsAFaceOfItsOwn) {
  for (const Person& person : cast()) {
    const std::vector<Material> presets = person_presets(assets_, person.model);
    EXPECT_GE(presets.size(), person.presets) << person.model;
    for (std::size_t id = 0; id < presets.size(); ++id) {
      // An expression is a painted face; one that fell back on a plain colour would leave the head blank.
      EXPECT_NE(presets[id].texture, nullptr) << person.model << " preset " << id;
      EXPECT_EQ(presets[id].blend, Material::Blend::opaque) << person.model << " preset " << id;
    }
  }
}

}  // namespace
