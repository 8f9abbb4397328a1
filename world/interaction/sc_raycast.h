#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/object.h"
#include "common/ui.h"

class AudioSource;
class CharacterControl;
class FirstPersonController;
class sc_camera;
class sc_gerakan_istri;
class sc_isi_dialog;
class sc_script_utama;
class sc_skenario_game;
class setting_player;

// The view ray of one player rig. Each frame it casts from its own object (the rig's camera) along its forward axis,
// up to `maxDistance`, and what it meets decides what happens: a tagged object shows the prompt with that object's own
// name and can be used with E held (at most once every half second) or the handheld Interact button; an object
// tagged "tanpa_e" acts the moment it is seen. Only the live rig's ray runs; the hub holds it as `sc_Raycast`, and
// every other part reaches interaction and the movement modes through it.
class sc_raycast : public Component {
 public:
  // The reach in metres; 0 switches interaction off. The scene gives the first value.
  float maxDistance = 0;
  Label* text_e_to_intract = nullptr;
  Label* nama_interaksinya = nullptr;
  Label* text_progressbar = nullptr;
  FirstPersonController* personController = nullptr;
  Object* crosshair = nullptr;
  Object* bg_progressbar = nullptr;
  Object* image_progressbar = nullptr;
  Object* Button_interact = nullptr;
  Object* ember = nullptr;
  Object* gayung_1 = nullptr;
  Object* gayung_2 = nullptr;
  Object* progressbarnya = nullptr;
  Object* klik_baju_1 = nullptr;
  Object* klik_baju_2 = nullptr;
  Object* klik_baju_3 = nullptr;
  Object* klik_baju_4 = nullptr;
  Object* klik_baju_5 = nullptr;
  Object* klik_baju_6 = nullptr;
  Object* klik_baju_7 = nullptr;
  Object* klik_baju_8 = nullptr;
  Object* klik_baju_9 = nullptr;
  // The ceiling panels that the light switches light up.
  std::vector<Object*> plafon_rumah;
  setting_player* setting_Player = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_skenario_game* sc_Skenario_Game = nullptr;
  sc_isi_dialog* sc_Isi_Dialog = nullptr;
  sc_gerakan_istri* sc_Gerakan_Istri = nullptr;
  sc_camera* sc_Camera = nullptr;
  CharacterControl* characterControl = nullptr;
  // The pee stream: an object with a particle system.
  Object* air_kencing = nullptr;
  // The water poured from the dipper into the toilet: an object with a particle system, played while it is flushed.
  Object* air_siram = nullptr;

  // The name of the object under the ray, "" when there is none.
  std::string nama_interact;
  // What the last pass found by that name.
  Object* used_object = nullptr;
  // Set from the start of a pass until it re-arms half a second later.
  bool sekali_aksi = false;
  int jml_pisang_dimakan = 0;
  int jml_seruput_kopi = 0;
  int jml_interak = 0;
  int jml_ala_menyamar = 0;
  int jml_baju_yg_diperiksa = 0;
  int jml_dorong = 0;
  // The layers that the ray passes through: the player's own.
  LayerMask playerLayer = mask_of(layer::player);

  // One pass of the interaction action table on the object under the ray.
  void aksi_interactnya();
  void invoke_sekali_aksi() { sekali_aksi = false; }

  // Clears the prompt and shows the crosshair again when the live camera is shown; not while a dialog is open.
  void hilangkan_kena_tag();
  // Hides the crosshair and the Interact button and clears the prompt until the ray next finds something usable.
  void hilangkan_tombol_interak();
  void hilangkan_crosshair() { hilangkan_tombol_interak(); }

  // Gives the five light switches of the registry this tag.
  void aktifkan_saklar(std::string_view tagnya);
  // Gives the nine clothes targets this tag.
  void aktifkan_klik_baju(std::string_view tagnya);
  // Puts the object on the layer of that name: "standard", "ignore_rays" or "player".
  void rubah_layer(Object* gonya, const std::string& orang_atau_bukan);

  // Movement modes: stores `id` as the settings' last mode and applies it to the rig of the device mode. Modes 0
  // freeze, 1 look only, 2 free at the rig's own speeds, 77 the chase, 99, 991 and 992 free with a raised eye, 993
  // crouched, 994 the signature scene (desktop), 997 look only (handheld); any other value changes nothing but the
  // stored mode.
  void bisa_gerakan_player(int id);

  // Movement mode 0 and the cut-scene camera's move `id`, started on this object.
  void memunculkan_camera_cutscene(int id);

  // The looping sound on audio channel 2: 1 the pee, 2 the splash, 3 the dialog's loop; another id keeps the clip.
  void munculkan_suara_berulang(int id, bool play);
  // The progress bar: grows its fill over `durasi` seconds with the caption `isi_text`.
  void munculkan_progressbar(float durasi, const std::string& isi_text);
  void normalkan_progressbar();
  // Readies the on-screen button of a button-mash game: 1 the water pump, 2 the door.
  void setting_pencetan_tombol_progressbar(int id);
  // The escape in disguise: checkpoint at scenario 10, then the night scene.
  void didir_sudah_menyamar_lalu_kabur();

  Routine proses_interak_pintu(Object* gonya);
  Routine proses_habis_nyalain_semua_saklar();
  Routine proses_buka_keran();
  Routine proses_minum();
  Routine proses_siram();
  Routine proses_pipis();
  Routine proses_pakai_tissue();
  Routine proses_ngerokok();
  Routine proses_cek_baju();
  Routine proses_ganti_channel();
  Routine proses_ganti_channel_berita();
  Routine proses_didir_sudah_menyamar_lalu_kabur();

 protected:
  void on_first_frame() override;
  void on_frame() override;
  void after_frame() override;

 private:
  friend struct InteractionPass;

  void show_prompt();
  void interaksi_tanpa_e(const std::string& namanya);
  std::vector<Object*> clothes_targets() const;
  bool handheld() const;
};
