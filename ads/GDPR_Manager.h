// Asks the ad network's consent service at start whether the player must give
// consent and, while it says so, shows the consent form: update, load, show,
// load again, until a loaded form finds consent no longer required. An error at
// any step is written once and ends the flow. The service answers on the frame
// thread; an answer that finds the manager gone is skipped with a warning.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/component.h"
#include "platform/sdk/consent_sdk.h"

class GDPR_Manager : public engine::Component {
 public:
  // Unset: the world's consent service. Tests give one of their own.
  std::shared_ptr<sdk::ConsentSdk> consent_service;

  void on_started() override;

 private:
  sdk::ConsentSdk& consent();
  // `step` runs on this manager when the service answers, if it is still there.
  template <class... Args>
  auto answer_to(void (GDPR_Manager::*step)(Args...));

  void OnConsentInfoUpdated(const std::optional<sdk::FormError>& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>& error);
  void OnShowForm(const std::optional<sdk::FormError>& error);

  std::shared_ptr<sdk::ConsentForm> _consentForm;
};
