// Counts the heap allocations made through operator new on the calling thread, so
// a benchmark can report how many allocations one iteration of its loop makes.
// Linked into the bench program, this replaces the global operator new for all
// benchmarks; counting costs one increment.
#pragma once

#include <cstddef>

std::size_t allocations_so_far();
