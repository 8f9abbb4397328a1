// The two photos of the loan application: the phone's camera over the identity card on the table, and its front
// camera on the player holding the card. Each has a viewfinder whose frame turns green when the picture is right, and
// held buttons that turn, move and zoom the camera.

#include "common/animation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "dialog/sc_isi_dialog.h"
#include "phone/sc_gerakan_hp_foto_ktp.h"
#include "phone/sc_gerakan_hp_selfie.h"
#include "scenes/phone/phone_ui.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"

using namespace story_ui;

namespace {

constexpr Vec2 viewfinder{390, 520};
constexpr float control = 92;

struct Viewfinder {
  Object* panel;
  Image* border;
  Object* controls;
};

// The panel of one photo: a dark screen, the camera's picture inside a coloured frame, the instruction above it,
// the flash over it and the upload bar under it.
Viewfinder viewfinder_panel(GameScene& game, std::string name, const RenderTarget& target, sc_tugas_kamera& task,
                            Label*& instruction) {
  Object& panel = phone_ui::screen(game.layer(UiLayer::phone), std::move(name), rgb(0x050507));
  Image& border =
      image(panel, "Image_foto_target_border", {.size = viewfinder + Vec2(20), .position = {0, -6}}, photo::red, false);
  Image& picture = image(border.object(), "gambar_kamera", {.size = viewfinder}, Color(1), false);
  picture.texture = &target;
  // The instruction stands in the upper right, clear of the task banner in the upper left.
  instruction =
      &text(panel, "perintah",
            {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .size = {400, 110}, .position = {-20, -16}, .pivot = {1, 1}},
            24, Label::Align::right);
  instruction->vertical = Label::Vertical::top;
  Image& flash = image(border.object(), "kilat", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, Color(1), false);
  task.anim_cc_jepret = &flash.object().add<Animator>("phone/flash");
  Object& upload = box(
      panel, "progres_unggah",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {340, 60}, .position = {0, 12}, .pivot = {0.5f, 0}});
  image(upload, "bg_progres", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x000000, 0.85f), false);
  text(upload, "teks_progres", phone_ui::top(4, {320, 26}), 18).set_text("Uploading...");
  Object& bar = box(
      upload, "bar",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {300, 14}, .position = {0, 10}, .pivot = {0.5f, 0}});
  image(bar, "bg_bar", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x3a3a44), false);
  image(bar, "isi_progres", {.anchor_min = {0, 0}, .anchor_max = {0, 1}, .size = {0, 0}, .pivot = {0, 0.5f}},
        rgb(0x16a36a), false);
  task.anim_progressbar = &upload.add<Animator>("phone/progress");
  task.Image_foto_target_border = &border;
  Object& controls = box(panel, "tombol", {.anchor_min = {0, 0}, .anchor_max = {1, 1}});
  panel.hide();
  return {&panel, &border, &controls};
}

// A held control: `press` while a pointer is down on it, `release` when it lets go.
Button& held_button(Object& parent, std::string name, Vec2 position, std::string_view icon, float roll,
                    std::function<void()> press, std::function<void()> release) {
  Object& object = box(parent, std::move(name), {.size = Vec2(control), .position = position});
  Image& face = object.add<Image>();
  face.texture = parent.scene().assets().picture(std::string("phone/") + std::string(icon));
  object.set_local_rotation(from_euler({0, 0, roll}));
  Button& button = object.add<Button>();
  button.on_down = std::move(press);
  button.on_up = std::move(release);
  return button;
}

Button& shutter_button(Object& parent, sc_tugas_kamera& task) {
  Object& object = box(parent, "Button_jepret", {.size = Vec2(124), .position = {380, 0}});
  object.add<Image>().texture = parent.scene().assets().picture("phone/shutter");
  object.add<Animator>("phone/shutter");
  Button& button = object.add<Button>();
  button.on_click = [&task] { task.fungsi_tombol_jepret(); };
  return button;
}

// A start pose `height` above `centre`, looking straight down and turned `yaw` degrees, shifted by `shift`.
Object& pose_above(Scene& scene, std::string name, Vec3 centre, float height, float yaw, Vec3 shift) {
  Object& pose = scene.add(std::move(name));
  pose.set_position(centre + Vec3(0, height, 0) + shift);
  pose.set_rotation(from_euler({90, yaw, 0}));
  return pose;
}

void add_card_task(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& registry = game.registry;
  setting_player& settings = game.settings;
  const Vec3 card = registry.ktp_mas_zazi ? registry.ktp_mas_zazi->position() : Vec3(0);

  // The marker at the card's centre, which the aiming ray must rest on; it stands a little proud of the card.
  if (!settings.Sphere_buat_nandain_tengah_ktp) {
    Object& marker = scene.add("Sphere_buat_nandain_tengah_ktp");
    marker.tag = tag::on_sight;
    marker.set_position(card + Vec3(0, 0.004f, 0));
    Collider& sphere = marker.add<Collider>();
    sphere.shape = Collider::Shape::sphere;
    sphere.radius = 0.012f;
    sphere.trigger = true;
    settings.Sphere_buat_nandain_tengah_ktp = &marker;
    marker.hide();
  }

  Object& rig = scene.add("posisi_camera_foto");
  Object& eye = rig.add_child("Camera_foto_ktp");
  registry.posisi_camera_foto = &rig;
  registry.Camera_foto_ktp = &eye;
  const RenderTarget& target = scene.system<Atmosphere>().add_target(300, 400);
  Camera& camera = eye.add<Camera>();
  camera.target = &target;
  camera.near_clip = 0.02f;
  // The camera meets the walls round the card as a small kinematic ball.
  Collider& ball = eye.add<Collider>();
  ball.shape = Collider::Shape::sphere;
  ball.radius = 0.02f;
  ball.trigger = true;
  eye.add<Body>();
  auto& task = eye.add<sc_gerakan_hp_foto_ktp>();
  settings.sc_Gerakan_Hp_Foto_Ktp = &task;
  task.cameraComponent = &camera;
  task.posisi_camera_foto = &rig;
  task.maxDistance = 1.5f;
  task.moveSpeed = 0.12f;
  // Slow enough that a person holding the button can stop inside the two degrees that are right.
  task.fovSpeed = 12;
  task.sc_Script_Utama = &game.hub;
  task.sc_Isi_Dialog_Terjemahan_Lain = &game.texts;
  task.setting_Player = &settings;
  task.posisi_awal = &pose_above(scene, "posisi_awal_foto_ktp", card, 0.55f, 150, {0.09f, 0, -0.06f});
  task.posisi_awal2 = &pose_above(scene, "posisi_awal2_foto_ktp", card, 0.6f, 215, {-0.08f, 0, 0.07f});
  rig.hide();

  // Walls round the card that keep the camera over the table.
  Object& walls = scene.add("batas_camera_foto");
  registry.batas_camera_foto = &walls;
  const std::pair<Vec3, Vec3> sides[] = {{{0.32f, 0, 0}, {0.04f, 1.4f, 0.7f}},
                                         {{-0.32f, 0, 0}, {0.04f, 1.4f, 0.7f}},
                                         {{0, 0, 0.32f}, {0.7f, 1.4f, 0.04f}},
                                         {{0, 0, -0.32f}, {0.7f, 1.4f, 0.04f}}};
  int n = 0;
  for (const auto& [offset, size] : sides) {
    Object& wall = walls.add_child("batas_" + std::to_string(++n));
    wall.tag = photo::wall_tag;
    wall.layer = layer::ignore_rays;
    wall.set_position(card + offset + Vec3(0, 0.7f, 0));
    Collider& box_collider = wall.add<Collider>();
    box_collider.size = size;
    box_collider.trigger = true;
  }

  Label* instruction = nullptr;
  Viewfinder view = viewfinder_panel(game, "Panel_ambil_foto_ktp", target, task, instruction);
  registry.Panel_ambil_foto_ktp = view.panel;
  task.text_perintah_ktp = instruction;
  Object& pad = *view.controls;
  task.Button_atas = &held_button(
      pad, "Button_atas", {-470, 100}, "arrow", 0, [&task] { task.fungsi_tombol_move_ke_atas(); },
      [&task] { task.fungsi_tombol_move_ke_atas_lepas(); });
  task.Button_bawah = &held_button(
      pad, "Button_bawah", {-470, -100}, "arrow", 180, [&task] { task.fungsi_tombol_move_ke_bawah(); },
      [&task] { task.fungsi_tombol_move_ke_bawah_lepas(); });
  task.Button_kiri = &held_button(
      pad, "Button_kiri", {-570, 0}, "arrow", 90, [&task] { task.fungsi_tombol_move_ke_kiri(); },
      [&task] { task.fungsi_tombol_move_ke_kiri_lepas(); });
  task.Button_kanan = &held_button(
      pad, "Button_kanan", {-370, 0}, "arrow", -90, [&task] { task.fungsi_tombol_move_ke_kanan(); },
      [&task] { task.fungsi_tombol_move_ke_kanan_lepas(); });
  task.Button_putar_kiri = &held_button(
      pad, "Button_putar_kiri", {300, 160}, "turn_left", 0, [&task] { task.fungsi_tombol_putar_kiri(); },
      [&task] { task.fungsi_tombol_putar_kiri_lepas(); });
  task.Button_putar_kanan = &held_button(
      pad, "Button_putar_kanan", {460, 160}, "turn_right", 0, [&task] { task.fungsi_tombol_putar_kanan(); },
      [&task] { task.fungsi_tombol_putar_kanan_lepas(); });
  task.Button_zoom_maju = &held_button(
      pad, "Button_zoom_maju", {300, -160}, "zoom_in", 0, [&task] { task.fungsi_tombol_zoom_maju(); },
      [&task] { task.fungsi_tombol_zoom_maju_lepas(); });
  task.Button_zoom_mundur = &held_button(
      pad, "Button_zoom_mundur", {460, -160}, "zoom_out", 0, [&task] { task.fungsi_tombol_zoom_mundur(); },
      [&task] { task.fungsi_tombol_zoom_mundur_lepas(); });
  task.Button_foto_ktpnya = &shutter_button(pad, task);
}

void add_selfie_task(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& registry = game.registry;
  Object* body = game.dialog.mas_zazi;
  const Vec3 face = body ? body->position() + Vec3(0, 1.75f, 0) : Vec3(0, 1.75f, 0);
  const float facing = body ? to_euler(body->rotation()).y : 0;

  Object& eye = scene.add("Camera_selfie");
  registry.Camera_selfie = &eye;
  const RenderTarget& target = scene.system<Atmosphere>().add_target(300, 400);
  Camera& camera = eye.add<Camera>();
  camera.target = &target;
  auto& task = eye.add<sc_gerakan_hp_selfie>();
  game.settings.sc_Gerakan_Hp_Selfie = &task;
  task.cameraComponent = &camera;
  task.maxDistance = 2;
  task.sc_Script_Utama = &game.hub;
  task.sc_Isi_Dialog_Terjemahan_Lain = &game.texts;
  task.setting_Player = &game.settings;
  if (body) task.capsule_collider_mas_zazi = body->get_below<Collider>();

  // The target the front camera must frame, under a neutral name: his face and the card held up beside his chin.
  Object& aim = scene.add("titik_selfie", body);
  aim.tag = tag::on_sight;
  aim.set_position(face + from_yaw(facing) * Vec3(-0.04f, -0.12f, 0));
  Collider& target_box = aim.add<Collider>();
  target_box.size = {0.3f, 0.3f, 0.45f};
  target_box.trigger = true;

  // Held out at arm's length in front of the body, a little off, so that the player turns the camera onto it.
  auto pose = [&](std::string name, float yaw_off, float pitch) -> Object& {
    Object& p = scene.add(std::move(name));
    const Quat facing_turn = from_yaw(facing);
    p.set_position(face + facing_turn * Vec3(0.12f, 0.1f, 0.75f));
    p.set_rotation(from_euler({pitch, facing + 180 + yaw_off, 0}));
    return p;
  };
  task.posisi_awal = &pose("posisi_awal_selfie", 28, -12);
  task.posisi_awal2 = &pose("posisi_awal2_selfie", -30, 14);
  eye.hide();

  Label* instruction = nullptr;
  Viewfinder view = viewfinder_panel(game, "Panel_ambil_foto_selfie", target, task, instruction);
  registry.Panel_ambil_foto_selfie = view.panel;
  task.text_perintah_selfie = instruction;
  Object& pad = *view.controls;
  task.Button_selfie_atas = &held_button(
      pad, "Button_selfie_atas", {-470, 100}, "arrow", 0, [&task] { task.fungsi_tombol_putar_atas(); },
      [&task] { task.fungsi_tombol_putar_atas_lepas(); });
  task.Button_selfie_bawah = &held_button(
      pad, "Button_selfie_bawah", {-470, -100}, "arrow", 180, [&task] { task.fungsi_tombol_putar_bawah(); },
      [&task] { task.fungsi_tombol_putar_bawah_lepas(); });
  task.Button_selfie_kiri = &held_button(
      pad, "Button_selfie_kiri", {-570, 0}, "arrow", 90, [&task] { task.fungsi_tombol_putar_kiri(); },
      [&task] { task.fungsi_tombol_putar_kiri_lepas(); });
  task.Button_selfie_kanan = &held_button(
      pad, "Button_selfie_kanan", {-370, 0}, "arrow", -90, [&task] { task.fungsi_tombol_putar_kanan(); },
      [&task] { task.fungsi_tombol_putar_kanan_lepas(); });
  task.Button_zoom_maju = &held_button(
      pad, "Button_zoom_maju", {300, -160}, "zoom_out", 0, [&task] { task.fungsi_tombol_zoom_maju(); },
      [&task] { task.fungsi_tombol_zoom_maju_lepas(); });
  task.Button_zoom_mundur = &held_button(
      pad, "Button_zoom_mundur", {460, -160}, "zoom_in", 0, [&task] { task.fungsi_tombol_zoom_mundur(); },
      [&task] { task.fungsi_tombol_zoom_mundur_lepas(); });
  task.Button_foto_selfie = &shutter_button(pad, task);
}

}  // namespace

namespace phone_ui {

void add_photo_tasks(GameScene& game) {
  add_card_task(game);
  add_selfie_task(game);
}

}  // namespace phone_ui
