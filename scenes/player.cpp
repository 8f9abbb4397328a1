// Both player rigs, with their cameras, view rays, prompt, progress bar and touch controls. The settings keep the rig
// of the device mode and switch the other off when the scene is created.

#include "common/assets.h"
#include "common/audio.h"
#include "common/device.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "scenes/game_scene.h"
#include "scenes/story/kit.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "world/interaction/sc_camera.h"
#include "world/interaction/sc_camera_bergetar.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

// The house is built at 1.4 times life size: a standing man's eye is at 2.25.
constexpr float capsule_radius = 0.35f;
// The rig's origin is at the feet: the capsule's centre is set at half its height, 1.2 here, so it
// reaches from 0 to 2.4. The eye heights are measured from the same origin. Change the height and
// the centre together, or the body sinks into the floor or hangs above it.
constexpr float desktop_capsule_height = 2.4f;
constexpr float desktop_eye = 1.75f;
constexpr float handheld_eye = 1.6f;

// Both anchors are put on one point, so the size is the real size and does not stretch with the
// parent.
Rect& rect(Object& object, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& r = object.add<Rect>();
  r.anchor_min = r.anchor_max = anchor;
  r.position = position;
  r.size = size;
  return r;
}

// The opposite case: the anchors lie on the parent's two corners, so the rectangle takes its size
// from the parent. Position and size keep their defaults.
Rect& fill(Object& object) {
  auto& r = object.add<Rect>();
  r.anchor_min = Vec2(0);
  r.anchor_max = Vec2(1);
  return r;
}

// The box is 900 wide whatever the text and 1.6 times the text size high, so a size of 20 gets a
// height of 32.
Label& label(Object& parent, std::string name, Vec2 anchor, Vec2 position, float size) {
  Object& object = parent.add_child(std::move(name));
  rect(object, anchor, position, {900, size * 1.6f});
  auto& text = object.add<Label>();
  text.size = size;
  return text;
}

// The near plane is much closer than the capsule's radius of 0.35, so a wall the body is pressed
// against is not cut open. The render target is read once, here: one given to the hub later would
// not reach cameras already made.
Camera& camera(Object& object, GameScene& game) {
  auto& view = object.add<Camera>();
  view.depth = 1;
  view.near_clip = 0.05f;
  if (game.hub.psx) view.target = game.hub.psx;
  return view;
}

// Sets what the two rays have in common and adds the camera's shake beside them. The caller still
// has to give the ray its own controller, the prompt and the cutscene camera, and the shake its
// camera.
sc_raycast& view_ray(Object& camera_object, GameScene& game) {
  auto& ray = camera_object.add<sc_raycast>();
  ray.setting_Player = &game.settings;
  ray.sc_Script_Utama = &game.hub;
  ray.sc_Skenario_Game = &game.registry;
  ray.sc_Isi_Dialog = &game.dialog;
  ray.playerLayer = mask_of(layer::player) | mask_of(layer::ignore_rays);
  auto& shake = camera_object.add<sc_camera_bergetar>();
  shake.sc_Script_Utama = &game.hub;
  return ray;
}

AudioSource& footsteps(Object& rig) {
  auto& steps = rig.add<AudioSource>();
  steps.loop = true;
  steps.play_on_enable = true;
  steps.clip = rig.scene().assets().clip("steps/tile");
  // Starts switched off, so the rig is silent at first. As the sound loops and plays on being
  // enabled, switching it on is enough to start the steps.
  steps.set_enabled(false);
  return steps;
}

// Pointers only: the objects belong to the view layer, and this carries them from where they are
// built to the two rays.
struct Prompt {
  Object* crosshair;
  Label* name;
  Label* key_hint;
  Object* bar;
  Object* bar_background;
  Object* bar_fill;
  Label* bar_caption;
};

Prompt prompt(GameScene& game) {
  Object& view = game.layer(UiLayer::view);
  Object& crosshair = view.add_child("crosshair");
  rect(crosshair, Vec2(0.5f), Vec2(0), Vec2(6));
  crosshair.add<Image>().color = {1, 1, 1, 0.85f};
  Label& name = label(view, "nama_interaksinya", {0.5f, 0.5f}, {0, -60}, 24);
  Label& hint = label(view, "text_e_to_intract", {0.5f, 0.5f}, {0, -92}, 20);
  hint.color = {1, 1, 1, 0.8f};
  Object& bar = view.add_child("progressbarnya");
  rect(bar, {0.5f, 0.5f}, {0, -150}, {420, 60});
  Object& background = bar.add_child("bg_progressbar");
  rect(background, {0.5f, 0.5f}, {0, 0}, {400, 18});
  background.add<Image>().color = {0, 0, 0, 0.6f};
  Object& fill_bar = background.add_child("image_progressbar");
  // Anchor and pivot are on the left edge, so scaling x from 0 to 1 fills the bar from left to
  // right: 0.5 shows 200 of the 400. With a centred pivot it would grow from the middle.
  auto& fill_rect = rect(fill_bar, {0, 0.5f}, {0, 0}, {400, 18});
  fill_rect.pivot = {0, 0.5f};
  fill_bar.add<Image>().color = {0.85f, 0.85f, 0.85f, 1};
  fill_bar.set_local_scale({0, 1, 1});
  Label& caption = label(bar, "text_progressbar", {0.5f, 0.5f}, {0, 28}, 20);
  bar.hide();
  // The order has to match the members of Prompt. Several share a type, so swapping the bar and
  // its background, for example, would still compile.
  return {&crosshair, &name, &hint, &bar, &background, &fill_bar, &caption};
}

// Called for both rays with the same prompt, so they write to the same labels and bar. That works
// because just one rig stays switched on.
void give_prompt(sc_raycast& ray, const Prompt& prompt) {
  ray.crosshair = prompt.crosshair;
  ray.nama_interaksinya = prompt.name;
  ray.text_e_to_intract = prompt.key_hint;
  ray.progressbarnya = prompt.bar;
  ray.bg_progressbar = prompt.bar_background;
  ray.image_progressbar = prompt.bar_fill;
  ray.text_progressbar = prompt.bar_caption;
}

// The button component is returned without callbacks; the caller attaches them for press and
// release.
Button& round_button(Object& parent, std::string name, Vec2 anchor, Vec2 position, float size, std::string caption) {
  Object& object = parent.add_child(std::move(name));
  rect(object, anchor, position, Vec2(size));
  auto& face = object.add<Image>();
  face.texture = parent.scene().assets().picture("ui/round_button");
  // Pressed, it darkens as every button of the game does.
  auto& look = object.add<story_ui::ButtonLook>();
  look.rest = look.hover = Color(1);
  look.held = {0.6f, 0.6f, 0.6f, 1};
  Object& text = object.add_child("caption");
  fill(text);
  auto& words = text.add<Label>();
  words.set_text(std::move(caption));
  words.size = 20;
  return object.add<Button>();
}

}  // namespace

// Builds the touch controls, then the two rigs, then hands their parts to the settings, hub,
// dialogue and registry, and last makes the cutscene camera. The hub's render target and the pause
// button must exist before the call, as both are looked at just once here.
void add_player(GameScene& game, const Object& start) {
  Scene& scene = game.scene;
  const Prompt shared_prompt = prompt(game);

  // The touch controls come first, so that the rig moves by this frame's touches: the look area under the
  // joystick.
  Object& touch = game.layer(UiLayer::touch_controls);
  Object& look_area = touch.add_child("TouchScreen");
  auto& look_rect = look_area.add<Rect>();
  // The area covers the right 60 percent of the width and the full height. Its image is fully
  // transparent and is there to catch touches, which needs blocks to be set.
  look_rect.anchor_min = {0.4f, 0};
  look_rect.anchor_max = {1, 1};
  look_area.add<Image>().color = {0, 0, 0, 0};
  look_area.get<Image>()->blocks = true;
  auto& field = look_area.add<FixedTouchField>();
  Object& stick = touch.add_child("analog");
  rect(stick, {0, 0}, {190, 190}, Vec2(240));
  auto& base = stick.add<Image>();
  base.texture = scene.assets().picture("ui/stick_base");
  base.blocks = true;
  Object& knob = stick.add_child("knob");
  rect(knob, Vec2(0.5f), Vec2(0), Vec2(100));
  knob.add<Image>().texture = scene.assets().picture("ui/stick_knob");
  auto& joystick = stick.add<sc_JoyStick>();

  // The desktop rig.
  Object& pc = scene.add("PlayerGame_PC");
  pc.layer = layer::player;
  pc.place_at(start);
  auto& pc_body = pc.add<CharacterBody>();
  pc_body.radius = capsule_radius;
  pc_body.height = desktop_capsule_height;
  pc_body.center = {0, desktop_capsule_height / 2, 0};
  auto& keys = pc.add<FirstPersonInput>();
  keys.sc_Script_Utama = &game.hub;
  auto& person = pc.add<FirstPersonController>();
  person.sc_Script_Utama = &game.hub;
  person.audio_s_melangkah = &footsteps(pc);
  Object& root = pc.add_child("PlayerCameraRoot");
  root.set_local_position({0, desktop_eye, 0});
  person.PlayerCameraRoot = &root;
  // The controller tilts this node, not the body, so the camera below it looks up and down while
  // the capsule stays upright.
  person.pitch_target = &root;
  // At the same height as the camera's root but a child of the rig itself, so it turns with the
  // body and does not follow the tilt of the view.
  Object& marker = pc.add_child("arah_lihat_ke_player_PC");
  marker.set_local_position({0, desktop_eye, 0});
  person.arah_lihat_ke_player_PC = &marker;
  Object& camera_pc = root.add_child("Camera_PC");
  Camera& view_pc = camera(camera_pc, game);
  sc_raycast& ray_pc = view_ray(camera_pc, game);
  // Each ray gets the controller of its own rig: this one the desktop's, the handheld one a
  // CharacterControl further down.
  ray_pc.personController = &person;
  give_prompt(ray_pc, shared_prompt);
  pc.add<AudioListener>();

  // The handheld rig.
  Object& hp = scene.add("PlayerGame_HP");
  hp.layer = layer::player;
  hp.place_at(start);
  auto& hp_body = hp.add<CharacterBody>();
  hp_body.radius = capsule_radius;
  hp_body.height = 1.8f;
  hp_body.center = {0, 0.9f, 0};
  auto& mobile = hp.add<MobileInput>();
  mobile.joyStick = &joystick;
  mobile.TouchField = &field;
  auto& rig = hp.add<CharacterControl>();
  rig.sc_Script_Utama = &game.hub;
  rig.lookXLimit = 80;
  rig.audio_s_melangkah = &footsteps(hp);
  Object& eye = hp.add_child("cameraHp");
  eye.set_local_position({0, handheld_eye, 0});
  Object& camera_hp = eye.add_child("Camera_HP");
  Camera& view_hp = camera(camera_hp, game);
  // Two different objects despite the names: cameraHp is the node at eye height, playerCamera the
  // child that carries the camera.
  rig.cameraHp = &eye;
  rig.playerCamera = &camera_hp;
  sc_raycast& ray_hp = view_ray(camera_hp, game);
  ray_hp.characterControl = &rig;
  give_prompt(ray_hp, shared_prompt);
  hp.add<AudioListener>();

  Button& run = round_button(touch, "Button_run", {1, 0}, {-320, 150}, 130, "Run");
  // Running lasts as long as the finger is down: pressing starts it and releasing goes back to
  // walking.
  run.on_down = [&rig] { rig.sedang_lari(); };
  run.on_up = [&rig] { rig.sedang_jalan(); };
  Button& interact = round_button(touch, "Button_interact", {1, 0}, {-160, 300}, 140, "Interact");
  interact.on_down = [&ray_hp] { ray_hp.aksi_interactnya(); };
  // The ray keeps the button because it is hidden at first and has to be shown before it can be
  // used.
  ray_hp.Button_interact = &interact.object();
  interact.object().hide();
  // The pause button, built with the pause menu, stays over the look area.
  if (Object* pause = game.settings.Button_pause) pause->set_parent(pause->parent(), Object::Keep::local_pose);

  // Wiring to the story.
  setting_player& settings = game.settings;
  settings.PlayerGame_PC = &pc;
  settings.PlayerGame_HP = &hp;
  settings.Camera_PC = &camera_pc;
  settings.Camera_HP = &camera_hp;
  settings.personController = &person;
  settings.characterControl = &rig;
  settings.virtualCamera = &view_pc;
  settings.Main_Camera_HP = &view_hp;
  settings.TouchScreen = &look_area;
  settings.analog = &stick;
  settings.Button_run = &run.object();
  // The hub and the dialogue get the parts of both rigs, so they can work with whichever one the
  // device mode keeps.
  game.hub.sc_Raycast_PC = &ray_pc;
  game.hub.sc_Raycast_HP = &ray_hp;
  // Until the hub's first frame picks it again: what runs before that already reaches the right ray.
  game.hub.sc_Raycast = scene.device().is_handheld() ? &ray_hp : &ray_pc;
  game.hub.characterControl = &rig;
  game.dialog.Camera_PC = &camera_pc;
  game.dialog.Camera_HP = &camera_hp;
  sc_skenario_game& registry = game.registry;
  registry.playerPC = &pc;
  registry.playerHP = &hp;
  registry.cc_playerPC = &pc_body;
  registry.cc_playerHP = &hp_body;
  registry.CameraPC = &camera_pc;
  registry.CameraHP = &camera_hp;
  registry.personController = &person;
  // The player's view, for the props that are put where he looks.
  registry.PlayerFollowCamera = scene.device().is_handheld() ? &camera_hp : &camera_pc;
  for (sc_camera_bergetar* shake : {camera_pc.get<sc_camera_bergetar>(), camera_hp.get<sc_camera_bergetar>()}) {
    shake->virtualCam = &view_pc;
  }

  // The camera that takes over from the player's for a look at something; the house gives it its targets.
  Object& cutscene = scene.add("Camera_cutscene");
  auto& cutscene_view = camera(cutscene, game);
  // Replaces the 1 that camera() has just set, so this camera does not share a depth with the
  // player's.
  cutscene_view.depth = 0;
  auto& look = cutscene.add<sc_camera>();
  look.Camera_PC = &camera_pc;
  look.Camera_HP = &camera_hp;
  look.Camera_cutscene = &cutscene;
  look.sc_Script_Utama = &game.hub;
  // Hidden only after its script has its pointers. The hub and both rays get the script's address
  // below, so they can reach it while the object is off.
  cutscene.hide();
  registry.Camera_cutscene = &cutscene;
  game.hub.sc_Camera = &look;
  ray_pc.sc_Camera = &look;
  ray_hp.sc_Camera = &look;
}
