// Checked access to content arrays: an index outside the array throws with the
// index and the size, so a content fault costs one callback, never the process.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

class ContentIndexError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

[[noreturn]] void throw_content_index(const char* what, long long index, std::size_t size);

template <class Container>
auto& content_at(Container& items, long long index, const char* what = "array") {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(items))
    throw_content_index(what, index, std::size(items));
  return items[static_cast<std::size_t>(index)];
}

}  // namespace engine
