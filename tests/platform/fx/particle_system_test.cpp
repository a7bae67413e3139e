/*
 * Checks how a particle system emits particles, moves and fades them, and lets them expire.
 * Particles come from a burst, all at once, or from steady emission between play and stop; both
 * fill the same list, which the tests read directly. Settings are plain fields written before the
 * emission they should affect. Frames last a sixtieth of a second, so ages and counts can be
 * worked out from the steps.
 */
#include "platform/fx/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/harness.h"

namespace {

using engine::GameObject;
using fx::ParticleSystem;
using testing_support::Harness;

class ParticleTest : public ::testing::Test {
 protected:
  ParticleSystem& system_on(const std::string& name) { return h.object(name).add<ParticleSystem>(); }

  Harness h;
  ParticleSystem& sparks = system_on("Sparks");
};

struct BurstCase {
  int count;
  std::size_t max_particles;
  std::size_t alive;
};

class ParticleBurstTest : public ParticleTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(ParticleBurstTest, BurstEmitsAtOnceUpToTheLimit) {
  sparks.max_particles = GetParam().max_particles;
  sparks.burst(GetParam().count);
  EXPECT_EQ(sparks.particles().size(), GetParam().alive);
  EXPECT_FALSE(sparks.is_playing()) << "a burst does not start the steady emission";
  // Ten more frames show that nothing follows the burst; the default lifetime is long enough for
  // none to expire by then.
  h.step(10);
  EXPECT_EQ(sparks.particles().size(), GetParam().alive);
}

// 150 is cut to the limit of 100, and a negative count emits nothing.
INSTANTIATE_TEST_SUITE_P(Counts, ParticleBurstTest,
                         ::testing::Values(BurstCase{0, 100, 0}, BurstCase{1, 100, 1}, BurstCase{30, 100, 30},
                                           BurstCase{150, 100, 100}, BurstCase{-3, 100, 0}));

TEST_F(ParticleTest, ParticlesExpireWhenTheirLifetimeRunsOut) {
  sparks.lifetime = 1;
  sparks.burst(12);
  h.step(30);
  sparks.burst(5);
  // At frame 59 the first burst is just short of its second and the other is 29 frames old, so all
  // 17 live. One frame later the twelve reach their lifetime and go.
  h.step(29);
  EXPECT_EQ(sparks.particles().size(), 17u);
  h.step();
  EXPECT_EQ(sparks.particles().size(), 5u) << "the first burst is a second old at frame 60";
  h.step(30);
  EXPECT_TRUE(sparks.particles().empty());
}

TEST_F(ParticleTest, SteadyEmissionFollowsTheRateWhilePlaying) {
  sparks.emission_rate = 30;
  // Long enough that nothing expires within the two seconds of the test, so the count shows
  // emission alone: 30 a second for one second is one particle every two frames.
  sparks.lifetime = 5;
  sparks.play();
  EXPECT_TRUE(sparks.is_playing());
  h.step(60);
  EXPECT_EQ(sparks.particles().size(), 30u);
  sparks.stop();
  EXPECT_FALSE(sparks.is_playing());
  h.step(60);
  EXPECT_EQ(sparks.particles().size(), 30u) << "stopping lets the particles out live on";
}

TEST_F(ParticleTest, SameSeedGivesTheSameParticles) {
  ParticleSystem& twin = system_on("Twin");
  for (ParticleSystem* s : {&sparks, &twin}) {
    // Set after the component was added, so the seed has to be taken up at emission and not at
    // creation.
    s->seed = 77;
    s->spread_degrees = 90;
    s->speed_spread = 50;
    s->size_spread = 8;
    s->emit_radius = 20;
    s->burst(20);
  }
  h.step(10);
  ASSERT_EQ(sparks.particles().size(), twin.particles().size());
  for (std::size_t i = 0; i < sparks.particles().size(); ++i) {
    // Exact equality is right here: both systems do the same arithmetic on the same random
    // numbers.
    EXPECT_EQ(sparks.particles()[i].position, twin.particles()[i].position);
    EXPECT_EQ(sparks.particles()[i].velocity, twin.particles()[i].velocity);
    EXPECT_EQ(sparks.particles()[i].size, twin.particles()[i].size);
  }
}

TEST_F(ParticleTest, DifferentSeedsGiveDifferentParticlesWithinTheSettings) {
  ParticleSystem& other = system_on("Other");
  sparks.seed = 1;
  other.seed = 2;
  for (ParticleSystem* s : {&sparks, &other}) {
    s->direction_degrees = 90;
    s->spread_degrees = 60;
    s->start_speed = 100;
    s->speed_spread = 20;
    // No frame is stepped after the burst, so the velocities are still those of emission,
    // untouched by gravity.
    s->burst(10);
  }
  int differ = 0;
  for (std::size_t i = 0; i < 10; ++i) {
    if (!(sparks.particles()[i].velocity == other.particles()[i].velocity)) ++differ;
    for (const ParticleSystem* s : {&sparks, &other}) {
      const engine::Vec2 v = s->particles()[i].velocity;
      const float speed = v.length();
      const float degrees = std::atan2(v.y, v.x) * 180 / 3.14159265f;
      // The two spreads are measured differently. The speed spread applies in full to each side,
      // 100 - 20 to 100 + 20, while the angle spread is the whole width, so 60 degrees around 90
      // run from 60 to 120.
      EXPECT_GE(speed, 80 - 1e-3f);
      EXPECT_LE(speed, 120 + 1e-3f);
      EXPECT_GE(degrees, 60 - 1e-3f);
      EXPECT_LE(degrees, 120 + 1e-3f);
    }
  }
  EXPECT_EQ(differ, 10);
}

TEST_F(ParticleTest, GravityBendsThePathAndPositionsStayLocal) {
  sparks.direction_degrees = 0;
  sparks.spread_degrees = 0;
  sparks.start_speed = 120;
  sparks.gravity = {0, -600};
  sparks.lifetime = 3;
  sparks.object().set_local_position({500, 500, 0});
  sparks.burst(1);
  h.step(60);
  const fx::Particle& p = sparks.particles().front();
  EXPECT_NEAR(p.velocity.x, 120, 1e-3f);
  EXPECT_NEAR(p.velocity.y, -600, 1e-2f);
  EXPECT_NEAR(p.position.x, 120, 1e-2f) << "in the object's own units, not moved by its position";
  // The exact fall is 300 after one second, but stepping by frames lands a little to one side of
  // it, so the bound is loose.
  EXPECT_LT(p.position.y, -280);
  EXPECT_NEAR(p.age, 1.0, 1e-9);
}

TEST_F(ParticleTest, StartColourAndSizeAreTakenAtEmissionAndAlphaFadesOverLife) {
  sparks.start_color = {1, 0.5f, 0, 0.8f};
  sparks.start_size = 16;
  sparks.lifetime = 2;
  sparks.burst(1);
  // Changed between the bursts to show that the first particle keeps its own colour.
  sparks.start_color = {0, 0, 1, 1};
  sparks.burst(1);
  h.step(60);
  const auto& ps = sparks.particles();
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_EQ(ps[0].color.r, 1);
  EXPECT_EQ(ps[0].color.g, 0.5f);
  // At 1 s of a 2 s life half the alpha is left: 0.8 becomes 0.4.
  EXPECT_NEAR(ps[0].color.a, 0.8f * 0.5f, 1e-4f);
  EXPECT_EQ(ps[1].color.b, 1);
  EXPECT_NEAR(ps[1].color.a, 0.5f, 1e-4f) << "faded against the colour it was born with";
  EXPECT_EQ(ps[0].size, 16);
}

TEST_F(ParticleTest, HidingTheObjectStopsAndClears) {
  sparks.play();
  h.step(30);
  EXPECT_FALSE(sparks.particles().empty());
  // Unlike stop, which lets live particles finish, hiding empties the list at once.
  sparks.object().set_active(false);
  EXPECT_FALSE(sparks.is_playing());
  EXPECT_TRUE(sparks.particles().empty());
}

TEST_F(ParticleTest, PlayOnEnableStartsWhenShown) {
  GameObject& air = h.object("Air");
  // Hidden before the system is added, so the flag is already set when the object is first shown.
  air.set_active(false);
  auto& system = air.add<ParticleSystem>();
  system.play_on_enable = true;
  EXPECT_FALSE(system.is_playing());
  air.set_active(true);
  EXPECT_TRUE(system.is_playing());
}

TEST_F(ParticleTest, CopyTakesTheSettingsAndStartsStopped) {
  sparks.start_color = {0, 1, 0, 1};
  sparks.emission_rate = 60;
  sparks.play();
  h.step(10);
  // The original is playing when it is copied, so the copy has running state that it must not take
  // over.
  GameObject& copy = h.world.instantiate(sparks.object(), nullptr);
  auto* copied = copy.get<ParticleSystem>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->is_playing());
  EXPECT_TRUE(copied->particles().empty());
  EXPECT_EQ(copied->start_color, sparks.start_color);
  EXPECT_EQ(copied->emission_rate, 60);
}

}  // namespace
