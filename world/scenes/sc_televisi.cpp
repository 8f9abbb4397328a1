/*
 * Runs the TV as a repeating picture routine plus a looked-up soundtrack, both chosen by the
 * channel number. Channel changes stop the routine, put up the static picture or wait briefly, set
 * the number, then restart pictures and sound. The routine runs only while nyala is true, and
 * cycle_ is the handle by which it is stopped. The place in the picture order survives a channel
 * change.
 */
#include "world/scenes/sc_televisi.h"

#include "common/audio.h"
#include "common/random.h"
#include "story/sc_skenario_game.h"

namespace {

constexpr int news = 99;
constexpr int series = 100;
constexpr std::size_t screen_slot = 2;
constexpr int pictures_per_channel = 5;

// Channels are found by number, not by row, and the soundtrack index is separate: channel 3 plays
// entry 8. The member pointer lets one constant table serve every TV, each with its own picture
// lists.
struct Channel {
  int channel;
  std::vector<Material> sc_televisi::*pictures;
  int soundtrack;
};

const Channel channels[] = {
    {0, &sc_televisi::mat_bola, 9},     {1, &sc_televisi::mat_animal, 0},   {2, &sc_televisi::mat_power_rangers, 2},
    {3, &sc_televisi::mat_masak, 8},    {4, &sc_televisi::mat_squid, 5},    {5, &sc_televisi::mat_mancing, 1},
    {6, &sc_televisi::mat_horor, 4},    {7, &sc_televisi::mat_ultramen, 7}, {news, &sc_televisi::mat_berita, 10},
    {series, &sc_televisi::mat_ggs, 6},
};

const Channel* find_channel(int channel) {
  for (const Channel& entry : channels) {
    if (entry.channel == channel) return &entry;
  }
  return nullptr;
}

}  // namespace

const std::vector<Material>* sc_televisi::pictures() const {
  const Channel* entry = find_channel(channel);
  return entry ? &(this->*(entry->pictures)) : nullptr;
}

// The whole material list is copied, changed and assigned back. A mesh with fewer than three
// materials has no screen slot and keeps its look.
void sc_televisi::show_on_screen(const Material& material) {
  if (!mesh_tv) return;
  mats = mesh_tv->materials;
  if (mats.size() > screen_slot) mats[screen_slot] = material;
  mesh_tv->materials = mats;
}

void sc_televisi::stop_cycle() { stop(cycle_); }

// Overwrites the stored handle, so a cycle that is still running has to be stopped first or
// stop_cycle can no longer reach it.
void sc_televisi::start_cycle() { cycle_ = start(DoSomethingRepeatedly()); }

// Wraps within the ordinary channels: with 8 of them, 7 goes to 0. News and series lie above the
// limit and stay as they are.
void sc_televisi::channel_step() {
  if (channel < jumlah_channel) channel = (channel + 1) % jumlah_channel;
}

void sc_televisi::shuffle_pictures() {
  shuffledOrder.clear();
  for (int i = 0; i < pictures_per_channel; ++i) shuffledOrder.push_back(i);
  for (int n = pictures_per_channel; n > 1;) {
    // k must stay below n, as it indexes the part not yet fixed. From 0 1 2 3 4, a first k of 1
    // swaps slots 4 and 1 and gives 0 4 2 3 1; slot 4 is then final.
    const int k = random().range(0, n);
    --n;
    std::swap(shuffledOrder[std::size_t(n)], shuffledOrder[std::size_t(k)]);
  }
}

// An unknown channel or a missing soundtrack entry leaves the previous clip in place, which then
// starts again.
void sc_televisi::tentukan_suara_channelnya(int id) {
  if (!audio_ss_channel) return;
  if (audio_ss_channel->playing()) audio_ss_channel->stop();
  if (const Channel* entry = find_channel(id); entry && std::size_t(entry->soundtrack) < suara_tv_channelnya.size()) {
    audio_ss_channel->clip = suara_tv_channelnya[std::size_t(entry->soundtrack)];
  }
  audio_ss_channel->play();
}

Routine sc_televisi::DoSomethingRepeatedly() {
  while (nyala) {
    if (const std::vector<Material>* list = pictures()) {
      // id_gambarnya is a position and id_gambar turns it into a picture: with the order 3 0 4 1
      // 2, position 2 shows picture 4. If the channel has no such picture, the previous one stays
      // for this turn.
      const int picture = id_gambar[std::size_t(id_gambarnya) % id_gambar.size()];
      if (std::size_t(picture) < list->size()) show_on_screen((*list)[std::size_t(picture)]);
    } else {
      show_on_screen(mesh_tv && mesh_tv->materials.size() > screen_slot ? mesh_tv->materials[screen_slot] : Material{});
    }
    co_await wait(2);
    if (id_gambarnya < pictures_per_channel) id_gambarnya = (id_gambarnya + 1) % pictures_per_channel;
  }
}

void sc_televisi::on_first_frame() {
  nyala = true;
  start(proses_invoke_nyala_awal());
}

Routine sc_televisi::proses_invoke_nyala_awal() {
  co_await wait(0.15);
  id_gambar = {0, 1, 2, 3, 4};
  // Without a registry the TV takes the later-days branch, with a random channel and the lower
  // volume.
  const bool first_days = sc_Skenario_Game && sc_Skenario_Game->jumlah_hari < 5;
  channel = first_days ? 0 : random().range(0, 8);
  if (audio_ss_channel) audio_ss_channel->volume = first_days ? 0.1f : 0.075f;
  start_cycle();
  tentukan_suara_channelnya(channel);
}

void sc_televisi::ganti_channel_tv() {
  // Has to be true before the cycle restarts, because the loop ends at once when nyala is false.
  nyala = true;
  start(proses_ganti_channel_tv());
}

Routine sc_televisi::proses_ganti_channel_tv() {
  stop_cycle();
  shuffle_pictures();
  co_await wait(0.1);
  for (std::size_t i = 0; i < id_gambar.size() && i < shuffledOrder.size(); ++i) id_gambar[i] = shuffledOrder[i];
  show_on_screen(mat_tv_statik);
  if (audio_ss_tv) audio_ss_tv->play_once(suara_ganti_channel);
  co_await wait(0.25);
  channel_step();
  start_cycle();
  tentukan_suara_channelnya(channel);
}

void sc_televisi::ganti_channel_tv_tanpa_suara_statik() { start(proses_ganti_channel_tv_tanpa_suara_statik()); }

Routine sc_televisi::proses_ganti_channel_tv_tanpa_suara_statik() {
  stop_cycle();
  co_await wait(0.15);
  nyala = true;
  channel_step();
  start_cycle();
  tentukan_suara_channelnya(channel);
}

Routine sc_televisi::proses_ganti_nonton_berita() {
  stop_cycle();
  channel = news;
  show_on_screen(mat_tv_statik);
  if (audio_ss_tv) audio_ss_tv->play_once(suara_ganti_channel);
  co_await wait(0.25);
  start_cycle();
  tentukan_suara_channelnya(channel);
}

Routine sc_televisi::proses_ganti_nonton_ggs() {
  stop_cycle();
  channel = series;
  show_on_screen(mat_tv_statik);
  if (audio_ss_tv) audio_ss_tv->play_once(suara_menyalakan_tv);
  co_await wait(0.25);
  nyala = true;
  start_cycle();
  tentukan_suara_channelnya(channel);
  // Only this and the first start set the volume, so channels chosen afterwards keep this level.
  if (audio_ss_channel) audio_ss_channel->volume = 0.5f;
}

void sc_televisi::load_channel(int new_channel) {
  stop_cycle();
  channel = new_channel;
  show_on_screen(mat_tv_statik);
  start_cycle();
  tentukan_suara_channelnya(channel);
}

void sc_televisi::channel_berita_load() { load_channel(news); }

void sc_televisi::channel_tv_load_awal() { load_channel(random().range(0, 7)); }

// Changes the number alone. A running cycle looks the channel up at each turn and follows within
// two seconds, while the soundtrack stays as it was.
void sc_televisi::balik_ke_normal() { channel = random().range(0, 5); }

void sc_televisi::nyalakan_tv() { start(proses_nyalakan_tv()); }

Routine sc_televisi::proses_nyalakan_tv() {
  nyala = false;
  channel = 0;
  show_on_screen(mat_tv_mati);
  if (audio_ss_tv) audio_ss_tv->play_once(suara_menyalakan_tv);
  co_await wait(0.25);
  nyala = true;
}

void sc_televisi::matikan_tv() {
  nyala = false;
  show_on_screen(mat_tv_mati);
  // Stopping the cycle as well keeps a waiting turn from lighting the screen again if nyala is
  // raised before it wakes.
  stop_cycle();
  if (audio_ss_channel) audio_ss_channel->stop();
}
