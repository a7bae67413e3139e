/*
 * Passes a debug line on only while `Logs` is false.
 */
#include "ads/Logging.h"

void Logging::Log(const AdEventLog& log, const std::string& message) {
  if (!log.Logs) log.debug_line(message);
}
