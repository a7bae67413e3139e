/*
 * Expands the event list into a constant table indexed by event value; both lookups read it
 * through names_of, the one place that checks the range.
 */
#include "ads/AdmobEvents.h"

#include <array>

namespace {

struct EventNames {
  const char* name;
  const char* analytics;
};

constexpr std::array<EventNames, kAdmobEventCount> kEvents{{
#define ATELIER_ADMOB_EVENT_NAMES(name, analytics) {#name, analytics},
    ATELIER_ADMOB_EVENTS(ATELIER_ADMOB_EVENT_NAMES)
#undef ATELIER_ADMOB_EVENT_NAMES
}};

const EventNames* names_of(AdmobEvents event) {
  const auto value = static_cast<std::int32_t>(event);
  // The sign is tested before the cast to size_t, so -1 and 95 both give null.
  return value >= 0 && value < kAdmobEventCount ? &kEvents[static_cast<std::size_t>(value)] : nullptr;
}

}  // namespace

const char* AnalyticsName(AdmobEvents event) {
  const EventNames* names = names_of(event);
  return names ? names->analytics : nullptr;
}

const char* EventName(AdmobEvents event) {
  const EventNames* names = names_of(event);
  return names ? names->name : nullptr;
}
