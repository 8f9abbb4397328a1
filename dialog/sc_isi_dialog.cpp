#include "dialog/sc_isi_dialog.h"

#include "common/rupiah.h"
#include "common/scene_names.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"

Routine sc_isi_dialog::isi_dialog() {
  // Every line starts from the default timings and is not the last until it says so.
  sc_Script_Utama->durasi_perkata = 0.015f;
  sc_Script_Utama->durasi_muncul_tombol_next = 0.35f;
  akhir_dialog = false;
  Routine baris =
      dialog_berulang ? baris_dialog_berulang(id_dialog_berulang, dialog_ke) : baris_dialog(id_dialog, dialog_ke);
  co_await baris;
}

void sc_isi_dialog::ganti_camera(int id) {
  for (Object* camera : camera_buat_cutscene) {
    if (camera) camera->hide();
  }
  if (id == 0) {
    if (cameranya) cameranya->show();
    return;
  }
  if (cameranya) cameranya->hide();
  if (id >= 1 && id <= int(camera_buat_cutscene.size()) && camera_buat_cutscene[id - 1]) {
    camera_buat_cutscene[id - 1]->show();
  }
}

std::string sc_isi_dialog::FormatToRupiah(int amount) const { return rupiah_text(device(), amount); }

void sc_isi_dialog::on_first_frame() {
  if (!scene_name::in_the_house(scene().name())) return;
  const bool desktop = sc_Script_Utama->setting_Player->id_perangkat != 0;
  cameranya = desktop ? Camera_PC : Camera_HP;
  if (mas_zazi) mas_zazi->hide();
  ganti_camera(0);
}
