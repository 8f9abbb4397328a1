#include "engine/scene/game.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

constexpr float longest_frame = 0.1f;

}  // namespace

Game::Game(Assets& assets, Builder builder, std::uint64_t seed)
    : random(seed), assets_(assets), builder_(std::move(builder)) {}

void Game::load(std::string_view scene_name) {
  // The name may belong to the scene that is about to go.
  std::string name(scene_name);
  const double time = scene_ ? scene_->time() : 0;
  scene_.reset();
#if defined(__GLIBC__)
  // The scene that went leaves its memory in the heap's free lists; hand it back before the next one is built.
  malloc_trim(0);
#endif
  device.wants_text = false;
  scene_ = std::make_unique<Scene>(std::move(name), Services{assets_, device, input, random, store}, time);
  ++loads_;
  builder_(*scene_);
  scene_->begin();
}

void Game::step(float seconds) {
  input.begin_frame();
  scene_->run_frame(std::min(seconds, longest_frame));
  if (!scene_->next_scene().empty()) load(scene_->next_scene());
}

}  // namespace engine
