// Named materials, one line each, in any file of the materials folder:
//
//   material tile_floor picture=house/tiles color=#e8e4dc
//   material bulb color=#fff4d0 glow=1
//   material curtain picture=house/curtain blend=alpha two_sided one_layer
//
// A picture is a name under the pictures folder; its colour multiplies the colour given here.

#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "common/model.h"
#include "engine/data/sheet.h"
#include "engine/model/model_files.h"

namespace engine {

namespace {

Material::Blend blend_of(const Line& line) {
  // A material that names no blend is opaque. An unknown one ends in fail(), which does not
  // return, so no value is needed after it.
  const std::string blend = line.text("blend", "opaque");
  if (blend == "opaque") return Material::Blend::opaque;
  if (blend == "cutout") return Material::Blend::cutout;
  if (blend == "alpha") return Material::Blend::alpha;
  if (blend == "additive") return Material::Blend::additive;
  line.fail(fmt::format("\"{}\" is no blend; there are opaque, cutout, alpha and additive", blend));
}

}  // namespace

// Checks for the picture before asking Assets for it, so that the error points to the line in the
// sheet that named it and not just to the pictures folder.
const Picture* picture_of(Assets& assets, const Line& line, const std::string& name) {
  if (!assets.has(fmt::format("pictures/{}.png", name))) line.fail(fmt::format("there is no picture {}", name));
  return assets.picture(name);
}

// Reads every material file at once, so a fault in any of them throws here, whichever material was
// wanted.
MaterialLibrary::MaterialLibrary(Assets& assets) {
  const std::filesystem::path folder = std::filesystem::path(assets.folder()) / "materials";
  // Without a materials folder the library is simply empty, and the lookups find nothing.
  if (!std::filesystem::exists(folder)) return;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".material") {
      // Kept relative to the data folder, because Assets::read() puts that folder in front again
      // and errors then show the short path.
      files.push_back(std::filesystem::relative(entry.path(), assets.folder()).generic_string());
    }
  }
  // The same order everywhere, so that the same fault is found first.
  std::ranges::sort(files);
  std::map<std::string, std::string, std::less<>> defined_at;
  for (const std::string& file : files) {
    for (const Line& line : parse_sheet(assets.read(file), file)) {
      if (line.keyword != "material") line.fail("a materials file holds only material lines");
      line.allow_keys("color picture blend glow");
      const std::string& name = line.word(0);
      // Word 0 is the name, so the flags begin at 1. A misspelt flag is refused here, since
      // has_word() below would just take it as absent.
      for (std::size_t i = 1; i < line.words.size(); ++i) {
        if (line.words[i] != "two_sided" && line.words[i] != "one_layer")
          line.fail(fmt::format("\"{}\" means nothing here", line.words[i]));
      }
      // Names are shared by all the files, so a second definition is an error even in another
      // file. emplace leaves the first entry in place, and the message can say where that one
      // stands.
      if (const auto [at, added] = defined_at.emplace(name, fmt::format("{}:{}", file, line.number)); !added) {
        line.fail(fmt::format("{} is already a material at {}", name, at->second));
      }
      Material& material = materials_[name];
      material.name = name;
      // White, because the colour multiplies the picture's: without one the picture shows
      // unchanged.
      material.color = line.color("color", Color(1));
      material.glow = line.real("glow", 0);
      material.blend = blend_of(line);
      material.two_sided = line.has_word("two_sided");
      material.one_layer = line.has_word("one_layer");
      if (line.has("picture")) material.texture = picture_of(assets, line, line.text("picture"));
    }
  }
}

// Gives null for an unknown name; find_material() turns that into an error, while person_presets()
// takes it as the end of its list.
const Material* MaterialLibrary::find(std::string_view name) const {
  const auto found = materials_.find(name);
  return found == materials_.end() ? nullptr : &found->second;
}

}  // namespace engine

// Returns a copy, so a caller can change its material without touching the library's.
Material find_material(Assets& assets, std::string_view name) {
  const Material* found = assets.shared<engine::MaterialLibrary>().find(name);
  if (!found) throw DataError(fmt::format("There is no material {} in the materials folder.", name));
  return *found;
}

// Collects the materials named with the person and a number counted from 0, the number being how
// many were found so far. It stops at the first gap: with guard_0, guard_1 and guard_3 the result
// holds two. A person with none gets an empty list, not an error.
std::vector<Material> person_presets(Assets& assets, std::string_view person) {
  const auto& library = assets.shared<engine::MaterialLibrary>();
  std::vector<Material> presets;
  while (const Material* found = library.find(fmt::format("{}_{}", person, presets.size()))) presets.push_back(*found);
  return presets;
}
