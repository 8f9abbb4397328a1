// What the view rays, the trigger boxes and the TV need of the set.

#include <fmt/format.h>

#include <array>

#include "common/assets.h"
#include "common/audio.h"
#include "common/model.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "scenes/house/house.h"
#include "scenes/house/set.h"
#include "scenes/story/sound_bank.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/interaction/sc_camera.h"
#include "world/interaction/sc_deteksi.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_televisi.h"

namespace {

using namespace house;

// A box that moves the story on when the player walks into it.
Object& story_box(GameScene& game, std::string name, Vec3 centre, Vec3 size) {
  Object& box = trigger_box(game.scene, std::move(name), centre, size);
  box.add<sc_deteksi>().sc_Script_Utama = &game.hub;
  return box;
}

void add_boxes(GameScene& game) {
  sc_skenario_game& r = game.registry;
  // The kitchen's opening: every way from the bathroom to the bedroom passes it.
  r.Cube_deteksi_dapur = &story_box(game, "Cube_deteksi_dapur", {-2.6f, 1.5f, 3.5f}, {1.6f, 3, 0.5f});
  // Across the kitchen a step out of the bathroom, from the counter to the living room's wall: every way out passes
  // it, and from it the bucket is out of reach.
  r.Cube_penghenti_lihat_preman = &story_box(game, "Cube_penghenti_lihat_preman", {1.1f, 1.5f, 5.55f}, {0.5f, 3, 3.9f});
  // On the porch, past the front door.
  r.Cube_deteksi_kabur = &story_box(game, "Cube_deteksi_kabur", {6.2f, 1.5f, -1.8f}, {1.2f, 3, 2.4f});
  // Wholly inside the daughter's room, between the bed and the desk, near enough to the desk that from wherever it
  // stops him the open exercise book is within the reach it then gives.
  story_box(game, "Cube_deteksi_kamar_zovuz", {-1.6f, 1.5f, -7.0f}, {1.6f, 3, 1.0f});
}

void wire_rays(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  Object& dipper = place(scene, "house/dipper", "gayung_1", {3.95f, 0.54f, 6.65f}, 30);
  // The same dipper once the toilet is flushed: put down on the floor beside the emptied bucket, not carried off.
  Object& dipper_put_down = place(scene, "house/dipper", "gayung_2", {3.45f, 0, 6.25f}, 200);
  dipper_put_down.hide();
  // The pee stream, aimed down in front of the player; it stops at whatever usable thing it reaches. It hangs from
  // the hand, which goes with the live rig's camera, so that it flows where he stands on either device.
  Object& stream = scene.add("air_kencing", r.bagian_tangan);
  stream.set_local_position({0, -0.9f, 0.25f});
  stream.set_local_rotation(from_euler({60, 0, 0}));
  add_drops(stream, {80, 1.6f, 6, 0.018f, 0.8f, {0.95f, 0.88f, 0.45f, 0.85f}, {0.95f, 0.9f, 0.55f, 0}});
  stream.add<sc_partikel_air_kencing>();
  stream.hide();

  std::vector<Object*> ceilings;
  for (const char* name : {"plafon_ruang_tamu", "plafon_kamar_utama", "plafon_kamar_zovuz", "plafon_dapur"}) {
    ceilings.push_back(&scene.object(name));
  }
  for (sc_raycast* ray : {game.hub.sc_Raycast_PC, game.hub.sc_Raycast_HP}) {
    ray->maxDistance = 0;
    ray->ember = r.ember;
    ray->gayung_1 = &dipper;
    ray->gayung_2 = &dipper_put_down;
    ray->air_kencing = &stream;
    ray->plafon_rumah = ceilings;
    ray->sc_Gerakan_Istri = r.sc_Gerakan_Istri;
  }
}

// The things the cut-scene camera turns to: [3] is the wife's savings.
void wire_camera(GameScene& game) {
  sc_skenario_game& r = game.registry;
  game.hub.sc_Camera->targetnya = {r.pintu_kamar_utama,   r.televisi,          r.pintu_depan,
                                   r.uang_tabungan_istri, r.pintu_kamar_zovuz, r.jamban};
}

// The TV's ten channels, five pictures each, its off and static screens; its sources sit on the set itself.
void wire_tv(GameScene& game) {
  Scene& scene = game.scene;
  Object& set = *game.registry.televisi;
  auto& tv = set.add<sc_televisi>();
  tv.sc_Skenario_Game = &game.registry;
  tv.mesh_tv = set.get_below<MeshRenderer>();
  tv.audio_ss_tv = &set.add<AudioSource>();
  tv.audio_ss_channel = &set.add<AudioSource>();
  tv.audio_ss_channel->loop = true;
  add_tv_sounds(tv, scene.assets());
  tv.mat_tv_mati = find_material(scene.assets(), "tv_off");
  tv.mat_tv_statik = find_material(scene.assets(), "tv_static");
  // Each list takes the channel's five pictures: the materials tv_<programme>_1 to _5.
  const std::array<std::pair<const char*, std::vector<Material>*>, 10> channels = {{
      {"news", &tv.mat_berita},
      {"series", &tv.mat_ggs},
      {"heroes", &tv.mat_power_rangers},
      {"game_show", &tv.mat_squid},
      {"football", &tv.mat_bola},
      {"nature", &tv.mat_animal},
      {"fishing", &tv.mat_mancing},
      {"horror", &tv.mat_horor},
      {"giant", &tv.mat_ultramen},
      {"cooking", &tv.mat_masak},
  }};
  for (const auto& [programme, list] : channels) {
    for (int i = 1; i <= 5; ++i) list->push_back(find_material(scene.assets(), fmt::format("tv_{}_{}", programme, i)));
  }
  // Until the first channel comes up it shows the set switched off.
  if (tv.mesh_tv && tv.mesh_tv->materials.size() > 2) tv.mesh_tv->materials[2] = tv.mat_tv_mati;
}

// A stream of water falling from `from`, leaving at `pitch` degrees below the level toward `yaw`, under `holder`;
// shown, it runs, and its drops stop at whatever they fall on.
Object& water(Scene& scene, std::string name, Object& holder, Vec3 from, float pitch, float yaw, float speed) {
  Object& stream = scene.add(std::move(name));
  stream.set_position(from);
  stream.set_rotation(from_euler({pitch, yaw, 0}));
  stream.set_parent(&holder);
  add_drops(stream, {220, speed, 8, 0.03f, 0.7f, {0.78f, 0.88f, 0.98f, 0.75f}, {0.85f, 0.93f, 1, 0}}).lifetime_spread =
      0.8f;
  stream.hide();
  return stream;
}

// The water that the story pours: the tap into the glass and the gallon's pump, each run by its own animator when the
// story sets its "aksi", and the dipper's pour into the toilet, which the flush plays.
void wire_water(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  Object& tap = *r.tuas_keran_air;
  water(scene, "air_keran", tap, tap.position() + Vec3(0, 0.27f, -0.15f), 90, 0, 0.3f);
  tap.add<Animator>("props/tap");
  Object& gallon = scene.object("galon_ada_pompa_tombol");
  water(scene, "air_galon", gallon, gallon.position() + Vec3(0, 0.6f, 0.21f), 90, 0, 0.6f);
  game.settings.galon_ada_pompa_tombol = &gallon.add<Animator>("props/gallon");
  // It falls into the pan, through the toilet's tall ray box.
  Object& poured = water(scene, "air_siram", *r.jamban, r.jamban->position() + Vec3(0, 1.0f, -0.1f), 80, 0, 0.8f);
  poured.get<ParticleSystem>()->collides = false;
  for (sc_raycast* ray : {game.hub.sc_Raycast_PC, game.hub.sc_Raycast_HP}) ray->air_siram = &poured;
}

}  // namespace

void add_interaction(GameScene& game) {
  add_boxes(game);
  wire_water(game);
  wire_rays(game);
  wire_camera(game);
  wire_tv(game);
}
