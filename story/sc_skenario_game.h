#pragma once

// The scene-object registry of a game scene: the props, doors, people, cameras, panels, materials and spawn points
// that the story shows and hides, and the money and progress state of the running story with its status display.
// registry.cpp holds the first frame, the statuses and the display; choices.cpp the choice menus and the bill panel;
// pickups.cpp and props.cpp the phone pick-up and the prop routines.

#include <array>
#include <string>
#include <vector>

#include "common/animation.h"
#include "common/object.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/routine.h"
#include "common/ui.h"

class sc_script_utama;
class setting_player;
class sc_isi_dialog;
class sc_isi_dialog_terjemahan_lain;
class sc_gerakan_istri;
class sc_gerakan_anak_SMP;
class sc_gerakan_pemilik_kontrakan;
class sc_panel_awal_dan_top_up;
class FirstPersonController;

class sc_skenario_game : public Component {
 public:
  // Money and progress. Money is whole rupiah and is never clamped.
  int jumlah_uang_utama_player = 0;
  // Written by the checkpoint's neighbours, never read back from the store.
  int jumlah_hutang_utama_player = 0;
  // The site balance.
  int jumlah_utama_top_up_player = 0;
  int jumlah_main = 0;
  int jumlah_hari = 0;
  // 0 to 100.
  float level_kecanduan = 0;
  int id_skip_status_duit = 0;
  std::string format_rupiah;

  // Choice menus and the bill panel.
  int id_pilihan_kecil = 0;
  int nominal_pilihan = 0;
  int nominal_hutang = 0;
  int bunga = 0;
  // A small counter that several steps of the story share.
  int jml_x = 0;
  int id_pilihan_tagihan = 0;
  int jumlah_tagihan = 0;
  int jumlah_yg_dibayar = 0;
  float bunga_harian = 0;
  std::vector<Material> mats;

  // Collaborators.
  sc_script_utama* sc_Script_Utama = nullptr;
  setting_player* setting_Player = nullptr;
  sc_isi_dialog* sc_Isi_Dialog = nullptr;
  sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
  sc_isi_dialog_terjemahan_lain* isi_Dialog_Terjemahan_Lain = nullptr;
  sc_gerakan_istri* sc_Gerakan_Istri = nullptr;
  sc_gerakan_anak_SMP* sc_Gerakan_Anak_SMP = nullptr;
  sc_gerakan_pemilik_kontrakan* sc_Gerakan_Pemilik_Kontrakan = nullptr;
  sc_panel_awal_dan_top_up* panel_Awal_Dan_Top_Up = nullptr;
  FirstPersonController* personController = nullptr;

  // The two player rigs, and the three fields chosen from them on the first frame.
  Object* playerPC = nullptr;
  Object* playerHP = nullptr;
  CharacterBody* cc_playerPC = nullptr;
  CharacterBody* cc_playerHP = nullptr;
  Object* CameraPC = nullptr;
  Object* CameraHP = nullptr;
  // The hand that carries the held props.
  Object* bagian_tangan = nullptr;
  Object* player = nullptr;
  CharacterBody* cc_player = nullptr;
  Object* Camera_UTAMA = nullptr;

  // The status display ("aksi" of the backdrop: 1 shown, 2 slide-in, 3 slide-out) and the stop-gambling tips.
  Object* Panel_status_player = nullptr;
  Animator* anim_cc_Image_bg_hitam_status = nullptr;
  Label* Text_tabungan_status = nullptr;
  Label* Text_hutang_status = nullptr;
  Label* Text_level_kecanduan = nullptr;
  Image* Image_bar_level_kecanduannya = nullptr;
  Object* Image_hitam_status_2 = nullptr;
  Object* Image_tips_berhenti = nullptr;
  Object* Button_ok_tips_judi = nullptr;
  Label* Text_tips_berhenti_judi = nullptr;
  Label* Text_isi_tips_berhenti_judi = nullptr;
  Object* Image_notif_withdraw = nullptr;

  // The choice panel: element 0 of the label list is the first button's label, whose parent is the button.
  Object* Panel_kasih_pilihan = nullptr;
  Label* Text_atas_pilihan_kecil = nullptr;
  std::array<Label*, 3> Text_button_pilihan_kecil{};
  // The bill panel: eight button labels and seven status icons, counted from the first.
  Object* Panel_kasih_pilihan_tagihan = nullptr;
  Label* Text_atas_pilihan_tagihan = nullptr;
  std::array<Label*, 8> Text_button_pilihan_tagihan{};
  std::array<Image*, 7> Image_icon_pilihan_tagihan{};
  const Texture* icon_not_yet = nullptr;
  const Texture* icon_unpaid = nullptr;
  const Texture* icon_paid = nullptr;
  const Texture* icon_transparan = nullptr;

  // Other panels and overlays.
  Object* Panel_merah_triggered = nullptr;
  Object* Panel_ambil_foto_ktp = nullptr;
  Object* Panel_ambil_foto_selfie = nullptr;
  Object* Panel_tampilan_gagal_selametin_zovuz = nullptr;
  Object* Panel_text_tengah_bawah = nullptr;
  Label* Text_tengah_bawah = nullptr;
  // The censor covers of brutal shots: image_sensor_1 is element 0.
  Object* Panel_sensor = nullptr;
  std::array<Object*, 7> image_sensor{};
  Image* image_Button_pompa = nullptr;
  Label* Text_progressbar_pompa = nullptr;
  Label* Text_push_progress = nullptr;
  Object* gambar_efek_glitch_singkat = nullptr;
  Object* gambar_efek_glitch = nullptr;

  // Cameras.
  Object* Camera_cutscene = nullptr;
  Object* Camera_ngelihat_istri_nangis = nullptr;
  Object* Camera_ngelihat_mas_zazi_sekarat = nullptr;
  Object* Camera_foto_ktp = nullptr;
  Object* Camera_selfie = nullptr;
  Object* PlayerFollowCamera = nullptr;
  Object* posisi_camera_foto = nullptr;
  Object* batas_camera_foto = nullptr;

  // People.
  Object* go_istrinya = nullptr;
  Object* go_zovuz_seragam = nullptr;
  Object* go_zovuz_celana_pendek = nullptr;
  Object* cewek_SMP_celana_pendek = nullptr;
  Object* cewek_SMP_celana_pendek_ngagetin = nullptr;
  Object* pemilik_kontrakan = nullptr;
  Object* go_preman = nullptr;
  Object* go_mas_zazi = nullptr;
  Object* go_pelanggan_1 = nullptr;
  Object* go_pelanggan_2 = nullptr;

  // Doors ("aksi" 0 closed, 1 open, 2 closing, 3 further open), furniture and fittings.
  Object* pintu_kamar_utama = nullptr;
  Object* pintu_depan = nullptr;
  Object* pintu_kamar_mandi = nullptr;
  Object* pintu_kamar_zovuz = nullptr;
  Object* pintu_kanan_lemari = nullptr;
  Object* pintu_kiri_lemari = nullptr;
  Object* laci_meja_makeup = nullptr;
  Object* jamban = nullptr;
  Object* bangku_meja_rias_1 = nullptr;
  Object* bangku_meja_rias_2 = nullptr;
  Object* kursi_plastik_mas_zazi = nullptr;
  Object* kursi_plastik_happy_ending = nullptr;
  Object* bupet_mewah = nullptr;
  Object* meja_kopi_murah = nullptr;
  Object* tirai_terbuka = nullptr;
  Object* tirai_tertutup = nullptr;
  Object* televisi = nullptr;
  // The house, which carries the fade to black.
  Object* kontrakan = nullptr;
  std::vector<Object*> saklar;
  std::vector<Object*> lightnya;
  std::vector<Object*> lampu_gantung;

  // Props on tables and in the rooms.
  Object* gelas_kopi_di_meja = nullptr;
  Object* piring_di_meja = nullptr;
  Object* piring_tahu_di_meja = nullptr;
  Object* piring_isi_ayam_di_meja = nullptr;
  Object* piring_isi_ayam_di_dapur = nullptr;
  Object* batang_rokok_meja = nullptr;
  Object* asbak = nullptr;
  Object* korek_gas = nullptr;
  Object* kotak_rokok = nullptr;
  Object* hp_android_di_meja = nullptr;
  Object* hp_android_di_lantai = nullptr;
  Object* remote_tv = nullptr;
  Object* uang_tabungan_istri = nullptr;
  Object* ktp_mas_zazi = nullptr;
  Object* ktp_mas_zazi_selfie = nullptr;
  Object* tissue_wajah = nullptr;
  Object* tas_koper_nutup_di_lemari = nullptr;
  Object* tas_koper_kebuka = nullptr;
  Object* kotak_kardus1_dalam = nullptr;
  Object* kotak_kardus2_dalam = nullptr;
  Object* map_dokumen_dalam = nullptr;
  Object* kotak_kardus_1_luar = nullptr;
  Object* kotak_kardus_2_luar = nullptr;
  Object* map_dokumen_luar = nullptr;
  Object* tumpukan_handuk_1 = nullptr;
  Object* tumpukan_handuk_2 = nullptr;
  Object* tumpukan_baju_1 = nullptr;
  Object* baju_istri_doang_di_dalam = nullptr;
  Object* motor_matik_parkir = nullptr;
  Object* kardus_indomie = nullptr;
  Object* tempat_piring_2 = nullptr;
  Object* tumpukan_piring_kotor = nullptr;
  Object* gelas_bening_satuan_buat_minum = nullptr;
  Object* pencetan_pompa_galon = nullptr;
  Object* tuas_keran_air = nullptr;
  Object* ember = nullptr;
  Object* gelas_dilempar = nullptr;
  Object* pisau_di_dapur = nullptr;
  Object* talenan_plastik = nullptr;
  Object* pisau_di_kepala = nullptr;
  Object* pisau_di_lantai = nullptr;
  Object* pisau_di_dada_pelanggan = nullptr;
  Object* darah_di_lantai = nullptr;
  Object* darah_di_lantai2 = nullptr;
  Object* buku_lks_kebuka = nullptr;
  Object* kotak_pensil_depan = nullptr;
  Object* buku_tulis_matematika_terbuka = nullptr;
  Object* topi_1 = nullptr;
  Object* topi_2 = nullptr;
  Object* spidol = nullptr;
  Object* tulisan_maafin = nullptr;
  Object* asep_rokok_hembus = nullptr;

  // Props held in the hand.
  Object* hp_android_di_tangan = nullptr;
  Object* hp_android_mas_zazi = nullptr;
  Object* gelas_kopi_di_tangan = nullptr;
  Object* gelas_teh_di_tangan = nullptr;
  Object* piring_ada_pisang_goreng_di_tangan = nullptr;
  Object* piring_ada_pisang_goreng_di_tangan_2 = nullptr;
  Object* piring_tahu_di_tangan = nullptr;
  Object* piring_isi_ayam_di_tangan_didir = nullptr;
  Object* remote_tv_di_tangan = nullptr;
  Object* remote_tv_di_tangan_2 = nullptr;
  Object* batang_rokok_di_tangan = nullptr;
  Object* ktp_mas_zazi_di_tangan = nullptr;
  Object* tissue_di_tangan = nullptr;
  Object* map_dokumen_di_tangan = nullptr;
  Object* kotak_kardus_di_tangan = nullptr;
  Object* tas_koper_nutup_di_tangan = nullptr;
  Object* baju_istri_doang_di_tangan = nullptr;
  Object* gelas_bening_satuan_di_tangan = nullptr;
  Object* pisau_di_tangan = nullptr;
  Object* pisau_di_tangan_didir = nullptr;
  Object* pisau_di_tangan_mas_zazi = nullptr;

  // Spawn points (by placement id), parents, markers and trigger boxes.
  std::vector<Object*> lokasi2nya;
  std::vector<Object*> parentnya;
  Object* lokasi_preman_deket_kamar_mandi = nullptr;
  Object* lokasi_mas_zazi_sekarat = nullptr;
  Object* lokasi_hp_mas_zazi_sekarat = nullptr;
  Object* lokasi_penempatan_cewek_jumpscare_PC = nullptr;
  Object* target_lihat_player_di_kamar_mandi = nullptr;
  Object* Cube_interak_kaca = nullptr;
  Object* Cube_deteksi_dapur = nullptr;
  Object* Cube_deteksi_cari_makanan = nullptr;
  Object* Cube_penghenti_lihat_preman = nullptr;
  Object* Cube_deteksi_kabur = nullptr;
  Object* Cube_penghalang_lewat_di_dapur = nullptr;

  // Materials; the phone pictures are counted from picture 1.
  Material material_hitam;
  Material material_color_utama;
  Material material_transparan;
  Material material_hp_belakang;
  std::vector<Material> material_hp_nyala;

  // Money and the status display.
  void kosongkan_gameobject();
  void random_status_saat_time_skip(int id);
  void penentuan_panjang_bar_kecanduan(float scalenya);
  void penambahan_bar_Image_bar_level_kecanduannya(float penambahan);
  void penambahan_tabungan(int jumlahnya);
  void pengurangan_tabungan(int jumlahnya);
  // 1 after a change of the savings, 2 after one of the debt. The caller starts it on its own object.
  Routine proses_text_tabungan_status_bergerak(int id);
  Routine proses_jeda_pengurangan_waktu();
  void pindahkan_player(int id);
  void penempatan_player_ke_titik_0(int id);
  // 0 the dark screen, n >= 1 picture n.
  void ganti_material_hp_di_meja(int id);
  void ganti_material_hp_di_tangan(int id);
  void habis_foto_ktp();
  void munculkan_Panel_ambil_foto_selfie();
  std::string FormatToRupiah(int amount) const;
  // The savings line, and the debt line by the rule that hides a debt below 1.
  void refresh_tabungan();
  void refresh_hutang();

  // Choice menus (ids 1 to 19) and the bill panel.
  void munculkan_Panel_kasih_pilihan(bool aktif, int id);
  void fungsi_tombol_pilihan_kecil(int id_tombol);
  Routine proses_pilih_pilihan_kecil(int id);
  void munculkan_panel_kasih_pilihan_tagihan(bool aktif, int id);
  void fungsi_tombol_pilihan_tagihan(int id_tombol);
  void cek_yg_dibayar();

  // Phone pick-up and prop routines; each caller starts the routine on its own object.
  Routine proses_ambil_hp_di_meja(int id);
  Routine proses_hp_berbunyi();
  Routine proses_makan_pisang(int id);
  Routine proses_makan_tahu(int id);
  Routine proses_seruput_kopi(int id);
  Routine proses_taruh_piring(int id);
  Routine proses_tampar_istri();
  Routine proses_dorong_didir();
  Routine proses_didir_dipukul_saat_dobrak();
  Routine proses_dobrak_pintu_berhasil();

 protected:
  void on_first_frame() override;

 private:
  void bayar(int jumlah);
  void tutup_pilihan();
  void buka_dialog(int id);
  void buka_dialog_berulang(int id);
  std::string label(int id) const;
};
