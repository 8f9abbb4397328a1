#pragma once

#include <functional>
#include <string>

#include "common/assets.h"
#include "common/texture.h"

namespace preview {

// What the data holds under a name: a model ("props/chair"), a pose of one ("props/door@3", its animator's "aksi"),
// or a picture ("props/wood").
enum class Kind { model, pose, picture, unknown };
Kind kind_of(const Assets& assets, const std::string& name);

// Every name that --all draws, with its kind: each model, each state of each model's own animation, each picture.
std::vector<std::pair<std::string, Kind>> everything(const Assets& assets);

// Four views in one picture: from the front, from the right, from behind and from above at three quarters. A picture
// is shown on a card, from its front, turned either way and from above. Throws a DataError for a faulty file.
Pixels draw(Assets& assets, const std::string& name, Kind kind);

}  // namespace preview
