/*
 * Simulates the particles of one system frame by frame. Each advance first ages and moves the live
 * particles and drops the expired ones, then, while playing, turns the elapsed time into whole new
 * particles through emit_one, which burst shares. The playing flag, the carried fraction, the
 * random source and the particles all live in run_.
 */
#include "platform/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/time.h"

namespace fx {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

engine::Vec2 on_circle(float degrees, float length) {
  return {std::cos(degrees * kDegrees) * length, std::sin(degrees * kDegrees) * length};
}

}  // namespace

void ParticleSystem::play() {
  // Calling play while already playing keeps the carried fraction, so repeated calls don't delay
  // emission.
  if (!run_.playing) run_.owed = 0;
  run_.playing = true;
}

void ParticleSystem::stop() { run_.playing = false; }

void ParticleSystem::burst(int count) {
  for (int i = 0; i < count; ++i) emit_one();
}

void ParticleSystem::on_enabled() {
  if (play_on_enable) play();
}

void ParticleSystem::on_disabled() {
  stop();
  run_.particles.clear();
}

void ParticleSystem::emit_one() {
  if (run_.particles.size() >= max_particles) return;
  if (!run_.seeded) {
    run_.random = Random(seed);
    run_.seeded = true;
  }
  // The draws happen in a fixed order, even when a spread is 0; reordering them changes how a
  // given seed looks.
  const float angle = direction_degrees + run_.random.between(-0.5f, 0.5f) * spread_degrees;
  const float speed = start_speed + run_.random.between(-1, 1) * speed_spread;
  const float place_angle = run_.random.between(0, 360);
  // The square root spreads particles evenly over the disc's area; without it they would crowd the
  // centre.
  const float place_distance = emit_radius * std::sqrt(run_.random.unit());
  Particle p;
  p.position = on_circle(place_angle, place_distance);
  p.velocity = on_circle(angle, speed);
  p.size = std::max(0.0f, start_size + run_.random.between(-1, 1) * size_spread);
  p.color = start_color;
  p.start_alpha = start_color.a;
  run_.particles.push_back(p);
}

void ParticleSystem::age_and_move(double dt) {
  const float step = static_cast<float>(dt);
  for (Particle& p : run_.particles) {
    p.age += dt;
    p.velocity = p.velocity + gravity * step;
    p.position = p.position + p.velocity * step;
    if (fade_out && lifetime > 0) p.color.a = p.start_alpha * std::max(0.0f, 1 - static_cast<float>(p.age) / lifetime);
  }
  const double end = static_cast<double>(lifetime) - engine::kTimeTolerance;
  std::erase_if(run_.particles, [&](const Particle& p) { return p.age >= end; });
}

void ParticleSystem::advance(double dt) {
  age_and_move(dt);
  if (!run_.playing) return;
  // At a rate of 20 and frames of 0.03 s, owed goes to 0.6, then 1.2: one particle is emitted and
  // 0.2 is carried on.
  run_.owed += dt * static_cast<double>(std::max(0.0f, emission_rate));
  // Sums of frame times fall a hair short of whole particles; that close counts.
  const double whole = std::floor(run_.owed + engine::kTimeTolerance);
  run_.owed -= whole;
  for (double i = 0; i < whole; ++i) emit_one();
}

}  // namespace fx
