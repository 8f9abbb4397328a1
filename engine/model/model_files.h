#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/assets.h"
#include "common/rendering.h"
#include "engine/data/sheet.h"
#include "engine/model/mesh.h"

namespace engine {

// Every material of the materials folder, read once. A name given twice fails with both places.
class MaterialLibrary {
 public:
  explicit MaterialLibrary(Assets& assets);

  // Null when there is none of that name.
  const Material* find(std::string_view name) const;

 private:
  std::map<std::string, Material, std::less<>> materials_;
};

// The picture of that name, or a failure at `line` when it was never baked.
const Picture* picture_of(Assets& assets, const Line& line, const std::string& name);

// One model file, read once, with the meshes of its objects made on first use.
struct ModelFile {
  // The material and picture that one slot of an object's mesh was made for.
  struct Slot {
    std::string material;
    std::string picture;
    // Where they were first named, for a failure.
    const Line* line;
  };
  struct ObjectMesh {
    std::shared_ptr<const Mesh> mesh;
    std::vector<Slot> slots;
  };

  std::string path;
  std::vector<Line> lines;
  std::map<const Line*, ObjectMesh> meshes;
};

}  // namespace engine
