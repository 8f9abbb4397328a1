/*
 * Runs the dialogue panel: it puts up a line, types it out character by character, then offers the
 * control that moves on. isi_dialognya takes speaker and text from sc_Isi_Dialog, masks the text
 * as the settings ask and hands it to ketik_per_kata. From there langkah_mesin_ketik advances the
 * typing, and its last step starts proses_kemunculan_button_next. The button or Space leads to
 * fungsi_button_next_dialog, which loads the next line or closes the panel and starts what
 * follows. ada_dialog and sekali_tekan_space are the shared gates for typing and key. Smaller
 * routines change the dialogue id and swap the task banner.
 */
#include <array>

#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"

namespace {

struct Speaker {
  // What the script's label contains, and the interface label shown for it (0: none).
  std::string_view contains;
  int label;
};

struct SpeakerGroup {
  // Groups with fewer than five speakers leave empty slots, which ketik_per_kata has to skip
  // because an empty string is found in any text.
  std::array<Speaker, 5> speakers;
  Color color;
};

constexpr Color rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Tested in order, each by substring. "Istri:" shows Didir's name, as "Didir:" does.
constexpr std::array speaker_groups{
    SpeakerGroup{{{{"Saya:", 112}, {"Zazi:", 113}, {"Saya dan istri:", 0}}}, rgb255(255, 255, 255)},
    SpeakerGroup{{{{"Istri:", 114}, {"Didir:", 114}}}, rgb255(255, 255, 0)},
    SpeakerGroup{{{{"Zovuz:", 116}}}, rgb255(255, 150, 210)},
    SpeakerGroup{
        {{{"Seseorang:", 117}, {"Pembawa berita:", 118}, {"Penelpon:", 119}, {"Bu Zuvi:", 120}, {"Pembeli:", 121}}},
        rgb255(0, 235, 255)},
    SpeakerGroup{{{{"Zuro:", 122}}}, rgb255(0, 235, 255)},
    SpeakerGroup{{{{"Renternir:", 123}}}, rgb255(215, 0, 0)},
    SpeakerGroup{{{{"Dokter ilegal:", 124}}}, rgb255(50, 185, 160)},
};

struct Mask {
  std::string_view word;
  std::string_view masked;
};

// Matching is case-sensitive, so each spelling needs its own row. A masked form is as long as its
// word.
constexpr std::array strong_words{
    Mask{"ANJING", "ANJ***"},
    Mask{"bangsat", "bangs**"},
    Mask{"tolol", "tol**"},
    Mask{"sialan", "sial**"},
    Mask{"BAJINGAN", "BAJING**"},
    Mask{"monyet", "mony**"},
    Mask{"Anjing", "Anj***"},
    Mask{"anjing", "anj***"},
    Mask{"Kampret", "Kamp***"},
    Mask{"BANGSAT", "BANGS**"},
    Mask{"Denger ya nyet!", "Denger ya nye*!"},
    Mask{"Bullshit", "Bullsh**"},
    Mask{"babi", "bab*"},
    Mask{"Bego", "Beg*"},
};

constexpr std::array gambling_words{Mask{"judi", "jud*"}, Mask{"pinjol", "pinjo*"}, Mask{"judol", "jud**"}};

template <std::size_t n>
std::string mask(std::string text, const std::array<Mask, n>& masks) {
  for (const Mask& m : masks) {
    // The search resumes behind the replacement: in "judi judi" the first hit at 0 becomes "jud*",
    // and the next search starts at 4 and finds 5.
    for (std::size_t at = text.find(m.word); at != std::string::npos; at = text.find(m.word, at + m.masked.size())) {
      text.replace(at, m.word.size(), m.masked);
    }
  }
  return text;
}

// How many code points a UTF-8 text holds.
int code_points(const std::string& text) {
  int count = 0;
  // UTF-8 continuation bytes have the top bits 10 and are not counted, so a two-byte letter such
  // as é adds 1.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::string sc_script_utama::dialog_filter(std::string textnya) { return mask(std::move(textnya), strong_words); }

std::string sc_script_utama::dialog_filter2(std::string textnya) { return mask(std::move(textnya), gambling_words); }

// Opens a dialogue from its first line. On a handheld it also stops the look speed, which
// fungsi_button_next_dialog gives back through balikin_kec_look at the end.
void sc_script_utama::munculkan_dialognya() {
  if (sc_Raycast) sc_Raycast->hilangkan_tombol_interak();
  sc_Isi_Dialog->dialog_ke = 0;
  Panel_dialog->show();
  isi_dialognya();
  if (sc_Raycast && sc_Raycast->crosshair) sc_Raycast->crosshair->hide();
  if (setting_Player->id_perangkat == device_mode::handheld) {
    hilangkan_semua_tombol_hp();
    if (characterControl) characterControl->lookSpeed = 0;
  }
}

// Reopens the panel at the current dialog_ke instead of the first line. sc_Raycast and its
// crosshair must exist here.
void sc_script_utama::munculkan_dialognya2() {
  sc_Raycast->hilangkan_tombol_interak();
  Panel_dialog->show();
  isi_dialognya();
  sc_Raycast->crosshair->hide();
}

void sc_script_utama::hilangkan_dialognya() {
  Text_nama_orang->set_text("");
  Text_dialognya->set_text("");
  Panel_dialog->hide();
  // With this off, langkah_mesin_ketik and langkah_spasi return at once, so a half-typed line
  // stops.
  ada_dialog = false;
}

void sc_script_utama::isi_dialognya() {
  // Blocks Space until proses_kemunculan_button_next shows the prompt, so a line cannot be skipped
  // while it is being typed.
  sekali_tekan_space = true;
  Button_next_dialog->hide();
  Text_next_dialog->object().hide();
  // Name and text are read straight after this, so they must be in place by the time start
  // returns.
  start(sc_Isi_Dialog->isi_dialog());
  // ketik_per_kata reads the speaker back from this widget, so the raw script label has to be set
  // before that call.
  Text_nama_orang->set_text(sc_Isi_Dialog->nama_orang);
  ada_dialog = true;

  std::string text = sc_Isi_Dialog->dialognya;
  const bool indonesian = store().get_int(stored::language) == language::indonesian;
  if (indonesian && store().get_int(stored::censor_strong_words) == 1) text = dialog_filter(text);
  if (indonesian && store().get_int(stored::censor_gambling_words) == 1) text = dialog_filter2(text);
  str_dialog_terfilter = text;
  ketik_per_kata(text, durasi_perkata);
}

// Finds the speaker's colour and translated name, then resets the typing state. All groups are
// tested without an early exit, so with several matches the last one decides.
void sc_script_utama::ketik_per_kata(std::string textnya, float durasi_perkatanya) {
  const std::string speaker = Text_nama_orang->text();
  for (const SpeakerGroup& group : speaker_groups) {
    bool matched = false;
    for (const Speaker& s : group.speakers) {
      if (s.contains.empty() || speaker.find(s.contains) == std::string::npos) continue;
      matched = true;
      // The call leaves the name in string_terjemahan_perintilan, which is read after the loop.
      // Label 0 skips it and sets just the colour.
      if (s.label != 0) sc_Isi_Dialog_Terjemahan_Lain->isi_terjemahan_perintilan(s.label);
    }
    if (matched) {
      Text_nama_orang->color = group.color;
      Text_dialognya->color = group.color;
    }
  }
  // An unknown label shows the name fetched last, normally the previous speaker's.
  Text_nama_orang->set_text(sc_Isi_Dialog_Terjemahan_Lain->string_terjemahan_perintilan);

  textToWrite = std::move(textnya);
  time_perkata = durasi_perkatanya;
  jumlah_kata = 0;
  Text_dialognya->set_text(textToWrite);
  Text_dialognya->reveal(0);
  // An empty line has nothing to type, and would otherwise wait for its Next control for ever.
  if (textToWrite.empty()) start(proses_kemunculan_button_next());
}

// Reveals at most one code point per call; at full length it starts the prompt once, and later
// calls return at the length check.
void sc_script_utama::langkah_mesin_ketik() {
  if (!ada_dialog) return;
  const int length = code_points(textToWrite);
  if (jumlah_kata >= length) return;
  timer -= frame_time();
  if (timer > 0) return;
  // Adding instead of assigning keeps the overshoot: with 0.05 per character, a timer at -0.006
  // goes to 0.044, so the average pace holds.
  timer += time_perkata;
  ++jumlah_kata;
  Text_dialognya->reveal(jumlah_kata);
  if (jumlah_kata == length) start(proses_kemunculan_button_next());
}

Routine sc_script_utama::proses_kemunculan_button_next() {
  co_await wait(durasi_muncul_tombol_next);
  // The line closes by itself here, without fungsi_button_next_dialog, so no following scenario
  // step is started.
  if (hilangkan_tombol_next_dialog) {
    hilangkan_dialognya();
    co_return;
  }
  if (setting_Player->id_perangkat != device_mode::handheld) {
    Text_next_dialog->object().show();
    Button_next_dialog->hide();
    // Space is released here and not in the handheld branch, where the button is the way on.
    sekali_tekan_space = false;
  } else {
    Button_next_dialog->show();
    Text_next_dialog->object().hide();
  }
}

void sc_script_utama::langkah_spasi() {
  if (!input().pressed(Key::space) || !ada_dialog || sekali_tekan_space) return;
  sekali_tekan_space = true;
  fungsi_button_next_dialog();
}

void sc_script_utama::fungsi_button_next_dialog() {
  Text_nama_orang->set_text("");
  Text_dialognya->set_text("");
  if (sc_Isi_Dialog->akhir_dialog) {
    hilangkan_dialognya();
    // Look and movement come back unless the phone panel is open.
    if (!Panel_handphone->active() && sc_Raycast) {
      if (setting_Player->id_perangkat == device_mode::desktop) {
        sc_Raycast->bisa_gerakan_player(movement::look_only);
      } else if (setting_Player->id_perangkat == device_mode::handheld) {
        if (setting_Player->TouchScreen) setting_Player->TouchScreen->set_local_scale(1);
        if (characterControl) characterControl->balikin_kec_look();
        setting_Player->beri_lihat_kembali();
      }
    }
    if (sc_Raycast) sc_Raycast->hilangkan_kena_tag();
    // Runs after the panel is closed, so a dialogue opened by this step is not shut again.
    // dialog_berulang still has its old value during the call.
    munculkan_skenario_setelah_dialog();
    sc_Isi_Dialog->dialog_berulang = false;
  } else {
    ++sc_Isi_Dialog->dialog_ke;
    isi_dialognya();
  }
  if (audio_ss_suara_efek_singkat) audio_ss_suara_efek_singkat->play_once(suara_klik);
  if (id_perangkat == device_mode::handheld) {
    Button_next_dialog->hide();
  } else {
    Text_next_dialog->object().hide();
  }
}

Routine sc_script_utama::proses_jeda_ganti_id_dialog(int id) {
  co_await wait(0.25);
  sc_Isi_Dialog->id_dialog = id;
}

// Merges starts that come close together. With starts at 0 and 0.3 s, the first raises the id at
// 0.5 s and sets the flag; the second wakes at 0.8 s, finds it set and adds nothing.
Routine sc_script_utama::proses_penambahan_id_dialog() {
  co_await wait(0.5);
  if (!sekali_penambahan_id_dialog) {
    ++sc_Isi_Dialog->id_dialog;
    sekali_penambahan_id_dialog = true;
  }
  co_await wait(0.5);
  sekali_penambahan_id_dialog = false;
}

void sc_script_utama::ganti_tasknya(int id, std::string text) {
  if (id == task_banner::hidden) {
    // The count tells a waiting proses_ganti_task that the banner was hidden meanwhile, so its
    // text does not pop up afterwards.
    ++banner_hides;
    anim_cc_bagian_task->set_aksi(shown::hidden);
    return;
  }
  start(proses_ganti_task(std::move(text)));
}

// Takes the text by value, so the routine still owns it after the wait, when the caller's string
// may be gone.
Routine sc_script_utama::proses_ganti_task(std::string text) {
  anim_cc_bagian_task->set_aksi(shown::hidden);
  const int hides = banner_hides;
  co_await wait(1.5);
  if (hides != banner_hides) co_return;
  Text_tasknya->set_text(text);
  anim_cc_bagian_task->set_aksi(shown::in);
}
