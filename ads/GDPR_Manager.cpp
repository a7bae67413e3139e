/*
 * Runs the consent flow as a chain of asynchronous calls to the consent service, each handing over
 * the method that takes the next answer. A successful update leads to a load, a load may lead to a
 * show, and a closed form leads back to a load. An error ends the chain where it occurs.
 */
#include "ads/GDPR_Manager.h"

#include "platform/engine/world.h"
#include "platform/sdk/ad_sdks.h"

sdk::ConsentSdk& GDPR_Manager::consent() {
  return consent_service ? *consent_service : world().service<sdk::AdSdks>().consent();
}

// `Args` is deduced from the step's signature, so the returned lambda accepts exactly what that
// step takes. It holds a handle instead of `this`, because the answer may come after the component
// is destroyed.
template <class... Args>
auto GDPR_Manager::answer_to(void (GDPR_Manager::*step)(Args...)) {
  return [target = self<GDPR_Manager>(), step](Args... args) {
    if (GDPR_Manager* manager = target.get())
      (manager->*step)(args...);
    else if (engine::World* world = target.world())
      world->log().warning("Consent answer skipped: its manager is gone");
  };
}

void GDPR_Manager::on_started() {
  const sdk::ConsentDebugSettings debug{sdk::DebugGeography::eea, {}};
  const sdk::ConsentRequestParameters parameters{false, debug};
  consent().update_consent_info(parameters, answer_to(&GDPR_Manager::OnConsentInfoUpdated));
}

void GDPR_Manager::OnConsentInfoUpdated(const std::optional<sdk::FormError>& error) {
  if (error) {
    world().log().error("Consent information update failed: " + error->text());
    return;
  }
  if (consent().is_form_available()) LoadConsentForm();
}

void GDPR_Manager::LoadConsentForm() { consent().load_form(answer_to(&GDPR_Manager::OnLoadConsentForm)); }

void GDPR_Manager::OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>& error) {
  if (error) {
    world().log().error("Consent form load failed: " + error->text());
    return;
  }
  // Checked apart from the error, because `show` below dereferences the pointer.
  if (!form) {
    world().log().error("Consent form load failed: the service gave no form");
    return;
  }
  _consentForm = std::move(form);
  // Any status other than required ends the flow here, with the form loaded but not shown.
  if (consent().status() == sdk::ConsentStatus::required) _consentForm->show(answer_to(&GDPR_Manager::OnShowForm));
}

void GDPR_Manager::OnShowForm(const std::optional<sdk::FormError>& error) {
  if (error) {
    world().log().error("Consent form show failed: " + error->text());
    return;
  }
  LoadConsentForm();
}
