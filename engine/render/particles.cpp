#include <algorithm>
#include <functional>

#include "common/physics.h"
#include "common/rendering.h"

namespace {

void tell_hit(Object& receiver, Object& other) {
  // A copy: a component may add another on being told.
  const std::vector<Component*> components = receiver.components();
  for (Component* component : components) {
    if (component->live()) component->on_particle_hit(other);
  }
}

}  // namespace

float ParticleSystem::next_random() {
  // Its own sequence, so that particles never change the game's dice.
  if (random_state_ == 0) random_state_ = std::hash<std::string>()(object().name) | 1;
  random_state_ ^= random_state_ << 13;
  random_state_ ^= random_state_ >> 7;
  random_state_ ^= random_state_ << 17;
  return float(random_state_ >> 40) / float(1 << 24);
}

void ParticleSystem::emit(int count) {
  const Object& source = object();
  const float half_opening = glm::radians(spread / 2);
  for (int i = 0; i < count && particles_.size() < most_particles; ++i) {
    // Evenly over the cone's cap around the forward.
    const float around = next_random() * 6.2831853f;
    const float away = std::acos(1 - next_random() * (1 - std::cos(half_opening)));
    const Vec3 local(std::sin(away) * std::cos(around), std::sin(away) * std::sin(around), std::cos(away));
    const float life = lifetime * (lifetime_spread + (1 - lifetime_spread) * next_random());
    particles_.push_back({source.position(), source.rotation() * local * speed, 0, std::max(life, 1e-3f)});
  }
}

Color ParticleSystem::color_of(const Particle& particle) const {
  return glm::mix(start_color, end_color, std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f));
}

void ParticleSystem::on_motion() {
  const float seconds = frame_time();
  if (seconds <= 0) return;
  if (emitting) {
    owed_ += rate * seconds;
    const int due = int(owed_);
    owed_ -= float(due);
    emit(due);
  }
  struct Hit {
    Object* object;
  };
  std::vector<Hit> hits;
  std::erase_if(particles_, [&](Particle& particle) {
    particle.age += seconds;
    if (particle.age >= particle.lifetime) return true;
    particle.velocity.y -= gravity * seconds;
    const Vec3 step = particle.velocity * seconds;
    const float length = glm::length(step);
    if (collides && length > 0) {
      // From a little behind: a ray that starts on a surface's skin passes through it.
      constexpr float back = 0.02f;
      const Vec3 direction = step / length;
      if (const auto hit = cast_ray(scene(), particle.position - direction * back, direction, length + back,
                                    collision_layers, Triggers::ignore)) {
        hits.push_back({&hit->object()});
        return true;
      }
    }
    particle.position += step;
    return false;
  });
  // Told after the step, so that a component that reacts may change this system safely.
  for (const Hit& hit : hits) {
    tell_hit(object(), *hit.object);
    tell_hit(*hit.object, object());
  }
}
