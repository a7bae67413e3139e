#include "platform/engine/trace.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/time.h"

namespace engine {

const TraceValue* TraceEvent::field(const std::string& name) const {
  for (const auto& [key, value] : fields)
    if (key == name) return &value;
  return nullptr;
}

std::string TraceEvent::text(const std::string& name) const {
  const TraceValue* v = field(name);
  if (!v) return {};
  if (auto* s = std::get_if<std::string>(v)) return *s;
  return {};
}

double TraceEvent::number(const std::string& name) const {
  const TraceValue* v = field(name);
  if (!v) return 0;
  if (auto* d = std::get_if<double>(v)) return *d;
  if (auto* i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
  if (auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
  return 0;
}

std::string json_escape(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

namespace {
std::string number_text(double d) {
  if (!std::isfinite(d)) return "null";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", d);
  return buf;
}

std::string value_json(const TraceValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return '"' + json_escape(*s) + '"';
  if (auto* d = std::get_if<double>(&v)) return number_text(*d);
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  return std::get<bool>(v) ? "true" : "false";
}
}  // namespace

std::string TraceEvent::to_json() const {
  char head[96];
  std::snprintf(head, sizeof head, "{\"t\":%.4f,\"frame\":%llu,\"kind\":", t,
                static_cast<unsigned long long>(frame));
  std::string out = head;
  out += '"' + json_escape(kind) + '"';
  for (const auto& [key, value] : fields) {
    out += ",\"" + json_escape(key) + "\":" + value_json(value);
  }
  out += '}';
  return out;
}

bool TraceBus::write_to_file(const std::string& path) {
  file_.open(path, std::ios::out | std::ios::trunc);
  return file_.is_open();
}

int TraceBus::subscribe(Listener listener) {
  listeners_.emplace_back(next_id_, std::move(listener));
  return next_id_++;
}

void TraceBus::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void TraceBus::publish(std::string kind, TraceFields fields) {
  if (!has_listeners()) return;
  TraceEvent event{clock_ ? clock_->game_time : 0, clock_ ? clock_->frame : 0, std::move(kind),
                   std::move(fields)};
  if (file_.is_open()) {
    file_ << event.to_json() << '\n';
    file_.flush();
  }
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(event);
}

}  // namespace engine
