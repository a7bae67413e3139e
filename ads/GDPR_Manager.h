// Asks the ad network's consent service at start whether the player must give
// consent and, while it says so, shows the consent form: update, load, show,
// load again, until a loaded form finds consent no longer required. An error at
// any step is written once and ends the flow. No ad is asked for before the
// flow ends (ads/ConsentGate.h). The service answers on the frame thread; an
// answer that finds the manager gone is skipped with a warning.
//
// The manager lives for the whole run (the first one made; Instance), so the
// player can open the form again from the menu's "Privacy choices" and change
// the answer.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/component.h"
#include "platform/sdk/consent_sdk.h"

class GDPR_Manager : public engine::Component {
 public:
  // Unset: the world's consent service. Tests give one of their own.
  std::shared_ptr<sdk::ConsentSdk> consent_service;

  void on_created() override;
  void on_started() override;

  // Whether the form may be opened again: the player is where consent is asked.
  bool PrivacyChoicesOffered();
  // Button action: shows the form again; the new answer replaces the old one.
  void ShowPrivacyChoices();

 private:
  sdk::ConsentSdk& consent();
  // `step` runs on this manager when the service answers, if it is still there.
  template <class... Args>
  auto answer_to(void (GDPR_Manager::*step)(Args...));

  void OnConsentInfoUpdated(const std::optional<sdk::FormError>& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>& error);
  void OnShowForm(const std::optional<sdk::FormError>& error);
  void OnPrivacyChoicesAnswered(const std::optional<sdk::FormError>& error);
  // The player has answered, need not, or cannot be asked: ads may be asked for.
  void ConsentSettled();

  std::shared_ptr<sdk::ConsentForm> _consentForm;
};
