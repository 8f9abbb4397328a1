/*
 * Runs particle systems in a HeadlessGame and checks their hits, their fading and their standstill
 * at time scale zero. Each test builds its scene in a lambda, loads it, and only then looks
 * objects up and lets game time pass. In the collision test a HitLog on either side gathers the
 * names handed to on_particle_hit, so that the two can be compared.
 */
#include <gtest/gtest.h>

#include "common/physics.h"
#include "common/rendering.h"
#include "tools/harness/headless_game.h"

namespace {

class HitLog : public Component {
 public:
  std::vector<std::string> hits;
  void on_particle_hit(Object& other) override { hits.push_back(other.name); }
};

struct Range {
  bool collides;
  float gravity;
};

// An emitter at the origin aiming along +z at a wall 3 m away, with a log on both.
void range(Scene& scene, Range settings) {
  Object& emitter = scene.add("emitter");
  auto& particles = emitter.add<ParticleSystem>();
  particles.rate = 20;
  particles.speed = 6;
  particles.spread = 5;
  particles.lifetime = 2;
  particles.gravity = settings.gravity;
  particles.collides = settings.collides;
  emitter.add<HitLog>();
  Object& wall = scene.add("wall");
  wall.set_position({0, 0, 3});
  // At 0.2 m thick, its near face is at z = 3 - 0.1 = 2.9, which a particle of speed 6 reaches in
  // about 0.48 s.
  wall.add<Collider>().size = {4, 4, 0.2f};
  wall.add<HitLog>();
}

// The named object must carry a HitLog, as the result of get() is dereferenced as it stands.
HitLog& log_of(HeadlessGame& game, std::string_view name) { return *game.scene().object(name).get<HitLog>(); }

}  // namespace

TEST(Particles, HitsReachBothObjectsWithoutAWindow) {
  struct Case {
    const char* what;
    Range settings;
    bool hits;
  };
  // Under gravity 200 a particle drops the wall's half height of 2 m in sqrt(2 * 2 / 200) = 0.14
  // s, after flying only some 0.85 m.
  for (const Case& c : {Case{"straight at the wall", {true, 0}, true}, Case{"not colliding", {false, 0}, false},
                        Case{"falling short under strong gravity", {true, 200}, false}}) {
    SCOPED_TRACE(c.what);
    HeadlessGame game([&](Scene& scene) { range(scene, c.settings); });
    game.load("range");
    game.run_for(1.5);
    const HitLog& emitter = log_of(game, "emitter");
    const HitLog& wall = log_of(game, "wall");
    EXPECT_EQ(!emitter.hits.empty(), c.hits);
    // One hit is told to both objects, so the logs grow together.
    EXPECT_EQ(emitter.hits.size(), wall.hits.size());
    for (const std::string& name : emitter.hits) EXPECT_EQ(name, "wall");
    for (const std::string& name : wall.hits) EXPECT_EQ(name, "emitter");
    // None passes through the wall.
    if (c.hits) {
      for (const auto& particle : game.scene().object("emitter").get<ParticleSystem>()->particles())
        EXPECT_LT(particle.position.z, 2.9f);
    }
  }
}

TEST(Particles, LiveTheirLifetimeFadingToTheirEndColour) {
  HeadlessGame game([](Scene& scene) {
    auto& particles = scene.add("emitter").add<ParticleSystem>();
    // With its own emission off, the system holds just the five from emit(), all of one age.
    particles.emitting = false;
    particles.lifetime = 1;
    particles.start_color = rgb(0xff0000);
    particles.end_color = rgb(0x0000ff, 0);
  });
  game.load("fade");
  auto& particles = *game.scene().object("emitter").get<ParticleSystem>();
  particles.emit(5);
  game.run_for(0.5);
  ASSERT_EQ(particles.particles().size(), 5u);
  // At age 0.5 of 1, red and alpha have fallen from 1 to 0.5 and blue has risen from 0 to 0.5.
  const Color halfway = particles.color_of(particles.particles().front());
  EXPECT_NEAR(halfway.r, 0.5f, 0.05f);
  EXPECT_NEAR(halfway.b, 0.5f, 0.05f);
  EXPECT_NEAR(halfway.a, 0.5f, 0.05f);
  game.run_for(0.6);
  EXPECT_TRUE(particles.particles().empty());
}

TEST(Particles, StandStillWhileTheGameIsPaused) {
  HeadlessGame game([](Scene& scene) { scene.add("emitter").add<ParticleSystem>(); });
  game.load("paused");
  // Emission is on by default, as the collision test relies on, so only the time scale keeps the
  // list empty.
  game.scene().time_scale = 0;
  game.run_for(1);
  EXPECT_TRUE(game.scene().object("emitter").get<ParticleSystem>()->particles().empty());
}
