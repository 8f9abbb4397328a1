/*
 * Finds pictures, sounds and texts in the data folder and keeps loaded objects by type and name.
 * Pictures and clips go through shared() with a function that makes the object, while texts are
 * read anew at each call. A missing file ends in a DataError that names it and the folder.
 */
#include "common/assets.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <typeindex>

#include "common/audio.h"
#include "common/texture.h"
#include "engine/data/files.h"
#include "engine/data/wave.h"

// A shared_ptr<void> still destroys its object as the type it was made with, so one map can hold
// every type. The same name under two types makes two entries.
struct Assets::Cache {
  std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> by_type;
};

Assets::Assets(std::string folder) : folder_(std::move(folder)), cache_(std::make_unique<Cache>()) {}

// Defined here because the unique_ptr needs the complete Cache to destroy it.
Assets::~Assets() = default;

void* Assets::find(const std::type_info& type, std::string_view key) const {
  // Asking for a type not seen before adds an empty map for it, even though the method is const.
  const auto& kept = cache_->by_type[type];
  const auto found = kept.find(key);
  return found == kept.end() ? nullptr : found->second.get();
}

void* Assets::keep(const std::type_info& type, std::string_view key, std::shared_ptr<void> value) {
  // emplace does not replace: if the key is already there, the new value is dropped and the kept
  // one returned, so pointers handed out earlier stay good.
  return cache_->by_type[type].emplace(key, std::move(value)).first->second.get();
}

const Picture* Assets::picture(std::string_view name) {
  return &shared<Picture>(name, [&] {
    if (!has(fmt::format("pictures/{}.png", name))) {
      throw DataError(fmt::format("There is no picture {0} in {1}/pictures: it is baked from assets/pictures/{0}.svg.",
                                  name, folder_));
    }
    return Picture(fmt::format("{}/pictures/{}.png", folder_, name));
  });
}

const Clip* Assets::clip(std::string_view name) {
  return &shared<Clip>(name, [&] {
    if (!has(fmt::format("sounds/{}.wav", name))) {
      throw DataError(
          fmt::format("There is no sound {0} in {1}/sounds: it is baked from assets/sounds/{0}.sound.", name, folder_));
    }
    const std::string path = fmt::format("{}/sounds/{}.wav", folder_, name);
    // Only the header is read here, for the length; Speakers loads the samples from the path when
    // the clip is first heard.
    return Clip{std::string(name), path, engine::wave_seconds(path)};
  });
}

std::string Assets::text_file(std::string_view file_name) const { return read(fmt::format("text/{}", file_name)); }

std::string Assets::read(std::string_view path) const {
  std::optional<std::string> bytes = engine::read_file(fmt::format("{}/{}", folder_, path));
  if (!bytes) throw DataError(fmt::format("The data file {} is missing from {}.", path, folder_));
  return std::move(*bytes);
}

bool Assets::has(std::string_view path) const { return std::filesystem::exists(fmt::format("{}/{}", folder_, path)); }
