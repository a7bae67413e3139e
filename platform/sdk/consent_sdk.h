// The consent service of the ad network: it tells whether the player must be
// asked for consent to personalised ads, and loads and shows the form that asks.
// Its callbacks run on the frame thread, between frames.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class ConsentStatus { unknown, not_required, required, obtained };
const char* consent_status_name(ConsentStatus status);

// The player's two answers to the form, as profiles, the trace and the kept
// answer name them.
inline constexpr const char* kConsentAnswer = "consent";
inline constexpr const char* kRefusalAnswer = "do_not_consent";
inline constexpr const char* answer_name(bool consents) { return consents ? kConsentAnswer : kRefusalAnswer; }

enum class DebugGeography { disabled, eea, not_eea };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::disabled;
  std::vector<std::string> test_device_ids;
};

struct ConsentRequestParameters {
  bool under_age_of_consent = false;
  ConsentDebugSettings debug;
};

struct FormError {
  int code = 0;
  std::string message;
  std::string text() const;  // "3: Internet connection unavailable"
};

using FormErrorHandler = std::function<void(const std::optional<FormError>&)>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // Shows the form; `on_dismissed` runs once the player has answered it.
  virtual void show(FormErrorHandler on_dismissed) = 0;
};

using FormLoadHandler = std::function<void(std::shared_ptr<ConsentForm>, const std::optional<FormError>&)>;

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;
  virtual void update_consent_info(const ConsentRequestParameters& parameters, FormErrorHandler on_updated) = 0;
  virtual bool is_form_available() const = 0;
  virtual ConsentStatus status() const = 0;
  virtual void load_form(FormLoadHandler on_loaded) = 0;
  // Whether the player may open the form again to change the answer: where the
  // form is asked at all, once the consent information is up to date.
  virtual bool privacy_options_required() const = 0;
  // Shows the form again, whatever was answered; `on_dismissed` runs once the
  // player has answered it, and the new answer replaces the kept one.
  virtual void show_privacy_options_form(FormErrorHandler on_dismissed) = 0;
};

}  // namespace sdk
