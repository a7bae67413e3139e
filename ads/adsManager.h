// The interstitial overlay: a persistent full-screen "loading ad" canvas whose
// components load an interstitial when it is shown and show it when it hides,
// 3 s later. Reached through `engine::instance_of<adsManager>(world)`; the first
// one wins. Every interstitial the game asks for passes its request(): the
// pace decides (ads/InterstitialPace.h), a request made while a finger is down
// waits for it to lift, and the card shows only when an ad is coming.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/engine/routine.h"

class adsManager : public engine::Component {
 public:
  engine::ObjectRef canvasObject;
  engine::ObjectRef adsObject;

  void on_started() override;

  // Shows the overlay; it hides after 3 s of game time, or of real time when
  // `pausePanel` is set (the game may be paused behind it).
  void showInterstitial_Pause(bool pausePanel);
  // The game's request for an interstitial, decided by the pace.
  void request();

 private:
  engine::Routine callingSimpleAd();
  engine::Routine callingPauseAd();
  engine::Routine afterTheFingerLifts();
  void decide();
  // An interstitial is loaded or on its way from a reachable network, so the
  // card has something to announce.
  bool interstitialComing();
  void hideOverlay();

  bool waitingForFinger = false;
};

// How the game asks for an interstitial at once: the overlay shows and the
// interstitial behind it loads; nothing when the scenes made no overlay.
void request_interstitial(engine::World& world);
