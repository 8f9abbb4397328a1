#pragma once

#include <array>
#include <vector>

#include "common/rendering.h"

class AudioSource;
class sc_skenario_game;
struct Clip;

// The TV set: a channel's five pictures cycle on the screen slot every 2 seconds while it is on, with the channel's
// soundtrack on one source and the change and switch-on sounds on another. It is on from the first frame; everything
// else is done to it from outside.
class sc_televisi : public Component {
 public:
  std::vector<Material> mat_berita;
  std::vector<Material> mat_ggs;
  std::vector<Material> mat_power_rangers;
  std::vector<Material> mat_squid;
  std::vector<Material> mat_bola;
  std::vector<Material> mat_animal;
  std::vector<Material> mat_mancing;
  std::vector<Material> mat_horor;
  std::vector<Material> mat_ultramen;
  std::vector<Material> mat_masak;
  // Its slot 2 is the screen.
  MeshRenderer* mesh_tv = nullptr;
  AudioSource* audio_ss_tv = nullptr;
  AudioSource* audio_ss_channel = nullptr;
  const Clip* suara_ganti_channel = nullptr;
  const Clip* suara_menyalakan_tv = nullptr;
  // The soundtracks, entries 0 to 10.
  std::vector<const Clip*> suara_tv_channelnya;
  std::vector<Material> mats;
  Material mat_tv_mati;
  Material mat_tv_statik;
  sc_skenario_game* sc_Skenario_Game = nullptr;
  std::array<int, 5> id_gambar{0, 1, 2, 3, 4};
  bool nyala = false;
  int id_gambarnya = 0;
  // 0 to 7 the picture channels, 99 the news, 100 the series.
  int channel = 0;
  std::vector<int> shuffledOrder;
  int jumlah_channel = 8;

  void matikan_tv();
  void channel_tv_load_awal();
  void channel_berita_load();
  void balik_ke_normal();
  void tentukan_suara_channelnya(int id);
  void ganti_channel_tv();
  void ganti_channel_tv_tanpa_suara_statik();
  void nyalakan_tv();
  Routine proses_ganti_nonton_berita();
  Routine proses_ganti_nonton_ggs();

  Routine proses_ganti_channel_tv();
  Routine proses_ganti_channel_tv_tanpa_suara_statik();
  Routine proses_nyalakan_tv();
  Routine proses_invoke_nyala_awal();
  Routine DoSomethingRepeatedly();

 protected:
  void on_first_frame() override;

 private:
  const std::vector<Material>* pictures() const;
  void show_on_screen(const Material& material);
  void stop_cycle();
  void start_cycle();
  void channel_step();
  void shuffle_pictures();
  void load_channel(int new_channel);

  TaskId cycle_{};
};
