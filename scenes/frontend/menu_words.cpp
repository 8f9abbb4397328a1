/*
 * Holds the menu's translated captions and the code that puts words on labels. MenuWords compares
 * the stored language index with the one last written and refills its labels only on a change. The
 * checkpoint list is built once over a dropdown, which keeps the choice itself: a pressed row sets
 * its value, and CheckpointRows reads options and value back on every frame.
 */
#include "scenes/frontend/menu_words.h"

#include "common/store.h"
#include "common/stored_keys.h"
#include "frontend/sc_main_menu.h"

namespace menu_words {

// A word's position is the language index that MenuWords::on_frame uses, so each table keeps the
// same order: 0 is Indonesian, 1 English, 6 Vietnamese.
const Words delete_save{"Hapus data", "Delete save", "Apagar dados", "Удалить сохранение",
                        "删除存档",   "ลบข้อมูลเซฟ",   "Xóa dữ liệu"};
const Words delete_question{
    "Hapus semua progres? Ending yang sudah didapat juga akan hilang.",
    "Delete all progress? The endings you have reached will be lost too.",
    "Apagar todo o progresso? Os finais que você alcançou também serão perdidos.",
    "Удалить весь прогресс? Полученные концовки тоже пропадут.",
    "删除全部进度？已经获得的结局也会消失。",
    "ลบความคืบหน้าทั้งหมดไหม? ตอนจบที่ได้มาแล้วจะหายไปด้วย",
    "Xóa toàn bộ tiến trình? Các kết thúc bạn đã đạt được cũng sẽ mất.",
};
const Words delete_{"Hapus", "Delete", "Apagar", "Удалить", "删除", "ลบ", "Xóa"};
const Words cancel{"Batal", "Cancel", "Cancelar", "Отмена", "取消", "ยกเลิก", "Hủy"};
const Words back{"Kembali", "Back", "Voltar", "Назад", "返回", "กลับ", "Quay lại"};
const Words tip_1{"Kirim tip", "Send a tip", "Enviar uma gorjeta", "Отправить чаевые",
                  "打赏",      "ส่งทิป",       "Gửi tiền ủng hộ"};
const Words tip_2{"Kirim tip (2)", "Send a tip (2)", "Enviar uma gorjeta (2)", "Отправить чаевые (2)",
                  "打赏（2）",     "ส่งทิป (2)",       "Gửi tiền ủng hộ (2)"};
const Words game_page{"Halaman game ini", "This game's page", "Página deste jogo", "Страница игры",
                      "本游戏主页",       "หน้าของเกมนี้",       "Trang của game này"};
const Words app_store{"Beri nilai di toko aplikasi",    "Rate it in the app store", "Avaliar na loja de apps",
                      "Оценить в магазине приложений",  "在应用商店评分",           "ให้คะแนนในร้านแอป",
                      "Đánh giá trên cửa hàng ứng dụng"};
const Words videos{"Kanal video", "Video channel", "Canal de vídeos", "Видеоканал",
                   "视频频道",    "ช่องวิดีโอ",       "Kênh video"};
const Words rate{
    "Suka demonya? Beri nilai untuk game ini, ya!",
    "Enjoying the demo? Please rate the game!",
    "Está gostando da demo? Avalie o jogo!",
    "Нравится демо? Оцените игру!",
    "喜欢这个试玩版吗？请给游戏评分！",
    "ชอบเดโมไหม? ช่วยให้คะแนนเกมนี้หน่อยนะ!",
    "Bạn thích bản demo chứ? Hãy đánh giá trò chơi nhé!",
};
const Words later{"Nanti", "Later", "Depois", "Позже", "稍后", "ไว้ทีหลัง", "Để sau"};

}  // namespace menu_words

// A label added after the first write stays unwritten until the language changes, so labels belong
// in before the first frame.
void MenuWords::on_frame() {
  const int language = store().get_int(stored::language);
  // An index out of range leaves the captions as they were. The array access below is unchecked,
  // so language::count must not exceed the seven entries.
  if (language == shown_language_ || language < 0 || language >= language::count) return;
  shown_language_ = language;
  for (const Caption& caption : captions_) caption.label->set_text((*caption.words)[std::size_t(language)]);
}

namespace {

constexpr float row_height = 88;
constexpr Color chosen_colour = rgb(0x6b5a2a);

// Keeps the rows' captions on the dropdown's options and marks the chosen one.
class CheckpointRows : public Component {
 public:
  Dropdown* dropdown = nullptr;
  // rows[i] and captions[i] belong to one button. The loop is bounded by rows alone, so captions
  // must be as long.
  std::vector<story_ui::ButtonLook*> rows;
  std::vector<Label*> captions;

 protected:
  void on_frame() override {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // A row beyond the last option keeps its caption, and an unchanged text is not set again.
      if (i < dropdown->options.size() && captions[i]->text() != dropdown->options[i]) {
        captions[i]->set_text(dropdown->options[i]);
      }
      // Reading the value back each frame lets a choice made outside the list move the mark too.
      rows[i]->rest = int(i) == dropdown->value() ? chosen_colour : story_ui::button_colour;
    }
  }
};

}  // namespace

// The rows and their callbacks refer to the dropdown without owning it, so it must outlive them.
void add_checkpoint_rows(Object& parent, Dropdown& dropdown, const story_ui::Place& place) {
  using namespace story_ui;
  Object& list = box(parent, "daftar_cekpoint", place);
  list.get<Rect>()->clips = true;
  ScrollView& scroll = list.add<ScrollView>();
  image(list, "bg", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x000000, 0.4f), false);
  Object& content = box(list, "content", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}});
  Stack& stack = content.add<Stack>();
  stack.spacing = 6;
  stack.padding = {8, 8, 8, 8};
  scroll.content = &content;
  auto& rows = list.add<CheckpointRows>();
  rows.dropdown = &dropdown;
  for (int i = 0; i < int(checkpoints().size()); ++i) {
    Label& caption = button(
        content, "cekpoint_" + std::to_string(i),
        {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, row_height}, .pivot = {0.5f, 1}},
        [&dropdown, i] { dropdown.set_value(i); }, 24);
    // The button call hands back its caption, and the look sits on the caption's parent.
    rows.rows.push_back(caption.object().parent()->get<ButtonLook>());
    rows.captions.push_back(&caption);
  }
}
