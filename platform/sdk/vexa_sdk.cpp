/*
 * Turns the network's error and completion codes into fixed text with one switch for each enum,
 * the argument's type choosing among the error overloads.
 */
#include "platform/sdk/vexa_sdk.h"

namespace sdk {

const char* vexa_error_name(VexaInitError error) {
  switch (error) {
    case VexaInitError::internal_error: return "INTERNAL_ERROR";
    case VexaInitError::invalid_argument: return "INVALID_ARGUMENT";
    case VexaInitError::ad_blocker_detected: return "AD_BLOCKER_DETECTED";
  }
  // Reached only by a value outside the enum, such as a bad cast. Since the switch has no default,
  // compilers can warn when a new enumerator lacks its case.
  return "";
}

const char* vexa_error_name(VexaLoadError error) {
  switch (error) {
    case VexaLoadError::initialize_failed: return "INITIALIZE_FAILED";
    case VexaLoadError::internal_error: return "INTERNAL_ERROR";
    case VexaLoadError::invalid_argument: return "INVALID_ARGUMENT";
    case VexaLoadError::no_fill: return "NO_FILL";
    case VexaLoadError::timeout: return "TIMEOUT";
  }
  return "";
}

const char* vexa_error_name(VexaShowError error) {
  switch (error) {
    case VexaShowError::not_initialized: return "NOT_INITIALIZED";
    case VexaShowError::not_ready: return "NOT_READY";
    case VexaShowError::video_player_error: return "VIDEO_PLAYER_ERROR";
    case VexaShowError::invalid_argument: return "INVALID_ARGUMENT";
    case VexaShowError::no_connection: return "NO_CONNECTION";
    case VexaShowError::already_showing: return "ALREADY_SHOWING";
    case VexaShowError::internal_error: return "INTERNAL_ERROR";
  }
  return "";
}

// SandboxVexa appends this name to "completed:" in its trace, so a skipped ad appears there as
// "completed:skipped". Changing a name here changes those trace lines.
const char* vexa_completion_name(VexaCompletion completion) {
  switch (completion) {
    case VexaCompletion::skipped: return "skipped";
    case VexaCompletion::completed: return "completed";
    case VexaCompletion::unknown: return "unknown";
  }
  return "";
}

}  // namespace sdk
