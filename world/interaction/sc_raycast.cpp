#include "world/interaction/sc_raycast.h"

#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/scenes/sc_tanda_tangan.h"
#include "world/stage.h"

namespace {

constexpr std::string_view nothing_to_do[] = {tag::none, "home"};
// The morning's first dialog, where each house scene's dialog starts.
constexpr int first_morning = 0;

void set_text(Label* label, std::string text) {
  if (label) label->set_text(std::move(text));
}

// Whether the player's camera is drawing: a cut-scene switches its camera component off and leaves the object on.
bool own_view_drawn(const Object* eye) {
  if (!eye || !eye->active()) return false;
  const Camera* view = eye->get<Camera>();
  return !view || view->enabled();
}

}  // namespace

bool sc_raycast::handheld() const { return setting_Player && setting_Player->id_perangkat == 0; }

void sc_raycast::on_first_frame() {
  if (!scene_name::in_the_house(scene().name())) return;
  jml_seruput_kopi = 0;
  jml_interak = 0;
  jml_pisang_dimakan = 0;
  jml_baju_yg_diperiksa = 0;
  jml_dorong = 0;
  if (sc_Isi_Dialog) sc_Isi_Dialog->id_dialog = first_morning;
  nama_interact.clear();
  set_text(text_e_to_intract, "");
  stage::hide(progressbarnya);
  stage::hide(gayung_2);
  stage::hide(Button_interact);
  aktifkan_saklar(tag::none);
}

void sc_raycast::on_frame() {
  // Under the pause menu the look, the prompt and the key all rest where they were.
  if (setting_Player && setting_Player->lg_pause) return;
  if (maxDistance > 0 && !sc_Script_Utama->ada_dialog) {
    const Object& eye = object();
    const auto hit = cast_ray(scene(), eye.position(), eye.forward(), maxDistance, ray_layers & ~playerLayer);
    if (!hit) {
      hilangkan_kena_tag();
    } else if (const std::string& seen = hit->object().tag; seen == nothing_to_do[0] || seen == nothing_to_do[1]) {
      hilangkan_kena_tag();
    } else {
      nama_interact = hit->object().name;
      if (seen == tag::on_sight) {
        interaksi_tanpa_e(nama_interact);
      } else {
        show_prompt();
      }
    }
  } else {
    hilangkan_tombol_interak();
  }
  // A quick tap can go down and up between two frames: it counts as much as a held key.
  const bool e = input().held(Key::e) || input().pressed(Key::e);
  if (e && !nama_interact.empty()) aksi_interactnya();
}

void sc_raycast::after_frame() {
  // The crosshair belongs to the player's own view; a cut-scene that takes the view over takes the crosshair too.
  // Checked after the frame's routines and delayed calls, so that it is gone on the frame the cut-scene camera first
  // draws.
  if (!crosshair || !sc_Script_Utama) return;
  if (const Object* view = sc_Script_Utama->camera_utama; view && !own_view_drawn(view)) crosshair->hide();
}

void sc_raycast::show_prompt() {
  set_text(nama_interaksinya, nama_interact);
  if (handheld()) {
    set_text(text_e_to_intract, "Interact");
    stage::show(Button_interact);
  } else {
    set_text(text_e_to_intract, "[E] Interact");
  }
}

void sc_raycast::hilangkan_kena_tag() {
  if (sc_Script_Utama->ada_dialog) return;
  if (crosshair && own_view_drawn(sc_Script_Utama->camera_utama)) crosshair->show();
  nama_interact.clear();
  set_text(text_e_to_intract, "");
  set_text(nama_interaksinya, "");
  stage::hide(Button_interact);
}

void sc_raycast::hilangkan_tombol_interak() {
  stage::hide(crosshair);
  nama_interact.clear();
  set_text(text_e_to_intract, "");
  set_text(nama_interaksinya, "");
  stage::hide(Button_interact);
}

void sc_raycast::interaksi_tanpa_e(const std::string& namanya) {
  sc_skenario_game& registry = *sc_Skenario_Game;
  if (namanya == "pintu_kamar_utama") {
    if (sc_gerakan_istri* wife = sc_Gerakan_Istri ? sc_Gerakan_Istri : sc_Script_Utama->sc_Gerakan_Istri) {
      wife->bergerak_ke_target(0);
    }
    stage::tag(scene().find(namanya), "Untagged");
  }
  if (namanya == "interak_1") {
    stage::hide(registry.pintu_kamar_zovuz);
    if (++jml_interak == 2) stage::show(registry.go_istrinya);
  }
  if (namanya == "interak_3") {
    stage::hide(registry.go_zovuz_seragam);
    if (++jml_interak == 2) stage::show(registry.go_istrinya);
  }
  if (namanya == "interak_2") {
    stage::hide(registry.go_istrinya);
    if (registry.batang_rokok_di_tangan) {
      if (auto* signing = registry.batang_rokok_di_tangan->get<sc_tanda_tangan>())
        start(signing->proses_preman_masuk());
    }
    stage::tag(scene().find(namanya), "Untagged");
  }
}

void sc_raycast::aktifkan_saklar(std::string_view tagnya) {
  if (!sc_Skenario_Game) return;
  for (std::size_t i = 0; i < 5 && i < sc_Skenario_Game->saklar.size(); ++i)
    stage::tag(sc_Skenario_Game->saklar[i], tagnya);
}

std::vector<Object*> sc_raycast::clothes_targets() const {
  return {klik_baju_1, klik_baju_2, klik_baju_3, klik_baju_4, klik_baju_5,
          klik_baju_6, klik_baju_7, klik_baju_8, klik_baju_9};
}

void sc_raycast::aktifkan_klik_baju(std::string_view tagnya) {
  for (Object* target : clothes_targets()) stage::tag(target, tagnya);
}

void sc_raycast::rubah_layer(Object* gonya, const std::string& orang_atau_bukan) {
  if (!gonya) return;
  struct Named {
    std::string_view name;
    int layer;
  };
  constexpr Named layers[] = {
      {"standard", layer::standard}, {"ignore_rays", layer::ignore_rays}, {"player", layer::player}};
  for (const auto& [name, number] : layers) {
    if (orang_atau_bukan == name) gonya->layer = number;
  }
}
