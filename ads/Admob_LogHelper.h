// Turns an ad event or a text into a debug line (through Logging) and an
// analytics event by name; also the level-progress events offered to game code.
// All static: no instance is needed, and every call is safe from the ad
// network's callback thread.
#pragma once

#include <cstdint>
#include <string>

#include "ads/AdEventLog.h"
#include "ads/AdmobEvents.h"
#include "platform/engine/component.h"

class Admob_LogHelper : public engine::Component {
 public:
  // The event's analytics name through LogGAEvent; events without one do nothing.
  static void LogSender(const AdEventLog& log, AdmobEvents Log);
  // "QX >> " + text as a debug line, and the text unchanged as an analytics event
  // (sent whatever the switch says).
  static void LogGAEvent(const AdEventLog& log, const std::string& text);

  static void MissionOrLevelStartedEventLog(const AdEventLog& log, const std::string& GameMode, std::int32_t LevelNumber);
  static void MissionOrLevelFailEventLog(const AdEventLog& log, const std::string& GameMode, std::int32_t LevelNumber);
  static void MissionOrLevelCompletedEventLog(const AdEventLog& log, const std::string& GameMode,
                                              std::int32_t LevelNumber);
};
