/*
 * Plays a consent service for the sandbox: requests wait on the sandbox clock, and their results
 * are posted to the frame thread. An update that finds the network decides whether this player is
 * asked and sets the status, and the later form calls depend on that result. Showing a form puts
 * it on the shared stage, and its closing records the answer in memory and then in the data
 * folder. The mutex guards the state these steps share. Pending timers and stage callbacks hold
 * the service weakly, so once it is gone they end without calling their handler.
 */
#include "platform/sdk/sandbox_consent.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "platform/engine/excerpt.h"
#include "platform/sdk/ad_trace.h"
#include "platform/sdk/consent_answer_file.h"

namespace sdk {

namespace {
constexpr const char* kConsentFormFormat = "consent_form";
const FormError kOffline{2, "Internet connection unavailable"};
const FormError kNotUpdated{1, "Consent information has not been updated"};
const FormError kScreenBusy{4, "Another form or ad is showing"};

// Holds the service weakly, so a form kept longer than the service does nothing when shown, and
// its handler is not called.
class SandboxForm : public ConsentForm {
 public:
  explicit SandboxForm(std::weak_ptr<SandboxConsent> consent) : consent_(std::move(consent)) {}
  void show(FormErrorHandler on_dismissed) override {
    if (auto consent = consent_.lock()) consent->show_form(std::move(on_dismissed));
  }

 private:
  std::weak_ptr<SandboxConsent> consent_;
};
}  // namespace

SandboxConsent::SandboxConsent(SandboxParts parts, std::string folder) : parts_(parts), folder_(std::move(folder)) {
  // Only the answered flag is restored here; the status stays unknown until an update succeeds.
  answered_ = answer_kept();
}

void SandboxConsent::trace(const std::string& event) const {
  trace_ad(parts_.frame_thread, kConsentService, kConsentFormFormat, "", event);
}

// A kept file that cannot be read as one of the two answers counts as no answer.
bool SandboxConsent::answer_kept() const {
  if (folder_.empty()) return false;
  const std::string path = kept_answer_path();
  const KeptConsentAnswer kept = read_consent_answer(path);
  if (!kept.trouble.empty())
    parts_.frame_thread.log(engine::LogLevel::warning, "The consent answer kept in " + engine::excerpt(path) +
                                                           " is ignored (" + kept.trouble +
                                                           "): the player will be asked again");
  return kept.consents.has_value();
}

std::string SandboxConsent::kept_answer_path() const { return (std::filesystem::path(folder_) / kFileName).string(); }

// Either answer is an answer: the player is not asked again.
void SandboxConsent::answer(bool consents) {
  {
    // The lock covers just the two fields and is released before the file is written. Memory is
    // set first, so the answer holds for this run even if it cannot be kept.
    std::lock_guard lock(mutex_);
    answered_ = true;
    status_ = ConsentStatus::obtained;
  }
  trace(std::string("answered:") + answer_name(consents));
  keep_answer(consents);
}

void SandboxConsent::keep_answer(bool consents) {
  if (folder_.empty()) return;
  // Taking an error code keeps a failure here from throwing; what gets logged is the result of the
  // write below.
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  const std::string path = kept_answer_path();
  if (const std::string error = keep_consent_answer(path, consents, std::chrono::system_clock::now()); !error.empty())
    parts_.frame_thread.log(engine::LogLevel::error,
                            "Cannot keep the consent answer in " + engine::excerpt(path) + " (" + error + ")");
}

void SandboxConsent::update_consent_info(const ConsentRequestParameters& parameters, FormErrorHandler on_updated) {
  trace("update");
  // Both the need to ask and the network state are taken at the call, so a connection that changes
  // during the delay does not alter the outcome.
  const bool asks = parts_.plans.profile().consent.required && parameters.debug.geography != DebugGeography::not_eea;
  const bool online = parts_.reachability.reachable();
  std::weak_ptr<SandboxConsent> self = weak_from_this();
  parts_.clock.after(parts_.plans.profile().consent.update_seconds, [self, asks, online, on_updated] {
    auto consent = self.lock();
    if (!consent) return;
    // An offline update leaves the fields as an earlier update set them. Online, a player who need
    // not be asked gets not_required even with a kept answer; one who must be asked gets obtained
    // if answered, else required.
    if (online) {
      std::lock_guard lock(consent->mutex_);
      consent->updated_ = true;
      consent->asks_ = asks;
      consent->status_ = !asks ? ConsentStatus::not_required
                               : consent->answered_ ? ConsentStatus::obtained : ConsentStatus::required;
    }
    // status() locks the same non-recursive mutex, so this has to stay outside the guarded block
    // above.
    consent->trace(online ? std::string("updated:") + consent_status_name(consent->status()) : "update_failed");
    const std::optional<FormError> error = online ? std::nullopt : std::optional(kOffline);
    consent->parts_.frame_thread.post([on_updated, error] { on_updated(error); });
  });
}

bool SandboxConsent::is_form_available() const {
  std::lock_guard lock(mutex_);
  return updated_ && asks_;
}

ConsentStatus SandboxConsent::status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

void SandboxConsent::load_form(FormLoadHandler on_loaded) {
  trace("load_form");
  std::weak_ptr<SandboxConsent> self = weak_from_this();
  parts_.clock.after(parts_.plans.profile().consent.update_seconds, [self, on_loaded] {
    auto consent = self.lock();
    if (!consent) return;
    // Checked when the timer fires, not at the call. An update and a load_form made at the same
    // clock time fall due together and fire in the order they were set, so the load already sees
    // the update's result.
    if (!consent->is_form_available()) {
      consent->trace("load_form_failed");
      consent->parts_.frame_thread.post([on_loaded] { on_loaded(nullptr, kNotUpdated); });
      return;
    }
    consent->trace("form_loaded");
    auto form = std::make_shared<SandboxForm>(self);
    consent->parts_.frame_thread.post([on_loaded, form] { on_loaded(form, std::nullopt); });
  });
}

void SandboxConsent::show_form(FormErrorHandler on_dismissed) {
  trace("show_form");
  // Any status but required, unknown included, counts as dismissed without error, and no form
  // appears.
  if (status() != ConsentStatus::required) {
    parts_.frame_thread.post([on_dismissed] { on_dismissed(std::nullopt); });
    return;
  }
  present_form(std::move(on_dismissed));
}

// Stays true after the player has answered, since answering does not clear asks_; that is how an
// earlier choice can be changed.
bool SandboxConsent::privacy_options_required() const { return is_form_available(); }

void SandboxConsent::show_privacy_options_form(FormErrorHandler on_dismissed) {
  trace("show_privacy_options_form");
  if (!privacy_options_required()) {
    trace("show_form_failed");
    parts_.frame_thread.post([on_dismissed] { on_dismissed(kNotUpdated); });
    return;
  }
  present_form(std::move(on_dismissed));
}

void SandboxConsent::present_form(FormErrorHandler on_dismissed) {
  std::weak_ptr<SandboxConsent> self = weak_from_this();
  FullScreenStage::Showing showing{kConsentService, kConsentFormFormat, "", parts_.plans.profile().consent.answer_seconds,
                                   0, false, {}, {}};
  showing.on_closed = [self, on_dismissed](bool) {
    auto consent = self.lock();
    if (!consent) return;
    std::optional<bool> pressed;
    {
      std::lock_guard lock(consent->mutex_);
      // Taking the press also clears it, so it cannot carry over to the next form. The optional
      // tells a pressed "no" from no press: a pressed false wins over a profile that consents, and
      // only an empty value falls back to the profile.
      pressed = std::exchange(consent->players_answer_, std::nullopt);
    }
    consent->answer(pressed.value_or(consent->parts_.plans.profile().consent.consents));
    consent->parts_.frame_thread.post([on_dismissed] { on_dismissed(std::nullopt); });
  };
  // The closing callback captured its own copy of the handler, so it is still usable here after
  // the showing was moved.
  if (!parts_.stage.present(std::move(showing))) {
    trace("show_form_failed");
    parts_.frame_thread.post([on_dismissed] { on_dismissed(kScreenBusy); });
  }
}

bool SandboxConsent::answer_form(bool consents) {
  const std::optional<ShownAdView> shown = parts_.stage.view();
  if (!shown || shown->network != kConsentService) return false;
  {
    // The press is stored before the stage is closed because the closing callback reads it, and
    // the lock is dropped first because that callback takes it too.
    std::lock_guard lock(mutex_);
    players_answer_ = consents;
  }
  if (parts_.stage.close()) return true;
  // The form was not closed, so the press is withdrawn; left in place, it would answer a later
  // form.
  std::lock_guard lock(mutex_);
  players_answer_.reset();
  return false;
}

}  // namespace sdk
