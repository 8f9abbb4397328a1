// What the pretend player writes down and pictures on the way: the transcript's rows, the shots, and the check that
// the brutal shots' censor covers every wound in sight.

#include "tools/playthrough/player.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/physics.h"
#include "common/rendering.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "tools/playthrough/sight.h"

namespace {

constexpr double panel_fade_seconds = 1.5;
constexpr double black_panel_wait_seconds = 6;

std::string escape_cell(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// Whether `point` lies inside what `camera` sees of a screen of that shape, with nothing solid in between but the
// body that the point belongs to.
bool seen_by(const Camera& camera, Vec2 screen, Vec3 point, const Object& owner) {
  const Object& eye = camera.object();
  const Vec3 local = glm::inverse(eye.rotation()) * (point - eye.position());
  if (local.z <= camera.near_clip || local.z >= camera.far_clip) return false;
  const float half_height = std::tan(glm::radians(camera.field_of_view) * 0.5f) * local.z;
  const float half_width = half_height * screen.x / screen.y;
  if (std::abs(local.y) > half_height || std::abs(local.x) > half_width) return false;
  Vec3 from = eye.position();
  for (int passed = 0; passed < 8; ++passed) {
    const Vec3 to = point - from;
    const float distance = glm::length(to);
    if (distance < 0.02f) return true;
    const std::optional<RayHit> hit =
        cast_ray(camera.scene(), from, to / distance, distance - 0.01f, camera.culling_mask, Triggers::ignore);
    if (!hit) return true;
    // The body that bleeds does not hide its own blood.
    if (!owner.is_under(hit->object()) && &owner != &hit->object()) return false;
    from = hit->point + to / distance * 0.02f;
  }
  return true;
}

}  // namespace

void Player::row(const std::string& cells) {
  if (!transcript_.is_open()) return;
  transcript_ << scene().time() << '\t' << cells << '\n';
  transcript_.flush();
}

void Player::shot(const std::string& why) {
  if (options_.shots_folder.empty()) return;
  char number[16];
  std::snprintf(number, sizeof number, "%04d", ++shots_);
  std::string name = why;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
  const Vec2 kept = game_.device.screen_size;
  game_.device.screen_size = {1280, 720};
  game_.save_shot(options_.shots_folder + "/" + number + "-" + name + ".png");
  game_.device.screen_size = kept;
}

const Camera* Player::camera_on_screen() const {
  const Camera* seen = nullptr;
  const RenderTarget* screen_picture = hub() ? hub()->psx : nullptr;
  scene().each<Camera>([&](const Camera& camera) {
    const bool on_screen = !camera.target || camera.target == screen_picture;
    if (camera.live() && on_screen && (!seen || camera.depth >= seen->depth)) seen = &camera;
  });
  return seen;
}

bool Player::black_panel_up() const {
  const sc_script_utama* h = hub();
  const Object* panel = h && h->anim_cc_panel_hitam ? &h->anim_cc_panel_hitam->object() : nullptr;
  const Object* black = panel ? panel->find("hitam") : nullptr;
  return black && black->shown();
}

void Player::observe() {
  if (game_.loads() != loads_seen_) {
    loads_seen_ = game_.loads();
    row("scene\t" + scene().name());
    camera_seen_ = nullptr;
    panel_seen_.clear();
    line_seen_.clear();
    next_timed_shot_ = 0;
    // The new scene has not run its first frame yet, so what it would show is not what the player sees.
    return;
  }
  // What moves between the lines and panels, a walk or a prop set down, is seen only on the timed shots.
  if (options_.shots_every > 0 && scene().time() >= next_timed_shot_) {
    next_timed_shot_ = scene().time() + options_.shots_every;
    char at[32];
    std::snprintf(at, sizeof at, "at %.1f s", scene().time());
    shot(at);
  }

  const Camera* seen = camera_on_screen();
  const Object* camera_object = seen ? &seen->object() : nullptr;
  if (camera_object != camera_seen_) {
    camera_seen_ = camera_object;
    camera_shot_in_ = camera_object ? int(black_panel_wait_seconds / frame_seconds) : -1;
  }
  // A new shot is pictured once the black panel over it has lifted, or once it has waited long enough that the black
  // is what the player sees of it.
  if (camera_shot_in_ >= 0 && camera_seen_ && (!black_panel_up() || camera_shot_in_ == 0)) {
    camera_shot_in_ = -1;
    shot("camera " + camera_seen_->name);
  } else if (camera_shot_in_ > 0) {
    --camera_shot_in_;
  }

  if (sc_script_utama* h = hub()) {
    const sc_isi_dialog* d = h->sc_Isi_Dialog;
    const bool typed = h->ada_dialog && ((h->Text_next_dialog && h->Text_next_dialog->object().shown()) ||
                                         (h->Button_next_dialog && h->Button_next_dialog->shown()));
    if (typed && d) {
      const std::string dialog =
          d->dialog_berulang ? "r" + std::to_string(d->id_dialog_berulang) : std::to_string(d->id_dialog);
      const std::string line = dialog + '\t' + std::to_string(d->dialog_ke);
      if (line != line_seen_) {
        line_seen_ = line;
        row("line\t" + line + '\t' + escape_cell(d->nama_orang) + '\t' + escape_cell(h->Text_dialognya->text()));
        shot("dialog " + dialog + " line " + std::to_string(d->dialog_ke));
      }
    }
    if (!h->ada_dialog) line_seen_.clear();
  }

  // Panels that ask for a choice, and the ending's.
  std::string panel;
  for (const char* name :
       {"bagian_whatsapp", "bagian_login_game_0", "bagian_sign_up", "bagian_main_menu_judi", "bg_isi_top_up",
        "bagian_bagian_masukin_taruhan", "bg_isi_pilihan_taruhan", "bagian_hasil", "bagian_pinjol_1", "bagian_404",
        "Panel_ambil_foto_ktp", "Panel_ambil_foto_selfie", "Panel_kasih_pilihan", "Panel_kasih_pilihan_tagihan",
        "panel_game_over", "Image_tips_berhenti", "Panel_tampilan_gagal_selametin_zovuz"}) {
    if (find(name)) panel = name;
  }
  if (panel != panel_seen_) {
    panel_seen_ = panel;
    // Panels fade in: the shot waits until a player would be reading it.
    panel_shot_in_ = panel.empty() ? -1 : int(panel_fade_seconds / frame_seconds);
  }
  if (panel_shot_in_ >= 0 && panel_shot_in_-- == 0) shot("panel " + panel);

  // Each ending is recorded once, when its panel comes up.
  const std::string endings = game_.store.get_string(stored::endings_reached);
  for (const char ending : endings) {
    if (endings_seen_.find(ending) == std::string::npos) row(std::string("ending\t") + ending);
  }
  endings_seen_ = endings;
}

void Player::check_covers() {
  if (game_.store.get_int(stored::censor_brutal_shots) != 1 || !camera_seen_) return;
  const Camera* camera = camera_seen_->get<Camera>();
  const sc_skenario_game* r = registry();
  if (!camera || !r) return;
  auto covered = [r] {
    if (!r->Panel_sensor || !r->Panel_sensor->shown() || r->Panel_sensor->local_scale().x < 1) return false;
    return std::any_of(r->image_sensor.begin(), r->image_sensor.end(),
                       [](const Object* cover) { return cover && cover->shown(); });
  };
  if (covered()) return;
  const Vec2 screen = game_.device.screen_size;
  // Blood is named so, whether a spray or a pool; the two knives that stay where they struck are wounds too, and so
  // is whatever is drawn with blood on it.
  auto drawn_bloody = [](const Object& thing) {
    const MeshRenderer* drawn = thing.get<MeshRenderer>();
    return drawn && drawn->live() &&
           std::any_of(drawn->materials.begin(), drawn->materials.end(),
                       [](const Material& m) { return m.name.find("blood") != std::string::npos; });
  };
  auto bleeds_in_sight = [&](const Object& thing) {
    const bool wound = thing.name.starts_with("darah") || thing.name == "pisau_di_kepala" ||
                       thing.name == "pisau_di_dada_pelanggan" || drawn_bloody(thing);
    if (!wound || !(camera->culling_mask & mask_of(thing.layer))) return false;
    const ParticleSystem* spray = thing.get<ParticleSystem>();
    if (!spray) return seen_by(*camera, screen, thing.position(), thing);
    return std::any_of(spray->particles().begin(), spray->particles().end(), [&](const ParticleSystem::Particle& drop) {
      return seen_by(*camera, screen, drop.position, thing);
    });
  };
  std::string seen;
  std::vector<const Object*> left(scene().roots().begin(), scene().roots().end());
  while (!left.empty() && seen.empty()) {
    const Object* thing = left.back();
    left.pop_back();
    if (!thing->shown()) continue;
    if (bleeds_in_sight(*thing)) seen = thing->name;
    left.insert(left.end(), thing->children().begin(), thing->children().end());
  }
  if (seen.empty()) return;
  shot("uncovered " + seen);
  throw StepFailed("\"" + seen + "\" is seen through " + camera_seen_->name +
                   " with the brutal shots' censor on, and no cover hides it.\nSeen: " + what_is_seen());
}
