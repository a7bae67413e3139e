// The seeded draws of a flaky sandbox: the same seed gives the same delays and
// outcomes in the same order on every machine (SplitMix64, no library
// distributions, whose results differ between standard libraries).
#pragma once

#include <cstdint>

namespace sdk {

class SandboxRandom {
 public:
  explicit SandboxRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  double fraction() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double between(double low, double high) { return low + (high - low) * fraction(); }
  bool chance(double probability) { return fraction() < probability; }

 private:
  std::uint64_t state_;
};

}  // namespace sdk
