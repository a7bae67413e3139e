/*
 * Sets up the shared wash tool to report step 1 when it finishes.
 */
#include "level1/Cleaner.h"

namespace {
constexpr std::int32_t kTowelStep = 1;
}  // namespace

Cleaner::Cleaner() : WashTool(kTowelStep) {}
