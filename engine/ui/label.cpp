/*
 * Keeps a label's text and how many code points of it show, where -1 shows the whole text.
 */
#include "common/ui.h"
#include "engine/ui/text.h"

void Label::set_text(std::string text) {
  text_ = std::move(text);
  revealed_ = -1;
}

void Label::reveal(int code_points) { revealed_ = std::max(code_points, 0); }

std::string Label::shown_text() const { return std::string(engine::first_code_points(text_, revealed_)); }
