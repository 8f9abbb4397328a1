/*
 * Makes the worlds that the world tests play in and the hands that play them. load() either builds
 * a few plain rooms with a door and the wife or loads the house at a stored point of the story,
 * then brings both to the same start: reach 7, mode 2, the black panel lifted and no dialog. The
 * helpers then find the current device's rig through the settings and send input as events, which
 * take effect when a frame runs. Everything hangs on game_ and rooms_, so load() must come before
 * any helper, and loading again ends the life of objects from the world before.
 */
#include "tests/world/rooms.h"

#include "common/animation.h"
#include "common/audio.h"
#include "common/model.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "scenes/game_scene.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/interaction/sc_deteksi.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

constexpr float wall_height = 4;
constexpr float scale = 1.4f;

// Adds a box that blocks but is not drawn. The size is the full extent, so a floor 0.2 thick
// centred at -0.1 has its top at 0.
void solid(Scene& scene, std::string name, Vec3 centre, Vec3 size) {
  Object& box = scene.add(std::move(name));
  box.set_position(centre);
  auto& collider = box.add<Collider>();
  collider.size = size;
  collider.fixed = true;
}

// A wall along x at `z` from x0 to x1, with gaps given as (centre x, width).
void wall_along_x(Scene& scene, float z, float x0, float x1, std::vector<std::pair<float, float>> gaps) {
  float from = x0;
  // An empty gap at x1 closes the last piece. For the wall at z 4, gaps at -3 (1.6 wide) and 3
  // (1.288 wide) give pieces from -6 to -3.8, -2.2 to 2.356 and 3.644 to 6. The gaps must come in
  // rising x, since each piece starts where the previous gap ended.
  gaps.push_back({x1, 0});
  for (const auto& [centre, width] : gaps) {
    const float to = centre - width / 2;
    // A gap flush with an end leaves a piece of no length, which is skipped.
    if (to > from) solid(scene, "wall", {(from + to) / 2, wall_height / 2, z}, {to - from, wall_height, 0.2f});
    from = centre + width / 2;
  }
}

Object& marker(Scene& scene, std::string name, Vec3 position, float yaw = 0) {
  Object& object = scene.add(std::move(name));
  object.set_position(position);
  object.set_rotation(from_yaw(yaw));
  return object;
}

// The wife at her start spot `home`, walking first to `first_waypoint`, where a walk stopper waits.
sc_gerakan_istri& add_wife(Scene& scene, GameScene& game, Vec3 home, Vec3 first_waypoint) {
  // Puts together the wife and everything her script points to, then enters her in the hub and the
  // registry. The player must have been added before, because her head aims at his camera and at
  // his look target.
  Object& istri = scene.add("istri");
  istri.set_position(home);
  auto& capsule = istri.add<Collider>();
  capsule.shape = Collider::Shape::capsule;
  capsule.radius = 0.3f;
  capsule.height = 2.2f;
  capsule.center = {0, 1.1f, 0};
  istri.add<Body>();
  auto& agent = istri.add<NavigationAgent>();
  agent.speed = 3;
  istri.add_child("head").set_local_position({0, 2, 0});
  auto& aim = istri.add<HeadAim>();
  // Slots 0 and 7 get the handheld camera and the desktop look target; the six between stay
  // without a target.
  aim.sources.resize(8);
  aim.sources[0].target = game.settings.Camera_HP;
  aim.sources[7].target = game.settings.personController->arah_lihat_ke_player_PC;
  auto& wife = istri.add<sc_gerakan_istri>();
  wife.agent = &agent;
  wife.head_aim = &aim;
  wife.sc_Script_Utama = &game.hub;
  wife.penempatan_lokasi = {&marker(scene, "placement 0", home, 180)};
  wife.targetnya = {&marker(scene, "target_istri (1)", first_waypoint), &marker(scene, "target_istri (2)", {4, 0, -4})};
  wife.target_nolehnya = {&marker(scene, "turn-to 0", {0, 0, -3})};
  game.hub.sc_Gerakan_Istri = &wife;
  game.registry.sc_Gerakan_Istri = &wife;
  game.registry.go_istrinya = &istri;

  // Raised by half its height, the 1 m box stands on the floor at the waypoint.
  Object& stopper = marker(scene, "stopper", first_waypoint + Vec3(0, 0.5f, 0));
  // Without this layer the player's ray could hit the stopper instead of what lies behind it.
  stopper.layer = layer::ignore_rays;
  auto& box = stopper.add<Collider>();
  box.trigger = true;
  box.size = {0.6f, 1, 0.6f};
  stopper.add<sc_deteksi_penghenti_jalan>().sc_Gerakan_Istri = &wife;
  return wife;
}

// The order matters: the story objects come first because the rest is entered in them, and the
// player comes before the wife, who refers to him.
void build(Scene& scene, Rooms& rooms) {
  GameScene game = build_story(scene);
  add_glitch_overlays(game);
  rooms = {&scene, &game.hub, &game.settings, &game.registry, &game.dialog};
  solid(scene, "floor", {0, -0.1f, 3}, {12, 0.2f, 18});
  solid(scene, "ceiling", {0, wall_height + 0.1f, 3}, {12, 0.2f, 18});
  wall_along_x(scene, -6, -6, 6, {});
  wall_along_x(scene, 12, -6, 6, {});
  solid(scene, "west", {-6, wall_height / 2, 3}, {0.2f, wall_height, 18});
  solid(scene, "east", {6, wall_height / 2, 3}, {0.2f, wall_height, 18});
  // Splits the space beyond the wall at z 4 in two, from there to the far wall at 12.
  solid(scene, "between kitchen and bedroom", {0, wall_height / 2, 8}, {0.2f, wall_height, 8});
  // The door model's frame stands in the bedroom's doorway; the kitchen's opening has none.
  const float door_width = 0.92f * scale;
  wall_along_x(scene, 4, -6, 6, {{-3, 1.6f}, {3, door_width}});
  // wall_along_x leaves its gaps open to the ceiling, so this fills the part above the frame: from
  // 2.9 to 4, which is 1.1 high and centred at 3.45.
  solid(scene, "over the door", {3, (wall_height + 2.9f) / 2, 4}, {door_width, wall_height - 2.9f, 0.2f});
  // A chair by the wall, to lean into.
  solid(scene, "chair", {-4.5f, 0.5f, -1}, {0.9f, 1, 0.9f});

  Object& door = spawn(scene, "props/door");
  door.name = "door";
  door.set_position({3, 0, 4});
  door.set_local_scale(scale);
  Object& leaf = door.child("leaf");
  // The name is what the prompt and the tests know the door by, so it has to match the leaf's name
  // in the house.
  leaf.name = "pintu_kamar_utama";
  rooms.door = &door;
  rooms.door_leaf = &leaf;
  game.registry.pintu_kamar_utama = &leaf;

  // Built once the walls, chair and door stand, so that paths go round them, and before the player
  // and the wife are there to be taken for obstacles.
  build_navigation(scene, {.area = {{-6, -1, -6}, {6, 3, 12}}, .cell_size = 0.1f, .clearance = 0.3f});

  Object& start = marker(scene, "start", {0, 0, -2}, 0);
  add_player(game, start);
  // The settings keep only the device's rig in the story's scenes; these rooms are not one of them.
  const bool touch = scene.device().is_handheld();
  (touch ? game.settings.PlayerGame_PC : game.settings.PlayerGame_HP)->hide();
  (touch ? game.settings.Camera_PC : game.settings.Camera_HP)->hide();

  rooms.wife = &add_wife(scene, game, {-3, 0, 9}, {-2, 0, -1});
}

}  // namespace

void RoomsTest::load(DeviceKind kind, Where where) {
  if (where != Where::rooms) {
    // Checkpoint 7 is the night and 1 the day.
    load_house(kind, where == Where::house ? 7 : 1);
  } else {
    game_ = std::make_unique<HeadlessGame>([this](Scene& scene) { build(scene, rooms_); });
    // The device has to be chosen before the scene loads, because build() hides a rig according to
    // it.
    game_->device.simulated_handheld = kind == DeviceKind::handheld;
    game_->load("world_rooms");
    game_->run_frames(2);
  }
  const bool touch = kind == DeviceKind::handheld;
  // The hub keeps one current ray and one current camera, and both must belong to the rig that the
  // helpers drive.
  hub().sc_Raycast = touch ? hub().sc_Raycast_HP : hub().sc_Raycast_PC;
  hub().camera_utama = touch ? settings().Camera_HP : settings().Camera_PC;
  ray().maxDistance = 7;
  ray().bisa_gerakan_player(2);
  // As after a day title: the black panel lifted and no dialog, which lets the fingers through to the touch controls.
  hub().anim_cc_panel_hitam->set_aksi(1);
  hub().Panel_dialog->hide();
  // Gives the panel time to lift before a test sends its first input.
  game_->run_for(1.5);
}

void RoomsTest::load_house(DeviceKind kind, int checkpoint) {
  game_ = std::make_unique<HeadlessGame>(kind);
  // The store is filled before the scene loads, so the story finds these values when it starts.
  game_->store.set_int(stored::language, language::english);
  game_->store.set_int(stored::scenario, checkpoint);
  game_->store.set_int(stored::continue_mode, 5);
  game_->load("scene_game_utama");
  Scene& house = game_->scene();
  auto& registry = *house.first<sc_skenario_game>();
  Object* leaf = registry.pintu_kamar_utama;
  // The climb goes from the leaf to the nearest object that has an Animator, which may be the leaf
  // itself. If there is none, the door ends up null.
  Object* door = leaf;
  while (door && !door->get<Animator>()) door = door->parent();
  rooms_ = {&house,
            house.first<sc_script_utama>(),
            house.first<setting_player>(),
            &registry,
            house.first<sc_isi_dialog>(),
            house.first<sc_gerakan_istri>(),
            door,
            leaf};
  // A failed ASSERT leaves this function but not load() or the test, so after one the rig has not
  // been moved to the living room.
  if (checkpoint == 7) {
    // The night opens on its first dialog, read to its end.
    ASSERT_TRUE(game_->run_until([&] { return hub().ada_dialog; }, 15)) << "the night never began";
    read_dialog();
    ASSERT_FALSE(hub().ada_dialog) << "the night's first dialog never closed";
  } else {
    game_->run_for(9);
  }
  // Out of the bathroom into the living room, facing the bedroom's door down the page, with room all round.
  Object& rig = handheld() ? *settings().PlayerGame_HP : *settings().PlayerGame_PC;
  // The height is kept as the scene set it; a yaw of 180 faces along -z.
  rig.set_position({2.6f, rig.position().y, -1.2f});
  rig.set_rotation(from_yaw(180));
}

void RoomsTest::read_dialog() {
  // Stops after 40 tries even if the dialog is still open, so a caller that needs it closed has to
  // check. Each try waits 0.6 s first, to let the line get far enough to be passed on.
  for (int line = 0; line < 40 && hub().ada_dialog; ++line) {
    game_->run_for(0.6);
    if (handheld()) {
      // The button is clicked only while it shows; otherwise the try is just a wait.
      if (hub().Button_next_dialog->active()) game_->click(*hub().Button_next_dialog);
    } else {
      game_->tap(Key::space);
    }
  }
}

// The other helpers choose their rig by this, so the answer has to agree with the device that was
// loaded.
bool RoomsTest::handheld() const { return settings().id_perangkat == 0; }
Object& RoomsTest::player() const { return handheld() ? *settings().PlayerGame_HP : *settings().PlayerGame_PC; }
sc_raycast& RoomsTest::ray() const { return *(handheld() ? hub().sc_Raycast_HP : hub().sc_Raycast_PC); }
// The ray sits on the eye's object, so its position is where the gaze starts.
Object& RoomsTest::eye() const { return ray().object(); }
FirstPersonController& RoomsTest::desktop() const { return *settings().personController; }
CharacterControl& RoomsTest::touch() const { return *settings().characterControl; }

void RoomsTest::look_at(Vec3 point) {
  // Yaw turns the whole body and pitch just the camera, as in play. Looking up is a negative
  // pitch: a point 2 m ahead along z and 2 m up gives yaw 0 and pitch -45.
  const Vec3 from = eye().position();
  const Vec3 to = point - from;
  const float yaw = glm::degrees(std::atan2(to.x, to.z));
  const float pitch = -glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
  player().set_rotation(from_yaw(yaw));
  if (handheld()) {
    // The stored pitch is set along with the one shown, so that a later look on handheld goes on
    // from here.
    touch().rotationX = pitch;
    touch().playerCamera->set_local_rotation(from_euler({pitch, 0, 0}));
  } else {
    desktop().PlayerCameraRoot->set_local_rotation(from_euler({pitch, 0, 0}));
  }
}

// The event waits in the queue until the next frame, so hold() and release() alone change nothing
// yet.
void RoomsTest::hold(Key key) { game_->input.push(KeyEvent{key, true}); }
void RoomsTest::release(Key key) { game_->input.push(KeyEvent{key, false}); }

void RoomsTest::hold_for(Key key, double seconds) {
  hold(key);
  game_->run_for(seconds);
  release(key);
  // This frame delivers the release; without it the key would still count as held when the test
  // goes on.
  game_->run_frames(1);
}

std::string RoomsTest::prompt() const {
  const Label* name = ray().nama_interaksinya;
  // Without a label the prompt reads as empty, the same as when it has no text.
  return name ? name->text() : "";
}

void RoomsTest::push_stick(Vec2 direction) {
  const Rect& base = *settings().analog->get<Rect>();
  const Vec2 centre = base.center_on_screen();
  // The base's own units per screen pixel, to find the point that lies at `direction` of its half size.
  const float units_per_pixel = (base.to_local(centre + Vec2(100, 0)).x - base.to_local(centre).x) / 100;
  // A direction of 1 lies at the edge of the base. If the base is 300 units wide and a pixel is
  // half a unit, that is 150 / 0.5 = 300 pixels from the centre. Longer directions land outside,
  // which is how overlong pushes are tried.
  const Vec2 point = centre + direction * base.laid_out_size() * 0.5f / units_per_pixel;
  // The first push puts the finger down and later ones move it. The flag is cleared by
  // let_go_stick() and not by load(), so let go before loading another world.
  const auto kind = stick_held_ ? PointerEvent::Kind::move : PointerEvent::Kind::press;
  game_->input.push(PointerEvent{kind, 0, point});
  stick_held_ = true;
  game_->run_frames(1);
}

void RoomsTest::let_go_stick() {
  const Vec2 centre = settings().analog->get<Rect>()->center_on_screen();
  game_->input.push(PointerEvent{PointerEvent::Kind::release, 0, centre});
  stick_held_ = false;
  game_->run_frames(1);
}

void RoomsTest::drag_look(int finger, Vec2 travel, int frames) {
  const Vec2 start = settings().TouchScreen->get<Rect>()->center_on_screen();
  game_->input.push(PointerEvent{PointerEvent::Kind::press, finger, start});
  game_->run_frames(1);
  for (int frame = 1; frame <= frames; ++frame) {
    // The finger moves in equal steps: 200 pixels over 20 frames is 10 a frame. It is not lifted
    // at the end, and it must not be finger 0 while the stick is held.
    game_->input.push(PointerEvent{PointerEvent::Kind::move, finger, start + travel * (float(frame) / float(frames))});
    game_->run_frames(1);
  }
}

float RoomsTest::mouse_speed() const {
  const auto* keys = player().get<FirstPersonInput>();
  // A rig without the input component counts as having a scale of 1.
  return desktop().RotationSpeed * (keys ? keys->mouse_scale : 1);
}

float RoomsTest::touch_speed() const { return touch().lookSpeed; }
