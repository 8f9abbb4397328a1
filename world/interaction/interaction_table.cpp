// What using an object does: one pass over the rules below, in their order. Every rule whose key holds runs, each
// tested against the state that the rules before it left (the dialog id, tags and names), and no rule ends the pass.

#include <array>
#include <string_view>

#include "common/audio.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/characters/sc_gerakan_pemilik_kontrakan.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_deteksi.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_televisi.h"
#include "world/stage.h"

namespace label {
// Label numbers for the task line, passed to stage::task. 82 is also the bar label that
// setting_pencetan_tombol_progressbar shows for the door games.
constexpr int switch_the_tv_off = 77;
constexpr int photograph_the_card = 78;
constexpr int take_clothes = 79;
constexpr int go_outside = 80;
constexpr int find_a_weapon = 81;
constexpr int break_the_door = 82;
constexpr int empty_the_suitcase = 83;
}  // namespace label

// One pass, and the short forms that the rules are written in.
struct InteractionPass {
  // A pass lives on the stack of aksi_interactnya and is gone when that returns. An effect that
  // acts later has to copy out the pointers it needs, as the pintu_depan rule does.
  sc_raycast& ray;
  sc_script_utama& hub;
  sc_skenario_game& reg;
  sc_isi_dialog& dialog;
  setting_player& settings;
  // May be null when the scene has no object of that name. Rules by name still run then, which is
  // why the helpers and effects check it before touching the object.
  Object* used;

  // Reads the live dialog id on each call, so a set_id by one rule is seen by the tests that
  // follow it in the same pass.
  int id() const { return dialog.id_dialog; }
  void set_id(int n) const { dialog.id_dialog = n; }
  void open() const { hub.munculkan_dialognya(); }
  void freeze() const { ray.bisa_gerakan_player(movement::frozen); }
  void look() const { ray.bisa_gerakan_player(movement::look_only); }
  void clear() const { ray.hilangkan_crosshair(); }
  void clear_tag() const { ray.hilangkan_kena_tag(); }
  void untag() const { stage::tag(used, tag::none); }
  void sound(int n) const { stage::sound(hub, n); }
  void task(int label) const { stage::task(hub, label); }
  void task_off() const { stage::task_off(hub); }
  void reach(float metres) const { ray.maxDistance = metres; }
  void run(Routine routine) const { ray.start(std::move(routine)); }
  void cut(int n) const { run(hub.proses_munculkan_panel_hitam_singkat(n)); }
  void pick_up(int n) const { run(reg.proses_ambil_hp_di_meja(n)); }
  // Changes the object's name but not the ray's nama_interact. Later By::name rules of this pass
  // still compare the old name, while By::now_named rules see the new one.
  void rename(std::string_view name) const {
    if (used) used->name = std::string(name);
  }
  void box_collider_off(Object* object) const { stage::enable_colliders(object, Collider::Shape::box, false); }
  void capsule_off(Object* object) const { stage::enable_colliders(object, Collider::Shape::capsule, false); }
  sc_gerakan_istri* wife() const { return hub.sc_Gerakan_Istri; }
  // Null when no television is registered or when it has no sc_televisi, so callers test the
  // result.
  sc_televisi* tv() const { return reg.televisi ? reg.televisi->get<sc_televisi>() : nullptr; }
  void glitch(int tint) const {
    if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->munculkan_glitch(tint);
  }
  // Opens whatever dialog is current, so a rule that wants another one calls set_id before it.
  void talk() const {
    open();
    freeze();
    clear();
  }
};

namespace {

using Pass = InteractionPass;

// The first two kinds compare the name that the ray recorded. The last two look at the object
// itself as it stands when the rule is reached, so earlier rules can switch them on or off.
enum class By { name, name_contains, tag, now_named };

struct Rule {
  By by;
  std::string_view key;
  // A plain function pointer, so the lambdas in the table can't capture; what they need comes in
  // through the pass.
  void (*effect)(const Pass&);
};

// Without an object the tag and now_named kinds fail, so their effects can rely on a non-null used
// object; effects of the two name kinds can't.
bool holds(const Rule& rule, const Pass& pass) {
  const std::string& name = pass.ray.nama_interact;
  switch (rule.by) {
    case By::name: return name == rule.key;
    case By::name_contains: return name.find(rule.key) != std::string::npos;
    case By::tag: return pass.used && pass.used->tag == rule.key;
    case By::now_named: return pass.used && pass.used->name == rule.key;
  }
  return false;
}

void table_phone(const Pass& p) {
  p.sound(sound::taken);
  p.clear_tag();
  struct Call {
    int dialog;
    int pick_up;
  };
  // Pairs a dialog id with the number handed to proses_ambil_hp_di_meja: in dialog 11 the reach
  // drops to zero and pick-up 2 starts. In an id that neither this list nor the tests below name,
  // the use only makes its sound and clears the tag.
  constexpr std::array calls{Call{301, 0}, Call{11, 2}, Call{12, 3}, Call{15, 7}, Call{18, 6}};
  for (const Call& call : calls) {
    if (p.id() == call.dialog) {
      p.reach(0);
      p.pick_up(call.pick_up);
    }
  }
  // The ringing phone is answered without a pick-up routine: the ringing stops, the phone vanishes
  // from the table and the dialog opens at once.
  if (p.id() == 28) {
    if (AudioSource* ringing = p.hub.kanal(audio_channel::room)) ringing->stop();
    stage::hide(p.reg.hp_android_di_meja);
    p.reach(0);
    p.open();
  }
  if (p.id() == 30) {
    p.reach(0);
    p.pick_up(10);
  }
}

// Eating, drinking and smoking are counted together; some counts move the morning on.
void count_check(const Pass& p) {
  sc_gerakan_anak_SMP* daughter = p.hub.sc_Gerakan_Anak_SMP;
  // Callers raise jml_interak first, and the tests are for exact counts. In dialog 8 the first
  // item starts the daughter's door routine 1; the second moves the id to 9, sends her to target 0
  // and starts door routine 2. In dialog 1 the same happens but the id stays. A third item does
  // nothing here.
  if (p.id() == 8 || p.id() == 1) {
    if (p.ray.jml_interak == 1 && daughter) p.run(daughter->buka_tutup_pintu(1));
    if (p.ray.jml_interak == 2) {
      if (p.id() == 8) p.set_id(9);
      if (daughter) {
        daughter->bergerak_ke_target(0);
        p.run(daughter->buka_tutup_pintu(2));
      }
    }
  }
  if (p.id() == 28 && p.ray.jml_interak == 2 && p.wife()) p.wife()->bergerak_ke_target(4);
}

// Banana and tofu share one bite counter, and the flag only picks the routine: after two bites of
// banana, the first of tofu runs proses_makan_tahu(3). Both counters go up before count_check,
// which needs the new total.
void bite(const Pass& p, bool tofu) {
  p.untag();
  p.reach(0);
  ++p.ray.jml_pisang_dimakan;
  ++p.ray.jml_interak;
  count_check(p);
  p.clear();
  p.sound(sound::taken);
  const int bites = p.ray.jml_pisang_dimakan;
  p.run(tofu ? p.reg.proses_makan_tahu(bites) : p.reg.proses_makan_pisang(bites));
}

void remote_reset(const Pass& p) {
  // From the next use on, the plain remote_tv rule applies. It can't also run in this pass,
  // because nama_interact still holds the old name.
  if (p.reg.remote_tv) p.reg.remote_tv->name = "remote_tv";
  if (sc_televisi* tv = p.tv()) tv->balik_ke_normal();
  p.run(p.ray.proses_ganti_channel());
}

// One row for each room whose light can be switched. light indexes both lightnya and
// lampu_gantung; ceilings indexes plafon_rumah, with -1 for an unused slot.
struct Room {
  std::string_view fragment;
  std::size_t light;
  std::array<int, 2> ceilings;
  int ceiling_preset;
};

// tamu, dapur and mandi share ceilings 0 and 3 and ask for the same preset, so the order in which
// their switches are used makes no difference. utama and anak have one ceiling each.
constexpr std::array rooms{
    Room{"tamu", 0, {0, 3}, 1},  Room{"utama", 1, {1, -1}, 2}, Room{"anak", 2, {2, -1}, 2},
    Room{"dapur", 3, {0, 3}, 1}, Room{"mandi", 4, {0, 3}, 1},
};

void light_switch(const Pass& p) {
  if (!p.used) return;
  p.sound(sound::light_switch);
  // Taking the tag off keeps the same switch from being counted again in jml_x on its next use.
  p.untag();
  ++p.reg.jml_x;
  // A switch belongs to a room when its name contains the room's fragment. With "dapur" in the
  // name, light 3 is shown, lamp 3 takes preset 1, and ceilings 0 and 3 take preset 1.
  for (const Room& room : rooms) {
    if (p.used->name.find(room.fragment) == std::string::npos) continue;
    if (room.light < p.reg.lightnya.size()) stage::show(p.reg.lightnya[room.light]);
    if (room.light < p.reg.lampu_gantung.size()) stage::preset(p.reg.lampu_gantung[room.light], 1);
    for (int ceiling : room.ceilings) {
      // The bounds are tested before the index is used, which also skips the -1 slots and empty
      // entries.
      if (ceiling < 0 || std::size_t(ceiling) >= p.ray.plafon_rumah.size() || !p.ray.plafon_rumah[std::size_t(ceiling)])
        continue;
      if (auto* presets = p.ray.plafon_rumah[std::size_t(ceiling)]->get<sc_ganti_material>()) {
        presets->ganti_plafonnya(room.ceiling_preset);
      }
    }
  }
  // Equals the number of rooms. The exact test lets the closing routine start only on the fifth
  // switch.
  if (p.reg.jml_x == 5) {
    p.run(p.ray.proses_habis_nyalain_semua_saklar());
    p.task_off();
  }
}

void disguise_item(const Pass& p) {
  p.sound(sound::taken);
  stage::hide(p.used);
  // Hat, mask and glasses count alike, in any order. The third renames the front door, so that its
  // next use meets the pintu_kabur rule and starts the escape instead of the ordinary door rules.
  if (++p.ray.jml_ala_menyamar == 3) {
    p.task(label::go_outside);
    if (p.reg.pintu_depan) {
      p.reg.pintu_depan->name = "pintu_kabur";
      p.reg.pintu_depan->tag = tag::usable;
    }
  }
}

// Both door games use bar set 2; what tells them apart is id_dobrak, 1 from the dihajar rule and 2
// from dobrak_lagi.
void button_mash_door(const Pass& p, int game) {
  p.freeze();
  p.untag();
  p.ray.setting_pencetan_tombol_progressbar(2);
  p.settings.id_dobrak = game;
  p.settings.lg_dobrak = true;
}

// Keep the size equal to the number of rows: with too few rows the rest would have a null effect,
// which must never be called, and with too many it doesn't compile. The order matters as well,
// since a rule can change the tag or name that a later one tests.
constexpr std::array<Rule, 65> rules{{
    {By::name, "istri", [](const Pass& p) { p.talk(), p.untag(); }},
    {By::name, "anak_SMP", [](const Pass& p) { p.talk(), p.untag(); }},
    {By::name, "cewek_SMP_celana_pendek",
     [](const Pass& p) {
       p.talk();
       p.untag();
       p.capsule_off(p.used);
     }},
    {By::name, "mau_diomelin",
     [](const Pass& p) {
       // The id is chosen before open: 185 when gak_pinjol is set, otherwise 23.
       p.set_id(p.dialog.gak_pinjol ? 185 : 23);
       p.clear();
       p.untag();
       // Later uses then fall to the istri rule, which opens the current dialog and leaves the id
       // alone.
       p.rename("istri");
       p.open();
       p.freeze();
     }},
    {By::name, "tv_tabung",
     [](const Pass& p) {
       // In dialog 291 the set is switched off and the id moves to 292 before talk, so the dialog
       // opened is the new one. In other dialogs the television only talks.
       if (p.id() == 291) {
         p.set_id(292);
         if (sc_televisi* tv = p.tv()) tv->matikan_tv();
         p.sound(sound::tv_off);
       }
       p.talk();
       p.untag();
     }},
    {By::name, "tv_berita",
     [](const Pass& p) {
       p.untag();
       p.freeze();
       p.clear();
       // Set here but opened at the end of the news routine. The same id then makes table_phone
       // start pick-up 0.
       p.set_id(301);
       p.task_off();
       p.run(p.ray.proses_ganti_channel_berita());
     }},
    {By::name, "tv_ggs",
     [](const Pass& p) {
       p.set_id(293);
       p.talk();
       p.untag();
       p.rename("tv_tabung");
     }},
    {By::name, "asbak",
     [](const Pass& p) {
       p.untag();
       p.clear();
       // The routine gives the ashtray its tag back when the cigarette is finished, so it can be
       // used again.
       p.run(p.ray.proses_ngerokok());
     }},
    {By::name, "piring_di_meja", [](const Pass& p) { bite(p, false); }},
    {By::name, "piring_tahu_di_meja", [](const Pass& p) { bite(p, true); }},
    {By::name, "tissue_wajah",
     [](const Pass& p) {
       p.untag();
       p.clear();
       p.sound(sound::taken);
       stage::show(p.reg.tissue_di_tangan);
       p.run(p.ray.proses_pakai_tissue());
     }},
    {By::name, "Cube_interak_kaca",
     [](const Pass& p) {
       p.untag();
       p.freeze();
       p.clear_tag();
       p.cut(5);
     }},
    {By::name, "hp_android_di_meja", table_phone},
    {By::name, "hp_android_di_lantai",
     [](const Pass& p) {
       p.sound(sound::taken);
       p.untag();
       p.clear();
       if (p.id() == 38) p.pick_up(13);
       if (p.id() == story_dialog::the_electricity_runs_out) p.pick_up(14);
     }},
    {By::name, "gelas_kopi_di_meja",
     [](const Pass& p) {
       p.untag();
       p.clear();
       // Sips have a count of their own, which is passed to proses_seruput_kopi, and also add to
       // the shared jml_interak that count_check tests.
       ++p.ray.jml_seruput_kopi;
       ++p.ray.jml_interak;
       count_check(p);
       p.sound(sound::taken);
       p.run(p.reg.proses_seruput_kopi(p.ray.jml_seruput_kopi));
     }},
    {By::name, "remote_tv", [](const Pass& p) { p.run(p.ray.proses_ganti_channel()); }},
    {By::name, "remote_tv_berita",
     [](const Pass& p) {
       stage::hide(p.reg.remote_tv);
       stage::show(p.reg.remote_tv_di_tangan);
       if (p.reg.televisi) {
         // Prepares the next step: using the television now meets the tv_berita rule, which
         // changes the channel and puts the remote back on the table.
         p.reg.televisi->name = "tv_berita";
         p.reg.televisi->tag = tag::usable;
       }
     }},
    {By::name, "remote_tv_reset", remote_reset},
    {By::name, "remote_tv_di_tangan_2",
     [](const Pass& p) {
       p.sound(sound::taken);
       stage::hide(p.reg.remote_tv_di_tangan_2);
       stage::show(p.reg.remote_tv_di_tangan);
       stage::tag(p.reg.televisi, tag::usable);
       p.task(label::switch_the_tv_off);
     }},
    {By::name, "pintu_depan",
     [](const Pass& p) {
       if (p.id() != 20) return;
       // Clearing the tag before the door rule further down is reached keeps proses_interak_pintu
       // from also running on this door. In any other dialog the early return leaves the tag, and
       // a front door tagged as a door then opens like the rest.
       stage::tag(p.reg.pintu_depan, tag::none);
       stage::aksi(p.reg.pintu_depan, door::open);
       // By name, as a later step that the same use may no longer reach.
       sc_isi_dialog* dialog = &p.dialog;
       sc_skenario_game* registry = &p.reg;
       p.ray.call_later(2, [dialog, registry] {
         // The id is checked again after the two seconds; if the story has moved past 20, the
         // landlord is left as he is. His own rule takes 20 on to 21.
         if (dialog->id_dialog == 20) stage::tag(registry->pemilik_kontrakan, tag::usable);
       });
     }},
    {By::name, "ktp_mas_zazi",
     [](const Pass& p) {
       p.freeze();
       p.task(label::photograph_the_card);
       p.sound(sound::taken);
       p.untag();
       p.settings.munculkan_sesi_foto_ktp();
       p.clear_tag();
     }},
    {By::tag, tag::door, [](const Pass& p) { p.run(p.ray.proses_interak_pintu(p.used)); }},
    {By::tag, tag::light_switch, light_switch},
    {By::name, "kursi_plastik_mas_zazi", [](const Pass& p) { p.cut(8); }},
    {By::name, "gelas_bening_satuan_buat_minum",
     [](const Pass& p) {
       p.sound(sound::taken);
       stage::hide(p.reg.gelas_bening_satuan_buat_minum);
       stage::show(p.reg.gelas_bening_satuan_di_tangan);
       if (p.settings.galon_ada_pompa_tombol) p.settings.galon_ada_pompa_tombol->object().tag = tag::usable;
     }},
    {By::name, "tuas_keran_air",
     [](const Pass& p) {
       p.sound(sound::tap_lever);
       p.untag();
       // Hidden while the tap is turned; proses_buka_keran shows the glass again.
       stage::hide(p.reg.gelas_bening_satuan_di_tangan);
       stage::aksi(p.reg.tuas_keran_air, 1);
       p.freeze();
       p.run(p.ray.proses_buka_keran());
     }},
    {By::name, "galon_ada_pompa_tombol",
     [](const Pass& p) {
       p.settings.lg_pompa = true;
       p.freeze();
       p.untag();
       stage::hide(p.reg.gelas_bening_satuan_di_tangan);
       stage::show(p.reg.pencetan_pompa_galon);
       p.ray.setting_pencetan_tombol_progressbar(1);
       p.settings.munculkan_cursor_dekstop_n_hp(true);
     }},
    {By::name, "jamban",
     [](const Pass& p) {
       stage::tag(p.reg.jamban, tag::none);
       p.box_collider_off(p.used);
       p.run(p.ray.proses_pipis());
     }},
    {By::name, "ember",
     [](const Pass& p) {
       stage::tag(p.ray.ember, tag::none);
       // One bucket, two uses: in dialog 387 he drinks from it and the scene with the thug is set
       // up; in any other he flushes with it, after proses_pipis has made it usable.
       if (p.id() == 387) {
         p.freeze();
         p.run(p.ray.proses_minum());
         stage::show(p.reg.go_preman);
         stage::show(p.reg.Cube_penghenti_lihat_preman);
         stage::aksi(p.reg.pintu_depan, door::open);
         p.task_off();
       } else {
         p.run(p.ray.proses_siram());
       }
     }},
    {By::name, "lemari_stop",
     [](const Pass& p) {
       // The door rule stands earlier in the table, so this pass doesn't toggle the leaf a second
       // time. From the next use on it is an ordinary door by its tag.
       p.rename("pintu_kanan_lemari");
       stage::tag(p.used, tag::door);
       stage::aksi(p.used, 1);
       // Open, the leaf lets him by as any opened door does, rather than shoving him aside, where it would stand
       // between him and the clothes while he is held still.
       if (p.used) {
         stage::set_trigger(p.used, Collider::Shape::box, true);
         if (!p.used->get<sc_pintu>()) p.used->add<sc_pintu>();
       }
       p.sound(sound::door);
       stage::tag(p.reg.pintu_kiri_lemari, tag::door);
       p.look();
       p.reach(2.35f);
     }},
    {By::name, "preman",
     [](const Pass& p) {
       p.untag();
       if (p.reg.go_preman) {
         // He points straight ahead of him: squared up to the one who came to him, it is at that man.
         stage::turn_toward(*p.reg.go_preman, p.ray.object().position(), 1);
         if (auto* thug = p.reg.go_preman->get<sc_gerakan_preman>()) thug->ganti_animasi(3);
       }
       p.set_id(39);
       p.open();
       p.glitch(0);
       p.freeze();
     }},
    {By::name_contains, "klik_baju",
     [](const Pass& p) {
       // The key is only a piece of the name, so all objects that carry it share this rule. In
       // dialog 32 each use is one search; in 362 one use takes the tag from the whole set and
       // opens 363.
       if (p.id() == 32) {
         p.untag();
         p.run(p.ray.proses_cek_baju());
       }
       if (p.id() == 362) {
         p.ray.aktifkan_klik_baju(tag::none);
         p.freeze();
         p.set_id(363);
         p.open();
       }
     }},
    {By::name, "tas_koper_kebuka",
     [](const Pass& p) {
       p.sound(sound::suitcase);
       p.untag();
       stage::preset(p.reg.tas_koper_kebuka, 1);
       stage::show(p.reg.kotak_kardus1_dalam);
       stage::show(p.reg.kotak_kardus2_dalam);
       stage::show(p.reg.map_dokumen_dalam);
       stage::hide(p.reg.tas_koper_nutup_di_tangan);
       // Packing is a chain in which each step makes the next thing usable: first box inside,
       // first box outside, second box inside, second box outside, folder inside, folder outside,
       // then the clothes. Leaving out one of these tags stops the chain there.
       stage::tag(p.reg.kotak_kardus1_dalam, tag::usable);
       p.box_collider_off(p.reg.tas_koper_kebuka);
       p.task(label::empty_the_suitcase);
     }},
    {By::name, "kotak_kardus1_dalam",
     [](const Pass& p) {
       p.sound(sound::taken);
       p.untag();
       stage::hide(p.used);
       stage::show(p.reg.kotak_kardus_di_tangan);
       stage::show(p.reg.kotak_kardus_1_luar);
       stage::tag(p.reg.kotak_kardus_1_luar, tag::usable);
     }},
    {By::name, "kotak_kardus2_dalam",
     [](const Pass& p) {
       p.sound(sound::taken);
       p.untag();
       stage::hide(p.used);
       stage::show(p.reg.kotak_kardus_di_tangan);
       stage::show(p.reg.kotak_kardus_2_luar);
       stage::tag(p.reg.kotak_kardus_2_luar, tag::usable);
     }},
    {By::name, "kotak_kardus_1_luar",
     [](const Pass& p) {
       p.sound(sound::taken);
       // Setting a box down counts as an interaction; taking it out of the suitcase doesn't.
       ++p.ray.jml_interak;
       p.untag();
       stage::hide(p.reg.kotak_kardus_di_tangan);
       stage::preset(p.reg.kotak_kardus_1_luar, 1);
       stage::tag(p.reg.kotak_kardus2_dalam, tag::usable);
     }},
    {By::name, "kotak_kardus_2_luar",
     [](const Pass& p) {
       p.sound(sound::taken);
       ++p.ray.jml_interak;
       p.untag();
       stage::hide(p.reg.kotak_kardus_di_tangan);
       stage::preset(p.reg.kotak_kardus_2_luar, 1);
       stage::tag(p.reg.map_dokumen_dalam, tag::usable);
     }},
    {By::name, "map_dokumen_dalam",
     [](const Pass& p) {
       p.sound(sound::taken);
       p.untag();
       stage::show(p.reg.map_dokumen_luar);
       stage::hide(p.reg.map_dokumen_dalam);
       stage::show(p.reg.map_dokumen_di_tangan);
       stage::tag(p.reg.map_dokumen_luar, tag::usable);
       p.task(label::take_clothes);
     }},
    {By::name, "baju_istri_doang_di_dalam",
     [](const Pass& p) {
       p.sound(sound::taken);
       p.untag();
       p.clear_tag();
       stage::hide(p.reg.baju_istri_doang_di_tangan);
       stage::preset(p.reg.baju_istri_doang_di_dalam, 11);
       p.set_id(364);
       p.open();
       p.freeze();
     }},
    {By::name, "map_dokumen_luar",
     [](const Pass& p) {
       p.sound(sound::taken);
       p.untag();
       stage::preset(p.reg.map_dokumen_luar, 1);
       stage::hide(p.reg.map_dokumen_di_tangan);
       // Last link of the chain: the clothes become usable here, and the klik_baju rule switches
       // them off again in dialog 362.
       p.ray.aktifkan_klik_baju(tag::usable);
     }},
    {By::name, "tas_koper_nutup_di_lemari",
     [](const Pass& p) {
       p.sound(sound::taken);
       p.untag();
       stage::hide(p.reg.tas_koper_nutup_di_lemari);
       stage::show(p.reg.tas_koper_nutup_di_tangan);
       stage::show(p.reg.tas_koper_kebuka);
       stage::tag(p.reg.tas_koper_kebuka, tag::usable);
     }},
    {By::name, "laci_meja_makeup",
     [](const Pass& p) {
       p.sound(sound::drawer);
       p.untag();
       p.box_collider_off(p.used);
       stage::aksi(p.used, 1);
     }},
    {By::name, "topi_2", [](const Pass& p) { disguise_item(p); }},
    {By::name, "pintu_kabur",
     [](const Pass& p) {
       p.untag();
       // Undoes the renaming by disguise_item. The pintu_depan rule compares nama_interact and
       // stands earlier, so it doesn't run for this use.
       p.rename("pintu_depan");
       p.freeze();
       p.ray.didir_sudah_menyamar_lalu_kabur();
     }},
    {By::name, "masker", [](const Pass& p) { disguise_item(p); }},
    {By::name, "kacamata_hitam", [](const Pass& p) { disguise_item(p); }},
    {By::name, "pemilik_kontrakan",
     [](const Pass& p) {
       if (p.reg.sc_Gerakan_Pemilik_Kontrakan) p.reg.sc_Gerakan_Pemilik_Kontrakan->ganti_arah_kepala(1);
       p.freeze();
       p.clear();
       p.untag();
       // Dialog 20 is moved on to 21 before opening, while 22 is opened as it stands.
       if (p.id() == 20) {
         p.set_id(21);
         p.open();
       }
       if (p.id() == 22) p.open();
     }},
    {By::now_named, "pulpen_tanda_tangan",
     [](const Pass& p) {
       p.freeze();
       p.untag();
       stage::hide(p.reg.batang_rokok_meja);
       p.sound(signing_sound::handed_over);
       p.cut(201);
       p.settings.munculkan_cursor_dekstop_n_hp(true);
     }},
    {By::now_named, "baju_operasi_di_meja",
     [](const Pass& p) {
       p.freeze();
       p.untag();
       stage::hide(p.reg.hp_android_di_tangan);
       p.sound(signing_sound::handed_over);
       p.cut(202);
     }},
    {By::now_named, "Cube_deteksi_cari_makanan",
     [](const Pass& p) {
       p.freeze();
       p.untag();
       p.set_id(43);
       p.open();
       p.task_off();
     }},
    {By::now_named, "Cube_deteksi_cari_makanan_malam",
     [](const Pass& p) {
       p.freeze();
       p.untag();
       p.set_id(372);
       p.open();
     }},
    {By::now_named, "lokasi_trigger_pukul_didir_ngajar",
     [](const Pass& p) {
       p.freeze();
       p.untag();
       stage::hide(p.used);
       if (p.wife()) p.wife()->istri_dan_anak_lihat_ke_player();
       p.talk();
     }},
    {By::now_named, "pelanggan_1",
     [](const Pass& p) {
       p.freeze();
       p.untag();
       p.set_id(49);
       p.talk();
     }},
    {By::now_named, "tunjuk_pintu",
     [](const Pass& p) {
       p.freeze();
       p.untag();
       p.set_id(50);
       p.talk();
       // The door takes a name that contains "utama", by which proses_interak_pintu knows a
       // bedroom. No later rule has this name as its key, so nothing more follows from it in this
       // pass.
       p.rename("pintu_kamar_utama");
     }},
    {By::now_named, "siap_hajar",
     [](const Pass& p) {
       p.untag();
       // As with the other bedroom, the new name contains "anak" and marks the door as one for
       // proses_interak_pintu.
       p.rename("pintu_kamar_anak");
       stage::aksi(p.used, 1);
     }},
    {By::now_named, "dihajar",
     [](const Pass& p) {
       stage::show(p.reg.go_pelanggan_1);
       stage::tag(p.reg.go_pelanggan_1, tag::none);
       if (p.reg.go_pelanggan_1) {
         if (auto* customer = p.reg.go_pelanggan_1->get<sc_gerakan_pelanggan>())
           customer->ganti_materialnya(customer_face::struck);
       }
       button_mash_door(p, 1);
     }},
    {By::now_named, "dorong",
     [](const Pass& p) {
       // Raised before the test, so the second push sets the task and the glitch. The same count
       // unlocks the kitchen knife.
       if (++p.ray.jml_dorong == 2) {
         p.task(label::find_a_weapon);
         p.glitch(3);
       }
       p.freeze();
       p.untag();
       p.run(p.reg.proses_dorong_didir());
     }},
    {By::now_named, "pisau_di_dapur",
     [](const Pass& p) {
       // Before the second push the knife can't be taken. Returning ahead of all the effects
       // leaves it in place, so it can be tried again later.
       if (p.ray.jml_dorong < 2) return;
       p.task_off();
       stage::hide(p.used);
       stage::show(p.reg.pisau_di_tangan);
       p.sound(sound::taken);
       if (p.reg.go_mas_zazi) {
         // The new name leads to the bunuh rule when he is used next. The object of this pass is
         // the knife, so that rule doesn't run yet.
         p.reg.go_mas_zazi->name = "bunuh";
         p.reg.go_mas_zazi->tag = tag::usable;
       }
     }},
    {By::now_named, "pisau_di_lantai",
     [](const Pass& p) {
       stage::hide(p.used);
       stage::show(p.reg.pisau_di_tangan);
       stage::preset(p.reg.pisau_di_tangan, 1);
       p.sound(sound::taken);
       p.reach(2);
       if (p.reg.pintu_kamar_zovuz) {
         // Sends the next use of this door to the dobrak_lagi rule, which starts door game 2.
         p.reg.pintu_kamar_zovuz->name = "dobrak_lagi";
         p.reg.pintu_kamar_zovuz->tag = tag::usable;
       }
       p.task(label::break_the_door);
     }},
    {By::now_named, "dobrak_lagi",
     [](const Pass& p) {
       stage::show(p.reg.cewek_SMP_celana_pendek);
       if (p.reg.cewek_SMP_celana_pendek) {
         if (auto* daughter = p.reg.cewek_SMP_celana_pendek->get<sc_gerakan_anak_SMP_celana_pendek>()) {
           daughter->zovuz_jongkok_nangis_di_kamar();
         }
       }
       button_mash_door(p, 2);
       if (p.settings.audio_ss_pintu1) p.settings.audio_ss_pintu1->stop();
       if (p.settings.audio_ss_pintu2) p.settings.audio_ss_pintu2->stop();
     }},
    {By::now_named, "bunuh",
     [](const Pass& p) {
       // The glitch image and its component are both optional here; without them the scene goes on
       // with no flash.
       if (p.reg.gambar_efek_glitch_singkat) {
         if (auto* glitch = p.reg.gambar_efek_glitch_singkat->get<sc_animasi_glitch_sendiri>())
           glitch->munculkan_glitch_singkat();
       }
       p.freeze();
       stage::show(p.reg.go_istrinya);
       p.untag();
       if (p.reg.Camera_UTAMA) {
         // Switches off only the Camera component and leaves its object in place; the cutscene
         // camera is shown a little further down.
         if (auto* camera = p.reg.Camera_UTAMA->get<Camera>()) camera->set_enabled(false);
       }
       stage::hide(p.reg.pisau_di_tangan);
       const auto& cameras = p.dialog.camera_buat_cutscene;
       // Index 9 is the tenth entry, so the list needs at least ten; with a shorter one no
       // cutscene camera is shown.
       if (cameras.size() > 9) stage::show(cameras[9]);
       if (p.wife()) p.run(p.wife()->proses_istri_tusuk());
     }},
    {By::now_named, "pelanggan_2",
     [](const Pass& p) {
       p.untag();
       p.freeze();
       p.set_id(53);
       p.open();
       p.clear();
     }},
    {By::now_named, "premanne_1",
     [](const Pass& p) {
       p.untag();
       p.freeze();
       p.set_id(392);
       p.open();
       p.clear();
     }},
    {By::now_named, "premanne_2",
     [](const Pass& p) {
       p.untag();
       p.freeze();
       p.set_id(393);
       p.open();
       p.clear();
     }},
    {By::tag, "dialog", [](const Pass& p) { p.talk(); }},
}};

}  // namespace

void sc_raycast::aksi_interactnya() {
  // Drops a use that arrives while the flag of the previous one is still set.
  if (sekali_aksi) return;
  used_object = scene().find(nama_interact);
  // Set before the rules run, so that an effect which leads back here returns at once instead of
  // starting a second pass.
  sekali_aksi = true;
  // The registry, hub, dialog and settings pointers are dereferenced without a test, so all four
  // have to exist before anything can be used.
  const InteractionPass pass{*this, *sc_Script_Utama, *sc_Skenario_Game, *sc_Isi_Dialog, *setting_Player, used_object};
  // No rule ends the loop, so one use can set off several: a front door tagged as a door meets its
  // name rule first and then, if the tag is still there, the door rule.
  for (const Rule& rule : rules) {
    if (holds(rule, pass)) rule.effect(pass);
  }
  call_later(0.5, [this] { invoke_sekali_aksi(); });
}
