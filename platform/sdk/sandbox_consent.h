// The sandbox consent service: whether the player must be asked comes from the
// profile (and the debug geography: a player outside the EEA never is); the
// player's answer, "Consent" or "Do not consent", is kept in consent.json in the
// data folder, so one who has answered either way is not asked again in a later
// run. The form shows on the stage: the player answers with one of its buttons;
// headless, it answers by itself with the profile's answer. Callbacks run
// between frames.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/sandbox_parts.h"

namespace sdk {

class SandboxConsent : public ConsentSdk, public std::enable_shared_from_this<SandboxConsent> {
 public:
  static constexpr const char* kFileName = "consent.json";

  // An empty `folder` keeps no answer beyond the run.
  SandboxConsent(SandboxParts parts, std::string folder);

  void update_consent_info(const ConsentRequestParameters& parameters, FormErrorHandler on_updated) override;
  bool is_form_available() const override;
  ConsentStatus status() const override;
  void load_form(FormLoadHandler on_loaded) override;
  bool privacy_options_required() const override;
  void show_privacy_options_form(FormErrorHandler on_dismissed) override;

  // The form's show, for the sandbox form.
  void show_form(FormErrorHandler on_dismissed);
  // The player's answer on the form showing; false when none is showing.
  bool answer_form(bool consents);

 private:
  void trace(const std::string& event) const;
  void answer(bool consents);
  // Puts the form on the stage; the answer comes through `on_dismissed`.
  void present_form(FormErrorHandler on_dismissed);
  void keep_answer(bool consents);
  bool answer_kept() const;
  std::string kept_answer_path() const;

  SandboxParts parts_;
  const std::string folder_;
  mutable std::mutex mutex_;
  bool answered_ = false;  // either answer: the player is not asked again
  std::optional<bool> players_answer_;  // the button the player pressed on the form showing
  bool updated_ = false;
  bool asks_ = false;  // the player's geography asks for consent
  ConsentStatus status_ = ConsentStatus::unknown;
};

}  // namespace sdk
