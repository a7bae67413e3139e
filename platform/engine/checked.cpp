/*
 * Throws the error for content_at(), with a message like "array index 5 out of range (size 3)".
 */
#include "platform/engine/checked.h"

namespace engine {

void throw_content_index(const char* what, long long index, std::size_t size) {
  throw ContentIndexError(std::string(what) + " index " + std::to_string(index) +
                          " out of range (size " + std::to_string(size) + ")");
}

}  // namespace engine
