// The gate of the ad layer's debug lines: a line is written unless the switch
// (AdEventLog::Logs, the manager's copy of DisableDebugLogs) silences it.
#pragma once

#include <string>

#include "ads/AdEventLog.h"

class Logging {
 public:
  static void Log(const AdEventLog& log, const std::string& message);
};
