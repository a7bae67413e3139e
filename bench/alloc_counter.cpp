/*
 * Replaces the global operator new and operator delete. The forms of new get their memory from
 * malloc or aligned_alloc and pass it through one shared check that counts it on the calling
 * thread; the forms of delete all end in free.
 */
#include "bench/alloc_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocation_count = 0;

// Counts only after the null check, so a failed allocation throws and leaves the count as it was.
void* counted(void* p) {
  if (!p) throw std::bad_alloc();
  ++allocation_count;
  return p;
}

// malloc(0) may return null, which counted would take for a failure, so zero bytes become one.
void* allocate(std::size_t size) { return counted(std::malloc(size == 0 ? 1 : size)); }

// aligned_alloc wants the size to be a multiple of the alignment.
void* allocate_aligned(std::size_t size, std::align_val_t alignment) {
  const auto align = static_cast<std::size_t>(alignment);
  // Rounds up: 20 bytes at alignment 16 give 35 / 16 * 16 = 32. Size 0 stays 0, and the next line
  // then asks for one whole alignment.
  const std::size_t rounded = (size + align - 1) / align * align;
  return counted(std::aligned_alloc(align, rounded == 0 ? align : rounded));
}
}  // namespace

std::size_t allocations_so_far() { return allocation_count; }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocate_aligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocate_aligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
