// The continue road of the main menu: the what-if starts that the endings reached unlock, and the checkpoint list.

#include "common/animation.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "frontend/database.h"
#include "frontend/sc_main_menu.h"

namespace {

// The id that makes proses_continue_what_if() take its scene from the stored scenario; the other
// ids lead to the house.
constexpr int checkpoint_mode = 5;

struct WhatIf {
  // Unlocked when the ending digits hold any of these.
  std::string_view endings;
  // The id given to label() once the start is unlocked; until then the button shows
  // locked_caption.
  int caption;
};

// Position i here belongs to position i of Text_tombol_what_if, tombol_what_if and
// sp_img_bg_tombol_what_if, so the orders must stay in step. Stored digits "512" unlock the first
// three entries but not the fourth, which needs a 3 or a 4.
constexpr std::array<WhatIf, 4> what_ifs{
    WhatIf{"1", 95},
    WhatIf{"2", 96},
    WhatIf{"345", 97},
    WhatIf{"34", 98},
};

namespace label_id {
constexpr int back = 7, other_checkpoint = 99, what_if = 111;
}  // namespace label_id

constexpr std::string_view locked_caption = "XXXXXXXXX";

// Indexed by the stored language number, so the order must be that of the captions in
// checkpoints().
constexpr std::array<const char*, 7> list_captions{
    "Pilih cekpoint jika terjadi \"bug\"",
    "Choose checkpoint if a \"bug\" occurs",
    "Escolha o checkpoint se ocorrer um \"bug\"",
    "Выберите контрольную точку, если произошел \"bug\"",
    "如果发生“bug”请选择检查点",
    "เลือกจุดตรวจสอบหากเกิด \"bug\"",
    "Chọn điểm kiểm tra nếu xảy ra \"bug\"",
};

// Looks for single characters, not for the whole of `wanted`: "25" holds one of "345" because of
// its 5. An empty `digits` holds none.
bool holds_any(std::string_view digits, std::string_view wanted) {
  return digits.find_first_of(wanted) != std::string_view::npos;
}

}  // namespace

// The dropdown is filled in this order and its index is used to look up the entry, so a position
// is not a scenario number: index 6 is scenario 7, and index 17 is scenario 12. The list is built
// on the first call and lives until the program ends, so references into it stay good.
const std::vector<Checkpoint>& checkpoints() {
  static const std::vector<Checkpoint> list{
      {0, {"Awal", "Start", "Início", "Начало", "开始", "เริ่มต้น", "Bắt đầu"}},
      {1,
       {"Sudah bermain judi 6 hari", "Gambling for 6 days", "Jogando há 6 dias", "Играл в азартные игры 6 дней",
        "赌博6天了", "เล่นการพนันมา 6 วัน", "Đã cờ bạc 6 ngày"}},
      {2,
       {"Gajian masuk", "Payday arrived", "Pagamento recebido", "Зарплата пришла", "工资到账", "เงินเดือนเข้าแล้ว",
        "Đến ngày lãnh lương"}},
      {3,
       {"Mau pinjol 1", "Want online loan 1", "Quer empréstimo online 1", "Хочу онлайн-займ 1", "想办网贷1",
        "ต้องการกู้เงินออนไลน์ 1", "Muốn vay online 1"}},
      {4,
       {"Setelah bayar kontrakan", "After paying rent", "Após pagar o aluguel", "После оплаты аренды", "交完房租后",
        "หลังจ่ายค่าเช่า", "Sau khi trả tiền thuê nhà"}},
      {5,
       {"Ditagih cicilan motor", "Motorcycle installment collected", "Prestação da moto cobrada",
        "Мотоцикл взят в рассрочку", "摩托车分期被催", "ผ่อนมอเตอร์ไซค์ถูกทวง", "Bị đòi nợ góp xe máy"}},
      {7,
       {"Pipis di kamar mandi", "Peeing in the bathroom", "Fazendo xixi no banheiro", "Писать в ванной", "在浴室小便",
        "ปัสสาวะในห้องน้ำ", "Đi tiểu trong nhà tắm"}},
      {8,
       {"Marah ke istri", "Angry at wife", "Irritado com a esposa", "Злой на жену", "对妻子发火", "โมโหภรรยา",
        "Nổi giận với vợ"}},
      {9,
       {"Istri menangis di kamar", "Wife crying in the room", "Esposa chorando no quarto", "Жена плачет в комнате",
        "妻子在房间哭泣", "ภรรยาร้องไห้ในห้อง", "Vợ khóc trong phòng"}},
      {10,
       {"Zazi pulang di rumah gelap", "Zazi comes home to a dark house", "Zazi chega em casa escura",
        "Зази приходит в темный дом", "扎齐回到黑暗的家", "ซาซีกลับบ้านมืดๆ", "Zazi về nhà tối tăm"}},
      {11,
       {"Zazi ditinggal istri beberapa hari", "Zazi's wife left for several days",
        "Esposa de Zazi foi embora por vários dias", "Жена Зази ушла на несколько дней", "扎齐的妻子离开了几天",
        "ภรรยาของซาซีหายไปหลายวัน", "Vợ Zazi bỏ đi vài ngày"}},
      {13,
       {"Didir memilih bertahan", "Didir chose to stay", "Didir escolheu ficar", "Дидир решила остаться",
        "迪迪尔选择留下", "ดีดีร์เลือกที่จะอยู่ต่อ", "Didir chọn ở lại"}},
      {14,
       {"Zazi kehabisan uang", "Zazi ran out of money", "Zazi ficou sem dinheiro", "У Зази закончились деньги",
        "扎齐没钱了", "ซาซีเงินหมด", "Zazi hết tiền"}},
      {15,
       {"Didir terpuruk", "Didir devastated", "Didir devastada", "Дидир опустошена", "迪迪尔崩溃了", "ดีดีร์เสียใจมาก",
        "Didir suy sụp"}},
      {71,
       {"Adegan kejar-kejaran", "Chase Scene", "Cena de Perseguição", "Сцена погони", "追逐场景", "ฉากไล่ล่า",
        "Cảnh rượt đuổi"}},
      {72,
       {"Adegan kejar-kejaran 2", "Chase Scene 2", "Cena de Perseguição 2", "Сцена погони 2", "追逐场景 2", "ฉากไล่ล่า 2",
        "Cảnh rượt đuổi 2"}},
      {73,
       {"Adegan tanda tangan", "Autograph Scene", "Cena de Autógrafo", "Сцена автографа", "签名场景", "ฉากแจกลายเซ็น",
        "Cảnh ký tặng"}},
      {12,
       {"Adegan obat", "Taking Medicine Scene", "Cena de Tomar Remédio", "Сцена приема лекарств", "服药场景",
        "ฉากทานยา", "Cảnh uống thuốc"}},
      {16, {"Hari -1", "Day -1", "Dia -1", "День -1", "第-1天", "วันที่ -1", "Ngày -1"}},
  };
  return list;
}

// Five scenarios have a scene of their own, the same in the demo and the full game. Any other
// number, even one that checkpoints() does not list, starts in the house that fits the build.
std::string_view checkpoint_scene(int scenario, bool demo) {
  switch (scenario) {
    case 10: return scene_name::night;
    case 71: return scene_name::chase;
    case 72: return scene_name::run_ending;
    case 73: return scene_name::signature;
    case 12: return scene_name::dying_night;
    default: return demo ? scene_name::demo_house : scene_name::house;
  }
}

// Fills in endings 1 and 2 for a player who has reached any of 3 to 6: a stored "4" becomes "412",
// and "24" becomes "241". Digits already present are passed over, so a second run changes nothing.
// The result goes back to the store because the continue panel reads its digits from there.
void sc_main_menu::lengkapi_ending_yg_didapat() {
  str_ending_yg_didapat = store().get_string(stored::endings_reached);
  if (!holds_any(str_ending_yg_didapat, "3456")) return;
  for (const char* digit : {"1", "2"}) {
    if (str_ending_yg_didapat.find(digit) != std::string::npos) continue;
    str_ending_yg_didapat += digit;
    store().set_string(stored::endings_reached, str_ending_yg_didapat);
  }
}

// Opens the continue panel in two passes: all four what-if buttons are first locked, then those
// whose endings were reached are opened again. The first pass clears whatever an earlier visit or
// another language left on the buttons.
void sc_main_menu::fungsi_tombol_try_another_ending() {
  if (Text_bagaimana_jika) Text_bagaimana_jika->set_text(label(label_id::what_if));
  if (Text_tombol_back_whatif) Text_tombol_back_whatif->set_text(label(label_id::back));
  for (std::size_t i = 0; i < what_ifs.size(); ++i) {
    if (Text_tombol_what_if[i]) Text_tombol_what_if[i]->set_text(std::string(locked_caption));
    Object* button = tombol_what_if[i];
    if (!button) continue;
    // The picture to swap sits on the button's second child, so a button with fewer children keeps
    // its look but is still locked.
    if (button->children().size() > 1) {
      if (Image* picture = button->children()[1]->get<Image>()) picture->texture = sp_img_not_yet;
    }
    if (Button* b = button->get<Button>()) b->interactable = false;
  }
  if (Text_tombol_what_if_5) Text_tombol_what_if_5->set_text(label(label_id::other_checkpoint));

  click();
  show_cursor();
  for (Object* panel : {panel_tombol_utama_main_menu, panel_tombol_pilih_bahasa, panel_tombol_pilihan_support_me}) {
    if (panel) panel->hide();
  }
  if (panel_tombol_pilihan_continue) panel_tombol_pilihan_continue->show();

  // Read afresh, so the digits that lengkapi_ending_yg_didapat() added count as well.
  const std::string digits = store().get_string(stored::endings_reached);
  for (std::size_t i = 0; i < what_ifs.size(); ++i) {
    if (!holds_any(digits, what_ifs[i].endings)) continue;
    if (Text_tombol_what_if[i]) Text_tombol_what_if[i]->set_text(label(what_ifs[i].caption));
    Object* button = tombol_what_if[i];
    if (!button) continue;
    if (button->children().size() > 1) {
      if (Image* picture = button->children()[1]->get<Image>()) picture->texture = sp_img_bg_tombol_what_if[i];
    }
    if (Button* b = button->get<Button>()) b->interactable = true;
  }
}

// Prepares the store for the chosen start and then begins the fade. The checkpoint road comes
// through here too, with checkpoint_mode as its id.
void sc_main_menu::fungsi_tombol_continue_what_if(int id) {
  click();
  Store& keys = store();
  // Start 1 takes the gifts already given out of a new game's savings: gifts of 500,000 and
  // 250,000 leave 2,250,000. It also drops the site account. Other starts keep the stored savings.
  if (id == 1) {
    keys.set_int(stored::savings,
                 starting_savings - keys.get_int(stored::gift_to_wife) - keys.get_int(stored::gift_to_daughter));
    keys.set_string(stored::site_username, "");
    keys.set_string(stored::site_password, "");
  }
  // A start chosen here is never the rescue retry that a failed rescue left behind.
  keys.set_int(stored::failed_rescue, 0);
  keys.set_int(stored::continue_mode, id);
  start(proses_continue_what_if(id));
}

// Fades the music and the screen together and changes the scene only after two seconds, so that
// the cut happens behind the black panel.
Routine sc_main_menu::proses_continue_what_if(int id) {
  start_fade_out();
  if (Panel_hitam) Panel_hitam->show();
  if (anim_cc_panel_hitam) anim_cc_panel_hitam->set_aksi(fade_to_black);
  co_await wait(2);
  if (id != checkpoint_mode) {
    scene().load(is_demo() ? scene_name::demo_house : scene_name::house);
  } else {
    // The scenario must be in the store by now; fungsi_tombol_proses_cekpoint_bug() writes it
    // before it starts this road.
    scene().load(checkpoint_scene(store().get_int(stored::scenario), is_demo()));
  }
}

// Rebuilds the checkpoint dropdown in the stored language. fungsi_tombol_back() calls it, and so a
// change of language reaches it after the new language is stored.
void sc_main_menu::isi_dropdown_reset_skenario() {
  const int language = store().get_int(stored::language);
  // The number indexes the caption arrays below, so one outside the known languages must stop
  // here.
  if (language < 0 || language >= language::count) return;
  if (Dropdown_reset_skenario) {
    Dropdown_reset_skenario->options.clear();
    for (const Checkpoint& checkpoint : checkpoints()) {
      Dropdown_reset_skenario->options.emplace_back(checkpoint.captions[std::size_t(language)]);
    }
    // Shows the chosen option's caption in the new language.
    const int chosen = Dropdown_reset_skenario->value();
    if (Label* shown = Dropdown_reset_skenario->caption;
        shown && chosen >= 0 && std::size_t(chosen) < Dropdown_reset_skenario->options.size()) {
      shown->set_text(Dropdown_reset_skenario->options[std::size_t(chosen)]);
    }
  }
  if (Text_skenario_cekpoint_bug) Text_skenario_cekpoint_bug->set_text(list_captions[std::size_t(language)]);
}

void sc_main_menu::fungsi_tombol_cekpoint(bool open) {
  click();
  if (panel_cekpoint) panel_cekpoint->set_active(open);
}

// Remembers the scenario behind the dropdown's current position. The confirm button uses
// id_rubah_id_skenario and not the dropdown, so this has to run when the choice changes; an index
// outside the list leaves the earlier choice standing.
void sc_main_menu::ubah_dropdown_reset_skenario() {
  if (!Dropdown_reset_skenario) return;
  const int index = Dropdown_reset_skenario->value();
  if (index >= 0 && std::size_t(index) < checkpoints().size()) {
    id_rubah_id_skenario = checkpoints()[std::size_t(index)].scenario;
  }
}

// Confirms the remembered checkpoint. The scenario is stored first, because the routine started at
// the end picks its scene from the store.
void sc_main_menu::fungsi_tombol_proses_cekpoint_bug() {
  store().set_int(stored::scenario, id_rubah_id_skenario);
  // The start of the story begins with the savings of a new game, or a player left with too little to top up would
  // be stuck.
  if (id_rubah_id_skenario == 0) store().set_int(stored::savings, starting_savings);
  fungsi_tombol_continue_what_if(checkpoint_mode);
}
