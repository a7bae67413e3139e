/*
 * Turns consent states and form errors into text for people and logs; a form error reads as its
 * code, a colon and its message.
 */
#include "platform/sdk/consent_sdk.h"

namespace sdk {

const char* consent_status_name(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::unknown: return "unknown";
    case ConsentStatus::not_required: return "not_required";
    case ConsentStatus::required: return "required";
    case ConsentStatus::obtained: return "obtained";
  }
  return "";
}

std::string FormError::text() const { return std::to_string(code) + ": " + message; }

}  // namespace sdk
