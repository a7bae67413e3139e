#include "platform/desktop/trace_file.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

namespace desktop {
namespace {

// Text that is not valid UTF-8 (a file name from the system, say) is written
// with replacement characters rather than breaking the line's JSON.
std::string quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string number_text(double d) {
  if (!std::isfinite(d)) return "null";
  char buf[32];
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

bool write_trace_to_file(engine::TraceBus& bus, const std::string& path) {
  auto file = std::make_shared<std::ofstream>(path, std::ios::out | std::ios::trunc);
  if (!file->is_open()) return false;
  bus.subscribe([file](const engine::TraceEvent& event) { *file << trace_line(event) << '\n' << std::flush; });
  return true;
}

}  // namespace desktop
