// The Vexa-like ad network: started with a game id and a test flag, it loads and
// shows placements and tells its listeners how each step went. Its listeners are
// called on the frame thread, between frames; a listener is a component reached
// through its handle, so one that is gone is skipped with a warning.
#pragma once

#include <string>

#include "platform/sdk/listener_ref.h"

namespace sdk {

enum class VexaInitError { internal_error, invalid_argument, ad_blocker_detected };
enum class VexaLoadError { initialize_failed, internal_error, invalid_argument, no_fill, timeout };
enum class VexaShowError { not_initialized, not_ready, video_player_error, invalid_argument, no_connection,
                           already_showing, internal_error };
enum class VexaCompletion { skipped, completed, unknown };

const char* vexa_error_name(VexaInitError error);
const char* vexa_error_name(VexaLoadError error);
const char* vexa_error_name(VexaShowError error);
const char* vexa_completion_name(VexaCompletion completion);

class VexaInitListener {
 public:
  virtual ~VexaInitListener() = default;
  virtual void on_vexa_initialized() = 0;
  virtual void on_vexa_initialize_failed(VexaInitError error, const std::string& message) = 0;
};

class VexaLoadListener {
 public:
  virtual ~VexaLoadListener() = default;
  virtual void on_vexa_loaded(const std::string& placement) = 0;
  virtual void on_vexa_load_failed(const std::string& placement, VexaLoadError error, const std::string& message) = 0;
};

class VexaShowListener {
 public:
  virtual ~VexaShowListener() = default;
  virtual void on_vexa_show_failed(const std::string& placement, VexaShowError error, const std::string& message) = 0;
  virtual void on_vexa_show_started(const std::string& placement) = 0;
  virtual void on_vexa_show_clicked(const std::string& placement) = 0;
  virtual void on_vexa_show_completed(const std::string& placement, VexaCompletion completion) = 0;
};

class VexaSdk {
 public:
  virtual ~VexaSdk() = default;
  virtual void initialise(const std::string& game_id, bool test_mode, ListenerRef<VexaInitListener> listener) = 0;
  // Without a listener (an empty ref) nobody hears how the load went.
  virtual void load(const std::string& placement, ListenerRef<VexaLoadListener> listener) = 0;
  virtual void show(const std::string& placement, ListenerRef<VexaShowListener> listener) = 0;
  virtual bool initialized() const = 0;
};

}  // namespace sdk
