#include <gtest/gtest.h>

#include "common/ui.h"

namespace {

constexpr float size = 26;

float width_of(const std::string& text) { return measure_text(text, 0, size).size.x; }

}  // namespace

TEST(TextMeasure, CountsRowsAsTheyWrap) {
  struct Case {
    std::string text;
    float width;
    int rows;
  };
  const std::string sentence = "one two three one two three one two three";
  for (const auto& [text, width, rows] : {
           Case{"", 0, 0},
           Case{"", 300, 0},
           Case{"Hello", 0, 1},
           Case{"Hello", 300, 1},
           Case{"first\nsecond\nthird", 0, 3},
           Case{"first\n\nthird", 1000, 3},
           Case{sentence, 0, 1},
           Case{sentence, width_of(sentence) + 1, 1},
           Case{sentence, width_of("one two three") + 1, 3},
           Case{sentence, width_of("one two three one two three") + 1, 2},
           // A word longer than the row breaks inside itself rather than running out of it.
           Case{"Pemberitahuan", width_of("Pembe") + 1, 3},
           // Chinese breaks between any two characters.
           Case{"我们今天晚上一起去看电影", width_of("我们今") + 1, 4},
       }) {
    EXPECT_EQ(measure_text(text, width, size).rows, rows) << text << " at " << width;
  }
}

TEST(TextMeasure, ThaiBreaksBetweenWordsThoughItHasNoSpaces) {
  const std::string first = "สวัสดี";
  const std::string second = "ครับ";
  const float whole = width_of(first + second);
  const TextMeasure wrapped = measure_text(first + second, whole - 1, size);
  EXPECT_EQ(wrapped.rows, 2);
  // Broken anywhere but between the two words, the first row would have taken more of the width.
  EXPECT_NEAR(wrapped.size.x, std::max(width_of(first), width_of(second)), 0.5f);
}

TEST(TextMeasure, ThaiRowsAreTallerAndBoldIsWider) {
  const float latin = measure_text("Hello", 0, size).size.y;
  EXPECT_GT(measure_text("สวัสดี", 0, size).size.y, latin * 1.2f);
  EXPECT_GT(measure_text("Hello world", 0, size, true).size.x, measure_text("Hello world", 0, size).size.x);
  EXPECT_NEAR(measure_text("Hello", 0, 2 * size).size.y, 2 * latin, 1);
}

TEST(TextMeasure, MarkupAndBracesAreOnlyText) {
  // Were the tags read as markup, the text would be as wide as its one letter.
  EXPECT_GT(width_of("<b>a</b>"), 4 * width_of("a"));
  EXPECT_GT(width_of("&amp;"), 3 * width_of("&"));
  EXPECT_EQ(measure_text("{0} <i>\t&lt;", 0, size).rows, 1);
  // Broken bytes and NULs are drawn as something rather than ending the text.
  EXPECT_GT(width_of(std::string("ab\0cd\xff", 6)), width_of("abcd"));
}

TEST(MissingGlyphs, FindsOnlyWhatNoGameFontDraws) {
  struct Case {
    std::string text;
    std::string missing;
  };
  for (const auto& [text, missing] : {
           Case{"Kamu yakin? Rp 1.250.000, “Zovuz”", ""},
           Case{"Are you sure… — 100%", ""},
           Case{"Você não vai à loja? Ação!", ""},
           Case{"Ты уверен? Ёлка, щёки", ""},
           Case{"你确定吗？“好的”，我们走。", ""},
           Case{"คุณแน่ใจหรือไม่ น้ำ ผู้หญิง", ""},
           Case{"Bạn có chắc không? Người đẹp ở đâu, Đức?", ""},
           Case{"line\nbreak\ttab\r\n", ""},
           // An emoji and a Devanagari letter, each reported once, in order.
           Case{"a🎲bक🎲c", "🎲क"},
       }) {
    EXPECT_EQ(missing_glyphs(text), missing) << text;
  }
}

TEST(Label, RevealsWholeCodePointsUntilItsTextIsSetAgain) {
  struct Case {
    std::string text;
    int revealed;
    std::string shown;
  };
  for (const auto& [text, revealed, shown] : {
           Case{"สวัสดี", 3, "สวั"},
           Case{"Привет", 1, "П"},
           Case{"你好", 0, ""},
           Case{"Hi", 5, "Hi"},
           Case{"Hi", -2, ""},
       }) {
    Label label;
    label.set_text(text);
    EXPECT_EQ(label.shown_text(), text);
    label.reveal(revealed);
    EXPECT_EQ(label.shown_text(), shown) << text << " " << revealed;
    label.set_text(text);
    EXPECT_EQ(label.shown_text(), text);
  }
}
