/*
 * Turns ad events and level progress into pairs of one debug line and one analytics event.
 * LogSender looks up the event's name and passes it to LogGAEvent, while the level methods build
 * their own text and go through level_event. On both paths the prefix goes on the debug line only.
 */
#include "ads/Admob_LogHelper.h"

#include "ads/Logging.h"

namespace {
constexpr const char* kDebugPrefix = "QX >> ";

// The debug line and the analytics name differ for a failed level.
void level_event(const AdEventLog& log, const std::string& line, const std::string& name) {
  Logging::Log(log, kDebugPrefix + line);
  log.analytics_event(name);
}
}  // namespace

void Admob_LogHelper::LogSender(const AdEventLog& log, AdmobEvents Log) {
  if (const char* name = AnalyticsName(Log)) LogGAEvent(log, name);
}

void Admob_LogHelper::LogGAEvent(const AdEventLog& log, const std::string& text) {
  Logging::Log(log, kDebugPrefix + text);
  log.analytics_event(text);
}

void Admob_LogHelper::MissionOrLevelStartedEventLog(const AdEventLog& log, const std::string& GameMode,
                                                    std::int32_t LevelNumber) {
  // Mode "Survival" and level 7 give "LevelStarted_Survival_Level_7" for both outputs.
  const std::string name = "LevelStarted_" + GameMode + "_Level_" + std::to_string(LevelNumber);
  level_event(log, name, name);
}

void Admob_LogHelper::MissionOrLevelFailEventLog(const AdEventLog& log, const std::string& GameMode,
                                                 std::int32_t LevelNumber) {
  const std::string number = std::to_string(LevelNumber);
  // For the same input the debug line has "LevelFail_Survival_Level_Number_7", while analytics
  // gets "LevelFail_Survival_Level_7".
  level_event(log, "LevelFail_" + GameMode + "_Level_Number_" + number, "LevelFail_" + GameMode + "_Level_" + number);
}

void Admob_LogHelper::MissionOrLevelCompletedEventLog(const AdEventLog& log, const std::string& GameMode,
                                                      std::int32_t LevelNumber) {
  const std::string name = "LevelComplete_" + GameMode + "_Level_" + std::to_string(LevelNumber);
  level_event(log, name, name);
}
