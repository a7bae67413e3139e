// The links of a menu: rate the game, privacy policy, more games. When the menu
// starts it also asks for the small banners and, after a "showAds" request, for an
// interstitial.
#pragma once

#include <string>

#include "platform/engine/component.h"

class Links : public engine::Component {
 public:
  std::string MoreGamesLink;
  std::string PrivacyPolicyLink;

  void on_started() override;

  void RateUs();
  void PrivacyPolicy();
  void MoreGames();

 private:
  void open_link(const std::string& url);
};
