#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "common/animation.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "engine/model/mesh.h"
#include "engine/render/renderer.h"
#include "scenes/game_scene.h"
#include "scenes/house/set.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/stage.h"
#include "story/story_names.h"
#include "tools/harness/headless_game.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_pemilik_kontrakan.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_camera.h"
#include "world/interaction/sc_deteksi.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/first_person_controller.h"
#include "world/stage.h"

namespace {

constexpr const char* house_scenes[] = {"scene_game_utama", "scene_game_utama_demo", "scene_game_utama_malam",
                                        "scene_game_utama_malam_sekarat"};

struct Loaded {
  std::unique_ptr<HeadlessGame> game;
  sc_skenario_game* registry;
  sc_script_utama* hub;
};

Loaded load(const char* name, DeviceKind kind = DeviceKind::desktop) {
  Loaded loaded{std::make_unique<HeadlessGame>(kind), nullptr, nullptr};
  loaded.game->load(name);
  loaded.game->run_frames(1);
  loaded.registry = loaded.game->scene().first<sc_skenario_game>();
  loaded.hub = loaded.game->scene().first<sc_script_utama>();
  return loaded;
}

// Every scene object the registry can be asked for, by the name of its field.
#define R(field) \
  { #field, &sc_skenario_game::field }
const std::pair<const char*, Object * sc_skenario_game::*> registry_objects[] = {
    R(playerPC),
    R(playerHP),
    R(CameraPC),
    R(CameraHP),
    R(bagian_tangan),
    R(Panel_status_player),
    R(Image_hitam_status_2),
    R(Image_tips_berhenti),
    R(Button_ok_tips_judi),
    R(Image_notif_withdraw),
    R(Panel_kasih_pilihan),
    R(Panel_kasih_pilihan_tagihan),
    R(Panel_merah_triggered),
    R(Panel_ambil_foto_ktp),
    R(Panel_ambil_foto_selfie),
    R(Panel_tampilan_gagal_selametin_zovuz),
    R(Panel_text_tengah_bawah),
    R(Panel_sensor),
    R(gambar_efek_glitch_singkat),
    R(gambar_efek_glitch),
    R(Camera_cutscene),
    R(Camera_ngelihat_istri_nangis),
    R(Camera_ngelihat_mas_zazi_sekarat),
    R(Camera_foto_ktp),
    R(Camera_selfie),
    R(PlayerFollowCamera),
    R(posisi_camera_foto),
    R(batas_camera_foto),
    R(go_istrinya),
    R(go_zovuz_seragam),
    R(go_zovuz_celana_pendek),
    R(cewek_SMP_celana_pendek),
    R(cewek_SMP_celana_pendek_ngagetin),
    R(pemilik_kontrakan),
    R(go_preman),
    R(go_mas_zazi),
    R(go_pelanggan_1),
    R(go_pelanggan_2),
    R(pintu_kamar_utama),
    R(pintu_depan),
    R(pintu_kamar_mandi),
    R(pintu_kamar_zovuz),
    R(pintu_kanan_lemari),
    R(pintu_kiri_lemari),
    R(laci_meja_makeup),
    R(jamban),
    R(bangku_meja_rias_1),
    R(bangku_meja_rias_2),
    R(kursi_plastik_mas_zazi),
    R(kursi_plastik_happy_ending),
    R(bupet_mewah),
    R(meja_kopi_murah),
    R(tirai_terbuka),
    R(tirai_tertutup),
    R(televisi),
    R(kontrakan),
    R(gelas_kopi_di_meja),
    R(piring_di_meja),
    R(piring_tahu_di_meja),
    R(piring_isi_ayam_di_meja),
    R(piring_isi_ayam_di_dapur),
    R(batang_rokok_meja),
    R(asbak),
    R(korek_gas),
    R(kotak_rokok),
    R(hp_android_di_meja),
    R(hp_android_di_lantai),
    R(remote_tv),
    R(uang_tabungan_istri),
    R(ktp_mas_zazi),
    R(ktp_mas_zazi_selfie),
    R(tissue_wajah),
    R(tas_koper_nutup_di_lemari),
    R(tas_koper_kebuka),
    R(kotak_kardus1_dalam),
    R(kotak_kardus2_dalam),
    R(map_dokumen_dalam),
    R(kotak_kardus_1_luar),
    R(kotak_kardus_2_luar),
    R(map_dokumen_luar),
    R(tumpukan_handuk_1),
    R(tumpukan_handuk_2),
    R(tumpukan_baju_1),
    R(baju_istri_doang_di_dalam),
    R(motor_matik_parkir),
    R(kardus_indomie),
    R(tempat_piring_2),
    R(tumpukan_piring_kotor),
    R(gelas_bening_satuan_buat_minum),
    R(pencetan_pompa_galon),
    R(tuas_keran_air),
    R(ember),
    R(gelas_dilempar),
    R(pisau_di_dapur),
    R(talenan_plastik),
    R(pisau_di_kepala),
    R(pisau_di_lantai),
    R(pisau_di_dada_pelanggan),
    R(darah_di_lantai),
    R(darah_di_lantai2),
    R(buku_lks_kebuka),
    R(kotak_pensil_depan),
    R(buku_tulis_matematika_terbuka),
    R(topi_1),
    R(topi_2),
    R(spidol),
    R(tulisan_maafin),
    R(asep_rokok_hembus),
    R(hp_android_di_tangan),
    R(hp_android_mas_zazi),
    R(gelas_kopi_di_tangan),
    R(gelas_teh_di_tangan),
    R(piring_ada_pisang_goreng_di_tangan),
    R(piring_ada_pisang_goreng_di_tangan_2),
    R(piring_tahu_di_tangan),
    R(piring_isi_ayam_di_tangan_didir),
    R(remote_tv_di_tangan),
    R(remote_tv_di_tangan_2),
    R(batang_rokok_di_tangan),
    R(ktp_mas_zazi_di_tangan),
    R(tissue_di_tangan),
    R(map_dokumen_di_tangan),
    R(kotak_kardus_di_tangan),
    R(tas_koper_nutup_di_tangan),
    R(baju_istri_doang_di_tangan),
    R(gelas_bening_satuan_di_tangan),
    R(pisau_di_tangan),
    R(pisau_di_tangan_didir),
    R(pisau_di_tangan_mas_zazi),
    R(lokasi_preman_deket_kamar_mandi),
    R(lokasi_mas_zazi_sekarat),
    R(lokasi_hp_mas_zazi_sekarat),
    R(lokasi_penempatan_cewek_jumpscare_PC),
    R(target_lihat_player_di_kamar_mandi),
    R(Cube_interak_kaca),
    R(Cube_deteksi_dapur),
    R(Cube_deteksi_cari_makanan),
    R(Cube_penghenti_lihat_preman),
    R(Cube_deteksi_kabur),
    R(Cube_penghalang_lewat_di_dapur),
};
#undef R

TEST(HouseScenes, SetEveryReferenceOfTheRegistryTheHubAndTheRays) {
  for (const char* name : house_scenes) {
    for (DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
      Loaded house = load(name, kind);
      const sc_skenario_game& registry = *house.registry;
      for (const auto& [field, member] : registry_objects)
        EXPECT_NE(registry.*member, nullptr) << name << ": " << field;
      const sc_script_utama& hub = *house.hub;
      EXPECT_NE(hub.sc_Gerakan_Istri, nullptr) << name;
      EXPECT_NE(hub.sc_Gerakan_Anak_SMP, nullptr) << name;
      EXPECT_NE(hub.sc_Gerakan_Mas_Zazi, nullptr) << name;
      EXPECT_NE(hub.sc_Material_Menghitam, nullptr) << name;
      EXPECT_NE(hub.sc_Camera, nullptr) << name;
      EXPECT_NE(house.game->scene().first<sc_gerakan_pemilik_kontrakan>(), nullptr) << name;
      for (const sc_raycast* ray : {hub.sc_Raycast_PC, hub.sc_Raycast_HP}) {
        for (Object* sc_raycast::*field :
             {&sc_raycast::ember, &sc_raycast::gayung_1, &sc_raycast::gayung_2, &sc_raycast::air_kencing,
              &sc_raycast::klik_baju_1, &sc_raycast::klik_baju_5, &sc_raycast::klik_baju_9}) {
          EXPECT_NE(ray->*field, nullptr) << name;
        }
        // The story gives the reach; until then nothing can be used.
        EXPECT_EQ(ray->maxDistance, 0) << name;
      }
      // The same object behind both of the daughter's names, and the ray's bucket the registry's.
      EXPECT_EQ(registry.go_zovuz_celana_pendek, registry.cewek_SMP_celana_pendek) << name;
      EXPECT_EQ(hub.sc_Raycast->ember, registry.ember) << name;
    }
  }
}

// What the story swaps into a renderer by preset number: the list must reach the highest number it uses, and the
// renderer must have the slots that number writes.
struct Looks {
  const char* what;
  std::vector<const sc_ganti_material*> presets;
  std::size_t needed;
  std::size_t slots;
};

std::vector<const sc_ganti_material*> looks_of(const std::vector<Object*>& objects) {
  std::vector<const sc_ganti_material*> looks;
  for (const Object* object : objects) looks.push_back(object ? object->get<sc_ganti_material>() : nullptr);
  return looks;
}

TEST(HouseScenes, HoldEveryListAsFarAsTheStoryIndexesIt) {
  for (const char* name : house_scenes) {
    Loaded house = load(name);
    const sc_skenario_game& r = *house.registry;
    const sc_script_utama& hub = *house.hub;
    const Scene& scene = house.game->scene();
    const auto& wife = *scene.first<sc_gerakan_istri>();
    const auto& girl = *scene.first<sc_gerakan_anak_SMP>();
    const auto* home = r.cewek_SMP_celana_pendek->get<sc_gerakan_anak_SMP_celana_pendek>();
    const auto& husband = *scene.first<sc_gerakan_mas_zazi>();
    const auto& landlord = *scene.first<sc_gerakan_pemilik_kontrakan>();
    const struct {
      const char* list;
      std::size_t size;
      std::size_t needed;
    } lists[] = {
        {"spawn points", r.lokasi2nya.size(), 8},
        {"cut-scene cameras", scene.first<sc_isi_dialog>()->camera_buat_cutscene.size(), 26},
        {"cut-scene camera targets", hub.sc_Camera->targetnya.size(), 4},
        {"light switches", r.saklar.size(), 5},
        {"room lights", r.lightnya.size(), 5},
        {"hanging lamps", r.lampu_gantung.size(), 5},
        {"ceilings", hub.sc_Raycast_PC->plafon_rumah.size(), 4},
        {"parents", r.parentnya.size(), 1},
        {"wife's waypoints", wife.targetnya.size(), 10},
        {"wife's turn-to targets", wife.target_nolehnya.size(), 3},
        {"wife's placements", wife.penempatan_lokasi.size(), 15},
        {"wife's head sources", wife.head_aim->sources.size(), 8},
        {"uniformed daughter's waypoints", girl.targetnya.size(), 5},
        {"uniformed daughter's turn-to targets", girl.target_nolehnya.size(), 2},
        {"daughter at home's waypoints", home->targetnya.size(), 2},
        {"daughter at home's placements", home->lokasi2xnya.size(), 6},
        {"husband's placements", husband.penempatan_lokasi.size(), 7},
        {"landlord's waypoints", landlord.targetnya.size(), 3},
        {"landlord's head constraints", landlord.head_aim_constraints.size(), 2},
    };
    for (const auto& list : lists) EXPECT_GE(list.size, list.needed) << name << ": " << list.list;
    for (const Object* camera : scene.first<sc_isi_dialog>()->camera_buat_cutscene) {
      ASSERT_NE(camera, nullptr) << name;
      EXPECT_NE(camera->get<Camera>(), nullptr) << name << ": " << camera->name;
    }

    // Presets 0 and 1 go into slot 0; 10 lays presets 2, 1, 0 into slots 0 to 2; 11 presets 1, 2 into slots 0 and
    // 1; a screen is its preset in slot 1 over the first in slot 0.
    const auto* thrown = r.gelas_dilempar->get<sc_benda_bergerak_ke_target>();
    const Looks looks[] = {
        {"floor phone's screens", looks_of({r.hp_android_di_lantai}), std::size_t(phone_screen::call_failed) + 1, 2},
        {"his phone's screens", looks_of({r.hp_android_mas_zazi}), std::size_t(phone_screen::lit) + 1, 2},
        {"the knives held clean and bloodied", looks_of({r.pisau_di_tangan_didir, r.pisau_di_tangan}), 2, 1},
        {"the identity card on the table and for its photo", looks_of({r.ktp_mas_zazi}), 2, 1},
        {"hanging lamps off and lit", looks_of(r.lampu_gantung), 2, 1},
        {"ceilings dark, plain and lit", looks_of(hub.sc_Raycast_PC->plafon_rumah), 3, 1},
        {"ghosts of where a thing is put",
         looks_of({r.tas_koper_kebuka, r.kotak_kardus_1_luar, r.kotak_kardus_2_luar, r.map_dokumen_luar}), 2, 1},
        {"ghost of the clothes put in", looks_of({r.baju_istri_doang_di_dalam}), 3, 2},
        {"bucket after the flush", looks_of({r.ember}), 3, 3},
        {"thrown glass whole and broken", {thrown ? thrown->sc_Ganti_Material : nullptr}, 2, 1},
    };
    for (const Looks& look : looks) {
      for (const sc_ganti_material* presets : look.presets) {
        if (!presets || !presets->mesh_render) {
          ADD_FAILURE() << name << ": " << look.what << " have no presets to swap";
          continue;
        }
        EXPECT_GE(presets->matnya.size(), look.needed) << name << ": " << look.what;
        EXPECT_GE(presets->mesh_render->materials.size(), look.slots) << name << ": " << look.what;
      }
    }
    // The story also marks the daughter's bed and the mattress by preset. They are left as they are, with no presets
    // to take, so that nothing may ever suggest anything about the daughter's bed.
    for (const char* bed : {"tempat_tidur_zovuz", "kasur_ruang_utama_luar"}) {
      EXPECT_EQ(scene.object(bed).get_below<sc_ganti_material>(), nullptr) << name << ": " << bed;
    }

    // The poses the story sets on the house's props by number.
    const struct {
      Object* prop;
      std::vector<int> aksi;
    } poses[] = {
        {r.pintu_depan, {door::closed, door::open, door::closing, door::wide_open}},
        {r.pintu_kamar_utama, {door::closed, door::open, door::closing, door::wide_open}},
        {r.pintu_kamar_zovuz, {door::closed, door::open, door::closing, door::wide_open}},
        {r.pintu_kamar_mandi, {door::closed, door::open, door::closing, door::wide_open}},
        {r.pintu_kanan_lemari, {door::closed, door::open}},
        {r.pintu_kiri_lemari, {door::closed, door::open}},
        {r.laci_meja_makeup, {0, 1}},
        {r.tuas_keran_air, {0, 1}},
        {r.darah_di_lantai, {1}},
        {r.darah_di_lantai2, {1}},
    };
    for (const auto& [prop, values] : poses) {
      const Animator* animator = stage::animator_of(prop);
      if (!animator) {
        ADD_FAILURE() << name << ": " << prop->name << " has no poses";
        continue;
      }
      for (int aksi : values) EXPECT_TRUE(animator->has_state(aksi, 0)) << name << ": " << prop->name << " " << aksi;
    }
    // The waypoints the story finds by name, where it does.
    EXPECT_EQ(wife.targetnya[0]->name, "target_istri (1)") << name;
    EXPECT_EQ(wife.targetnya[1]->name, "target_istri (2)") << name;
    EXPECT_EQ(wife.targetnya[4]->name, "target_istri (5)") << name;
    EXPECT_EQ(girl.targetnya[3]->name, "target_istri (5)") << name;
    EXPECT_EQ(girl.targetnya[4]->name, "target_istri (3)") << name;
    EXPECT_EQ(home->targetnya[1]->name, "target_istri (1)") << name;
    for (std::size_t i : {2, 3, 7, 8, 9}) {
      for (const char* kept : {"target_istri (1)", "target_istri (2)", "target_istri (5)"}) {
        EXPECT_NE(wife.targetnya[i]->name, kept) << name << ": wife's waypoint " << i;
      }
    }
    // The story moves the first parent to the player's eye: were it in a person's skeleton, her limb would go with it.
    for (const Object* o = r.parentnya[0]; o; o = o->parent()) EXPECT_EQ(o->get<Animator>(), nullptr) << o->name;
  }
}

}  // namespace

namespace {

// Every person is drawn by a figure of their own: a scene that asks for one that is not there does not load, and
// says which.
TEST(HouseScenes, APersonWithoutAFigureOfTheirOwnStopsTheLoad) {
  HeadlessGame game([](Scene& scene) {
    GameScene story = build_story(scene);
    house::add_person(story, "orang", "tak_ada", Vec3(0), 0, 0, 2.3f);
  });
  try {
    game.load("scene_game_utama");
    ADD_FAILURE() << "the scene loaded without the figure";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("people/tak_ada"), std::string::npos) << error.what();
  }
}

}  // namespace

namespace {

// A knife that has struck shows its blood while the brutal shots' censor is off, and its clean blade while it is on,
// whenever the player changes it.
TEST(HouseScenes, TheKnivesShowTheirBloodOnlyWithTheCensorOff) {
  Loaded house = load("scene_game_utama_malam");
  const sc_skenario_game& r = *house.registry;
  const struct {
    int censor;
    int preset;
    const char* drawn;
  } steps[] = {
      {0, 0, "steel"},          {0, 1, "blood_on_steel"}, {1, 1, "steel"},
      {0, 1, "blood_on_steel"}, {1, 0, "steel"},          {0, 0, "steel"},
  };
  for (Object* knife : {r.pisau_di_tangan_didir, r.pisau_di_tangan}) {
    knife->show();
    auto* presets = knife->get<sc_ganti_material>();
    ASSERT_NE(presets, nullptr) << knife->name;
    for (const auto& step : steps) {
      house.game->store.set_int(stored::censor_brutal_shots, step.censor);
      presets->ganti_matnya(step.preset);
      house.game->run_frames(1);
      EXPECT_EQ(presets->mesh_render->materials[0].name, step.drawn)
          << knife->name << " with the censor " << step.censor << " and preset " << step.preset;
    }
  }
}

// When the second customer has run, she lets the knife go where she stands: it falls from her hand and lies on the
// floor at her feet.
TEST(HouseScenes, TheKnifeFallsFromHerHandToTheFloor) {
  Loaded house = load("scene_game_utama_malam");
  sc_skenario_game& r = *house.registry;
  Object& wife = *r.go_istrinya;
  wife.show();
  wife.place_at(*house.hub->sc_Gerakan_Istri->penempatan_lokasi[8]);
  r.pisau_di_tangan_didir->show();
  house.game->run_frames(2);
  const Vec3 held = r.pisau_di_tangan_didir->position();
  EXPECT_GT(held.y, 0.6f) << "the knife is not in her hand";
  r.pisau_di_tangan_didir->set_parent(r.parentnya[0]);
  r.pisau_di_tangan_didir->get<Body>()->kinematic = false;
  house.game->run_for(2);
  const Vec3 lying = r.pisau_di_tangan_didir->position();
  EXPECT_LT(lying.y, 0.1f);
  EXPECT_GT(lying.y, -0.05f) << "the knife falls through the floor";
  EXPECT_LT(glm::distance(Vec2(lying.x, lying.z), Vec2(wife.position().x, wife.position().z)), 0.8f);
}

}  // namespace

namespace {

// The player walks as a player does, from the bedroom through every room, along the ways the navigation mesh finds.
class HouseWalk : public testing::Test {
 protected:
  void SetUp() override {
    house_ = load("scene_game_utama");
    game().run_for(0.5);
    // As after a day title: the black panel lifted, no dialog, free to walk, every door open.
    house_.hub->anim_cc_panel_hitam->set_aksi(1);
    house_.hub->Panel_dialog->hide();
    for (Object* door : {registry().pintu_kamar_utama, registry().pintu_kamar_zovuz, registry().pintu_kamar_mandi,
                         registry().pintu_depan}) {
      for (Object* o = door; o; o = o->parent()) {
        if (auto* animator = o->get<Animator>()) {
          animator->set_aksi(1);
          break;
        }
      }
    }
    game().run_for(1.5);
  }

  HeadlessGame& game() const { return *house_.game; }
  sc_skenario_game& registry() const { return *house_.registry; }
  Object& player() const { return *registry().playerPC; }

  // Follows the mesh's way to `goal` with the forward key, turning toward each corner; false when it gets stuck.
  bool walk_to(Vec3 goal) {
    const std::vector<Vec3> corners = find_path(game().scene(), player().position(), goal);
    if (corners.empty()) return false;
    for (const Vec3& corner : corners) {
      bool there = false;
      for (int frame = 0; frame < 60 * 8 && !there; ++frame) {
        house_.hub->sc_Raycast->bisa_gerakan_player(2);
        const Vec3 at = player().position();
        player().set_rotation(from_yaw(glm::degrees(std::atan2(corner.x - at.x, corner.z - at.z))));
        game().input.push(KeyEvent{Key::w, true});
        game().run_frames(1);
        there = glm::distance(Vec2(at.x, at.z), Vec2(corner.x, corner.z)) < 0.35f;
      }
      game().input.push(KeyEvent{Key::w, false});
      game().run_frames(1);
      if (!there) return false;
    }
    return glm::distance(Vec2(player().position().x, player().position().z), Vec2(goal.x, goal.z)) < 0.6f;
  }

 private:
  Loaded house_;
};

TEST_F(HouseWalk, FromTheBedroomThroughEveryRoomToThePorch) {
  player().place_at(*registry().lokasi2nya[5]);
  game().run_frames(2);
  const struct {
    const char* room;
    Vec3 goal;
  } route[] = {
      {"the living room", {1.5f, 0, -2.0f}}, {"the daughter's room", {-2.6f, 0, -6.4f}},
      {"the kitchen", {-1.5f, 0, 5.6f}},     {"the bathroom", {3.4f, 0, 7.3f}},
      {"the porch", {6.6f, 0, -1.8f}},       {"the bedroom again", {2.6f, 0, -6.2f}},
  };
  for (const auto& stop : route) ASSERT_TRUE(walk_to(stop.goal)) << "the player does not reach " << stop.room;
}

// What the renderer itself draws, looking round from every place the story puts the player and the middle of every
// room, with the blood the story lets spread on the floor shown and the most people the story gathers in the front
// room: the wife, the daughter, the husband and the landlord.
TEST_F(HouseWalk, NoViewDrawsMoreThanTheBudget) {
  registry().darah_di_lantai->show();
  registry().darah_di_lantai2->show();
  const std::pair<Object*, Vec3> gathered[] = {{registry().go_istrinya, {0.5f, 0, -1.0f}},
                                               {registry().go_zovuz_seragam, {1.0f, 0, -3.0f}},
                                               {registry().go_mas_zazi, {2.5f, 0, -1.5f}},
                                               {registry().pemilik_kontrakan, {3.0f, 0, -2.5f}}};
  for (const auto& [person, at] : gathered) {
    person->show();
    person->set_position(at);
  }
  std::vector<Vec3> places;
  for (const Object* spot : registry().lokasi2nya) places.push_back(spot->position());
  for (const Vec3 room : {Vec3(1.5f, 0, -2.0f), Vec3(-2.6f, 0, -6.4f), Vec3(-1.5f, 0, 5.6f), Vec3(3.4f, 0, 7.3f),
                          Vec3(6.6f, 0, -1.8f), Vec3(2.6f, 0, -6.2f)})
    places.push_back(room);
  for (const Vec3& place : places) {
    for (int turn = 0; turn < 8; ++turn) {
      player().set_position(place);
      player().set_rotation(from_yaw(45.f * turn));
      game().run_frames(1);
      game().draw();
      const engine::Renderer::Drawn drawn = game().renderer()->drawn();
      const auto where = [&] { return fmt::format("from ({}, {}) turned {}", place.x, place.z, 45 * turn); };
      EXPECT_LE(drawn.triangles, 20000u) << where();
      EXPECT_LE(drawn.draws, 150u) << where();
    }
  }
}

}  // namespace

namespace {

// What the whole house asks of the renderer at once, which no single view exceeds: the triangles of every shown mesh,
// and a draw for each slot of a moving mesh and for each material of the merged fixed ones.
struct Load {
  std::size_t triangles = 0;
  std::size_t draws = 0;
};

Load load_of(const Scene& scene) {
  Load load;
  std::map<std::pair<std::string, int>, int> merged;
  scene.each<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (!renderer.live() || !renderer.mesh) return;
    const auto& slots = renderer.mesh->slots;
    for (std::size_t slot = 0; slot < slots.size() && slot < renderer.materials.size(); ++slot) {
      const Material& material = renderer.materials[slot];
      if (material.color.a <= 0) continue;
      load.triangles += slots[slot].size() / 3;
      if (renderer.fixed && renderer.bones.empty()) {
        ++merged[{material.name, renderer.object().layer}];
      } else {
        ++load.draws;
      }
    }
  });
  load.draws += merged.size();
  return load;
}

TEST(HouseScenes, StayWithinTheDrawingBudget) {
  for (const char* name : house_scenes) {
    Loaded house = load(name);
    house.game->run_for(2);
    const Load load = load_of(house.game->scene());
    EXPECT_LE(load.triangles, 30000u) << name;
    EXPECT_LE(load.draws, 150u) << name;
    EXPECT_GT(load.triangles, 1000u) << name << ": the house is drawn";
  }
}

}  // namespace

namespace {

// The first hit of a view ray from `eye` toward the middle of `target`'s collider, as the player's rays see.
const Object* first_seen(Scene& scene, Vec3 eye, const Object& target, float& distance) {
  const Collider* box = target.get<Collider>();
  const Vec3 centre = box ? target.to_world(box->center) : target.position();
  const Vec3 to = centre - eye;
  const auto hit = cast_ray(scene, eye, glm::normalize(to), glm::length(to) + 0.5f,
                            ~(mask_of(layer::player) | mask_of(layer::ignore_rays)));
  if (!hit) return nullptr;
  distance = hit->distance;
  return &hit->object();
}

TEST(HouseScenes, TheSeatSeesWhatTheFirstDaysUseWithinItsReach) {
  Loaded house = load("scene_game_utama");
  Scene& scene = house.game->scene();
  const sc_skenario_game& r = *house.registry;
  const Vec3 eye = r.lokasi2nya[0]->position() + Vec3(0, 1.75f, 0);
  const auto wife = r.sc_Gerakan_Istri;
  // The wife at her spot by the seat, and the table laid with all that the days put on it.
  r.go_istrinya->set_position(wife->targetnya[0]->position());
  for (Object* thing : {r.remote_tv, r.hp_android_di_meja, r.asbak, r.gelas_kopi_di_meja, r.piring_di_meja,
                        r.piring_tahu_di_meja, r.ktp_mas_zazi}) {
    thing->show();
  }
  house.game->run_frames(1);
  for (const Object* target :
       {r.pintu_kamar_utama, r.televisi, r.remote_tv, r.hp_android_di_meja, r.asbak, r.gelas_kopi_di_meja,
        r.piring_di_meja, r.piring_tahu_di_meja, r.ktp_mas_zazi, r.go_istrinya}) {
    float distance = 0;
    const Object* seen = first_seen(scene, eye, *target, distance);
    ASSERT_NE(seen, nullptr) << target->name;
    EXPECT_TRUE(seen == target || seen->is_under(*target)) << target->name << " is hidden by " << seen->name;
    EXPECT_LE(distance, 7) << target->name;
  }
}

TEST(HouseScenes, TheFrontDoorHidesTheLandlordUntilItOpens) {
  Loaded house = load("scene_game_utama");
  Scene& scene = house.game->scene();
  sc_skenario_game& r = *house.registry;
  const Vec3 eye = r.lokasi2nya[0]->position() + Vec3(0, 1.75f, 0);
  r.pemilik_kontrakan->show();
  // With the wife at her place inside the door, as when he calls.
  r.go_istrinya->set_position(r.sc_Gerakan_Istri->targetnya[1]->position());
  house.game->run_frames(1);
  float distance = 0;
  const Object* seen = first_seen(scene, eye, *r.pemilik_kontrakan, distance);
  EXPECT_NE(seen, r.pemilik_kontrakan) << "the closed door lets him be seen";
  for (Object* o = r.pintu_depan; o; o = o->parent()) {
    if (auto* animator = o->get<Animator>()) animator->set_aksi(1);
  }
  house.game->run_for(1.5);
  seen = first_seen(scene, eye, *r.pemilik_kontrakan, distance);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen, r.pemilik_kontrakan) << "the open door shows " << seen->name << " instead";
  EXPECT_LE(distance, 7);
}

// Day 132: the story opens the front door wide on the first customer, and the seat, which cannot walk, must reach him.
TEST(HouseScenes, TheStoryOpensTheFrontDoorOnTheFirstCustomerWithinTheSeatsReach) {
  Loaded house = load("scene_game_utama");
  Scene& scene = house.game->scene();
  sc_skenario_game& r = *house.registry;
  const Vec3 eye = r.lokasi2nya[0]->position() + Vec3(0, 1.75f, 0);
  r.go_pelanggan_1->show();
  house.game->run_frames(1);
  float distance = 0;
  EXPECT_NE(first_seen(scene, eye, *r.go_pelanggan_1, distance), r.go_pelanggan_1);
  // The story names the leaf, which its door's animator swings.
  Stage::aksi(r.pintu_depan, door::wide_open);
  house.game->run_for(1.5);
  const Object* seen = first_seen(scene, eye, *r.go_pelanggan_1, distance);
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(seen == r.go_pelanggan_1 || seen->is_under(*r.go_pelanggan_1)) << "the door shows " << seen->name;
  EXPECT_LE(distance, 7);
}

}  // namespace

namespace {

// At night the player finds his way to the toilet with a tall eye: wherever he can use the toilet he can also reach
// the bucket without a step, and from the box at the bathroom's door he cannot reach it.
TEST(HouseScenes, TheBucketIsInReachWhereverTheToiletIsAndNotFromTheDoorway) {
  Loaded house = load("scene_game_utama_malam");
  Scene& scene = house.game->scene();
  sc_skenario_game& r = *house.registry;
  r.pintu_kamar_mandi->get<Collider>()->set_enabled(false);
  house.game->run_frames(1);
  const float eye = 2.25f, reach = 2.5f;
  int toilet_spots = 0;
  for (float x = 2.45f; x <= 4.2f; x += 0.15f) {
    for (float z = 6.35f; z <= 8.1f; z += 0.15f) {
      float distance = 0;
      const Vec3 from{x, eye, z};
      if (first_seen(scene, from, *r.jamban, distance) != r.jamban || distance > reach) continue;
      ++toilet_spots;
      const Object* seen = first_seen(scene, from, *r.ember, distance);
      EXPECT_TRUE(seen == r.ember && distance <= reach) << "no bucket from " << x << ", " << z;
    }
  }
  EXPECT_GT(toilet_spots, 0);
  const Collider& stop = *r.Cube_penghenti_lihat_preman->get<Collider>();
  const Vec3 centre = r.Cube_penghenti_lihat_preman->position();
  for (float dx : {-0.5f, 0.f, 0.5f}) {
    for (float dz : {-0.5f, 0.f, 0.5f}) {
      const Vec3 from = centre + Vec3(dx * stop.size.x, eye - centre.y, dz * stop.size.z);
      float distance = 0;
      const Object* seen = first_seen(scene, from, *r.ember, distance);
      EXPECT_FALSE(seen == r.ember && distance <= reach) << "the bucket is usable from the doorway box";
    }
  }
}

}  // namespace

namespace {

// The boxes that move the story on or stop a walker: out of the view ray's way, and each where it must lie.
TEST(HouseScenes, KeepTheStoryBoxesOffTheRayAndOutOfTheBathroom) {
  Loaded house = load("scene_game_utama");
  Scene& scene = house.game->scene();
  const Bounds bathroom{{2.2f, 0, 6.1f}, {4.4f, 4, 8.3f}};
  const auto overlaps = [](const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
  };
  int boxes = 0;
  const auto check = [&](const Component& box) {
    const Object& object = box.object();
    ++boxes;
    EXPECT_EQ(object.layer, layer::ignore_rays) << object.name;
    const Collider* collider = object.get<Collider>();
    ASSERT_NE(collider, nullptr) << object.name;
    EXPECT_TRUE(collider->trigger) << object.name;
    EXPECT_FALSE(overlaps(collider->bounds(), bathroom)) << object.name << " reaches into the bathroom";
  };
  scene.each<sc_deteksi>(check);
  scene.each<sc_deteksi_penghenti_jalan>(check);
  EXPECT_GE(boxes, 6);
  // The daughter's room box lies wholly inside her room, behind her closed door.
  const Bounds room = scene.object("Cube_deteksi_kamar_zovuz").get<Collider>()->bounds();
  EXPECT_GE(room.min.x, -4.4f);
  EXPECT_LE(room.max.x, -0.1f);
  EXPECT_LE(room.max.z, -4.2f);
  EXPECT_GE(room.min.z, -9.3f);
}

}  // namespace

namespace {

void set_aksi(Object* part, int aksi) {
  for (Object* o = part; o; o = o->parent()) {
    if (auto* animator = o->get<Animator>()) return animator->set_aksi(aksi);
  }
}

// Packing at night: wherever the player can open the wardrobe's right door, he reaches most of the clothes behind the
// open doors without a step, and the daughter who catches him stands within his reach.
TEST(HouseScenes, TheWardrobesClothesAreInReachWhereverItsRightDoorIs) {
  Loaded house = load("scene_game_utama_malam");
  Scene& scene = house.game->scene();
  sc_skenario_game& r = *house.registry;
  const float eye = 2.25f;
  // Where a player stands: a capsule's width clear of the wardrobe's front and the walls, and out of the right
  // door's swing about its hinge.
  const Vec3 hinge = r.pintu_kanan_lemari->parent()->position();
  std::vector<Vec3> spots;
  for (float x = 0.3f; x <= 3.62f - 0.35f; x += 0.15f) {
    for (float z = -9.2f; z <= -4.2f - 0.35f; z += 0.15f) {
      if (glm::distance(Vec2(x, z), Vec2(hinge.x, hinge.z)) < 0.98f + 0.35f) continue;
      float distance = 0;
      if (first_seen(scene, {x, eye, z}, *r.pintu_kanan_lemari, distance) == r.pintu_kanan_lemari && distance <= 1.35f)
        spots.push_back({x, eye, z});
    }
  }
  ASSERT_FALSE(spots.empty());
  set_aksi(r.pintu_kanan_lemari, 1);
  set_aksi(r.pintu_kiri_lemari, 1);
  house.game->run_for(1.5);
  const auto& girl = *r.cewek_SMP_celana_pendek->get<sc_gerakan_anak_SMP_celana_pendek>();
  const Vec3 caught = girl.lokasi2xnya[1]->position();
  for (const Vec3& from : spots) {
    int clothes = 0;
    for (int i = 1; i <= 9; ++i) {
      const Object& shirt = scene.object("klik_baju_" + std::to_string(i));
      float distance = 0;
      if (first_seen(scene, from, shirt, distance) == &shirt && distance <= 2.35f) ++clothes;
    }
    EXPECT_GE(clothes, 6) << "from " << from.x << ", " << from.z;
    EXPECT_LE(glm::distance(from, caught + Vec3(0, 1.2f, 0)), 2.5f) << "from " << from.x << ", " << from.z;
  }
}

}  // namespace

namespace {

TEST(HouseScenes, TheDaughtersDoorOpensForHerAsSheComesOut) {
  Loaded house = load("scene_game_utama");
  sc_skenario_game& r = *house.registry;
  auto& girl = *r.go_zovuz_seragam->get<sc_gerakan_anak_SMP>();
  Animator* door = girl.anim_cc_pintu_kamar_anak;
  ASSERT_NE(door, nullptr);
  door->set_aksi(0);
  r.go_zovuz_seragam->show();
  r.go_zovuz_seragam->place_at(*girl.lokasi_awal_anak);
  house.game->run_frames(2);
  girl.agent->set_enabled(true);
  girl.bergerak_ke_target(0);
  ASSERT_TRUE(house.game->run_until([&] { return door->aksi() == 1; }, 5)) << "she walks into her closed door";
  // Out of her room and by the seat in a walk's time.
  EXPECT_TRUE(house.game->run_until(
      [&] { return glm::distance(r.go_zovuz_seragam->position(), girl.targetnya[0]->position()) < 0.6f; }, 10));
}

}  // namespace

namespace {

// Packing at night: each place a thing is put down shows as a ghost until the story puts it there, and then it takes
// its own stuff, every slot of it.
TEST(HouseScenes, WhereThingsArePutDownIsAGhostUntilTheyAre) {
  Loaded house = load("scene_game_utama_malam");
  const sc_skenario_game& r = *house.registry;
  const std::pair<Object*, int> targets[] = {{r.tas_koper_kebuka, 1},
                                             {r.kotak_kardus_1_luar, 1},
                                             {r.kotak_kardus_2_luar, 1},
                                             {r.map_dokumen_luar, 1},
                                             {r.baju_istri_doang_di_dalam, 11}};
  for (const auto& [target, put] : targets) {
    auto* presets = target->get<sc_ganti_material>();
    ASSERT_NE(presets, nullptr) << target->name;
    const auto& materials = presets->mesh_render->materials;
    for (const Material& material : materials) EXPECT_EQ(material.name, "ghost_target") << target->name;
    presets->ganti_matnya(put);
    for (const Material& material : materials) EXPECT_NE(material.name, "ghost_target") << target->name;
  }
}

}  // namespace

namespace {

// The collector's visit falls after dark in the day scene: the sky, the air and the porch lamp follow the scenario.
TEST(HouseScenes, TheCollectorsEveningIsDarkAndTheDaysAreNot) {
  Loaded house = load("scene_game_utama");
  Scene& scene = house.game->scene();
  const auto brightness = [&] { return glm::length(Vec3(scene.system<Atmosphere>().ambient_light)); };
  const auto porch_lit = [&] { return scene.object("lampu_teras").active(); };
  const float by_day = brightness();
  EXPECT_FALSE(porch_lit());
  house.hub->id_skenario = 11;
  house.game->run_frames(1);
  EXPECT_LT(brightness(), by_day * 0.5f);
  EXPECT_TRUE(porch_lit());
  house.hub->id_skenario = 3;
  house.game->run_frames(1);
  EXPECT_FLOAT_EQ(brightness(), by_day);
  EXPECT_FALSE(porch_lit());
}

}  // namespace
