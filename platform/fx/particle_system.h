// A particle system: emits sprites from its object at a steady rate while it
// plays, or in bursts, and moves them under gravity until their lifetime runs
// out. Positions are in the object's local canvas units; the renderer reads the
// live particles. Its random numbers come from its own seed, so a run looks the
// same every time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"
#include "platform/fx/animated.h"
#include "platform/fx/random.h"
#include "platform/ui/sprite.h"

namespace fx {

struct Particle {
  engine::Vec2 position;  // local canvas units
  engine::Vec2 velocity;  // units a second
  double age = 0;         // seconds
  float size = 0;         // units across
  engine::Color color;
  float start_alpha = 1;  // the alpha it was born with, which fading counts down from
};

class ParticleSystem : public Animated {
 public:
  float emission_rate = 20;       // particles a second while playing
  float lifetime = 1;             // seconds each particle lives
  float start_speed = 200;        // units a second
  float speed_spread = 0;         // each particle's speed varies by up to this, either way
  float direction_degrees = 90;   // 0 is +x, 90 is up
  float spread_degrees = 360;     // particles leave within this cone around the direction
  float emit_radius = 0;          // particles start anywhere within this distance of the origin
  engine::Vec2 gravity{0, 0};     // units a second, each second
  float start_size = 24;
  float size_spread = 0;          // each particle's size varies by up to this, either way
  engine::Color start_color;
  bool fade_out = true;           // alpha falls to 0 over the lifetime
  ui::Sprite sprite;
  std::size_t max_particles = 500;  // emission beyond this is dropped
  bool play_on_enable = false;
  std::uint64_t seed = 1;

  // Starts emitting at `emission_rate`; particles already out live on.
  void play();
  // Stops emitting; particles already out live out their lifetime.
  void stop();
  // Emits `count` particles at once, playing or not.
  void burst(int count);
  // Emitting (between play and stop).
  bool is_playing() const { return run_.playing; }
  const std::vector<Particle>& particles() const { return run_.particles; }

  void advance(double dt) override;
  void on_enabled() override;
  // Hiding the object stops it and clears its particles.
  void on_disabled() override;

 private:
  void emit_one();
  void age_and_move(double dt);

  // What is playing. A copy of the system (a copied template) takes the
  // settings and starts stopped, with no particles and a fresh random source.
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}
    std::vector<Particle> particles;
    Random random;
    bool seeded = false;  // the random source takes `seed` at the first emission, after content set it
    bool playing = false;
    double owed = 0;  // the fraction of a particle of steady emission carried to the next frame
  };
  Playback run_;
};

}  // namespace fx
