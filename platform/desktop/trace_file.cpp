#include "platform/desktop/trace_file.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/excerpt.h"

namespace desktop {
namespace {

// Text that is not valid UTF-8 (a file name from the system, say) is written
// with replacement characters rather than breaking the line's JSON.
std::string quoted(const std::string& text) {
  // An indent of -1 keeps the output on one line, and line breaks inside the text come out
  // escaped.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string number_text(double d) {
  // JSON has no notation for NaN or infinity.
  if (!std::isfinite(d)) return "null";
  char buf[32];
  // Six significant digits: 1234567 becomes 1.23457e+06.
  std::snprintf(buf, sizeof buf, "%.6g", d);
  return buf;
}

std::string value_text(const engine::TraceValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return quoted(*s);
  if (auto* d = std::get_if<double>(&v)) return number_text(*d);
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  return std::get<bool>(v) ? "true" : "false";
}

}  // namespace

std::string trace_line(const engine::TraceEvent& event) {
  char head[96];
  std::snprintf(head, sizeof head, "{\"t\":%.4f,\"frame\":%llu,\"kind\":", event.t,
                static_cast<unsigned long long>(event.frame));
  std::string out = head;
  out += quoted(event.kind);
  for (const auto& [key, value] : event.fields) out += ',' + quoted(key) + ':' + value_text(value);
  out += '}';
  return out;
}

TraceFile::TraceFile(const std::string& path, FailureReport on_failure)
    : path_(path), on_failure_(std::move(on_failure)) {}

TraceFile::Opening TraceFile::open(engine::TraceBus& bus, const std::string& path, FailureReport on_failure) {
  std::shared_ptr<TraceFile> trace(new TraceFile(path, std::move(on_failure)));
  if (std::string error = trace->file_.open(path, engine::OutputFile::Mode::truncate); !error.empty())
    return {nullptr, std::move(error)};
  bus.subscribe([trace](const engine::TraceEvent& event) { trace->write(event); });
  return {trace, {}};
}

void TraceFile::write(const engine::TraceEvent& event) {
  if (failed_) return;
  // The first line that does not go in whole ends the trace there.
  const std::string error = file_.write(trace_line(event) + '\n');
  if (error.empty()) return;
  // Set first: the report is itself an event of the trace.
  failed_ = true;
  if (on_failure_)
    on_failure_("The trace " + engine::excerpt(path_) + " cannot be written any more (" + error +
                "); it ends before the run does");
}

}  // namespace desktop
