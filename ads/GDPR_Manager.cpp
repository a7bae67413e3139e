/*
 * Runs the consent flow as a chain of answers: on_started asks for an update, and each handler
 * picks the next call to the service. The handlers end in ConsentSettled or in another load, so a
 * failed step opens the gate that on_created closed. Answers reach the manager through answer_to,
 * which drops them once it is gone.
 */
#include "ads/GDPR_Manager.h"

#include "ads/ConsentGate.h"
#include "platform/engine/instance.h"
#include "platform/engine/world.h"
#include "platform/sdk/ad_sdks.h"

sdk::ConsentSdk& GDPR_Manager::consent() {
  return consent_service ? *consent_service : world().service<sdk::AdSdks>().consent();
}

template <class... Args>
auto GDPR_Manager::answer_to(void (GDPR_Manager::*step)(Args...)) {
  // The lambda holds a handle instead of `this`, because the answer may come after the manager is
  // destroyed; the world can be gone too, hence the second check.
  return [target = self<GDPR_Manager>(), step](Args... args) {
    if (GDPR_Manager* manager = target.get())
      (manager->*step)(args...);
    else if (engine::World* world = target.world())
      world->log().warning("Consent answer skipped: its manager is gone");
  };
}

// Made with the records of the run, before any of them starts, so the gate is
// closed before the ad managers first ask.
void GDPR_Manager::on_created() {
  // Only the instance that is kept closes the gate, so a later copy cannot shut it again after
  // consent has settled.
  if (engine::keep_first_instance(*this)) ConsentGate::of(world()).close();
}

void GDPR_Manager::on_started() {
  const sdk::ConsentDebugSettings debug{sdk::DebugGeography::eea, {}};
  const sdk::ConsentRequestParameters parameters{false, debug};
  consent().update_consent_info(parameters, answer_to(&GDPR_Manager::OnConsentInfoUpdated));
}

void GDPR_Manager::OnConsentInfoUpdated(const std::optional<sdk::FormError>& error) {
  if (error) {
    world().log().error("Consent information update failed: " + error->text());
    ConsentSettled();
    return;
  }
  if (consent().is_form_available())
    LoadConsentForm();
  else
    ConsentSettled();
}

void GDPR_Manager::LoadConsentForm() { consent().load_form(answer_to(&GDPR_Manager::OnLoadConsentForm)); }

void GDPR_Manager::OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>& error) {
  if (error) {
    world().log().error("Consent form load failed: " + error->text());
    ConsentSettled();
    return;
  }
  // A null form without an error must end the flow here, since show() is called through it below.
  if (!form) {
    world().log().error("Consent form load failed: the service gave no form");
    ConsentSettled();
    return;
  }
  _consentForm = std::move(form);
  // A form that loads while consent is not required is kept but not shown, which is what ends the
  // reload loop.
  if (consent().status() == sdk::ConsentStatus::required)
    _consentForm->show(answer_to(&GDPR_Manager::OnShowForm));
  else
    ConsentSettled();
}

void GDPR_Manager::OnShowForm(const std::optional<sdk::FormError>& error) {
  if (error) {
    world().log().error("Consent form show failed: " + error->text());
    ConsentSettled();
    return;
  }
  // Still required: the gate stays as it is and the reload shows the form again. No longer
  // required: the gate opens now, and the reload only fetches a fresh form.
  if (consent().status() != sdk::ConsentStatus::required) ConsentSettled();
  LoadConsentForm();
}

bool GDPR_Manager::PrivacyChoicesOffered() { return consent().privacy_options_required(); }

void GDPR_Manager::ShowPrivacyChoices() {
  consent().show_privacy_options_form(answer_to(&GDPR_Manager::OnPrivacyChoicesAnswered));
}

void GDPR_Manager::OnPrivacyChoicesAnswered(const std::optional<sdk::FormError>& error) {
  if (error) world().log().error("Privacy choices form failed: " + error->text());
}

void GDPR_Manager::ConsentSettled() { ConsentGate::of(world()).open(world()); }
