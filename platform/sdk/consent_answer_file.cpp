#include "platform/sdk/consent_answer_file.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/engine/excerpt.h"
#include "platform/engine/regular_file.h"
#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/event_log_file.h"

namespace sdk {

namespace fs = std::filesystem;

namespace {

std::string name_of(const std::string& path) { return engine::excerpt(fs::path(path).filename().string()); }

// The player's consent.json is replaced only when it is a regular file, or a
// link to one (the link is replaced, its file left as it was).
std::string refusal_to_replace(const std::string& path) {
  if (engine::nothing_at(path)) return {};
  if (const std::string kind = engine::irregular_kind(path); !kind.empty())
    return name_of(path) + " is " + kind + ", not a regular file";
  std::error_code error;
  if (!fs::exists(fs::status(path, error))) return name_of(path) + " is a link that leads nowhere";
  return {};
}

// A link at the temporary name is not followed: writing through it would
// truncate whatever file it names.
std::string refusal_of_temporary(const std::string& path) {
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(path, error))) return name_of(path) + " is a link, not a regular file";
  return {};
}

std::string write_temporary(const std::string& temporary, const std::string& text) {
  if (std::string refusal = refusal_of_temporary(temporary); !refusal.empty()) return refusal;
  engine::OutputFile out;
  if (const std::string refusal = out.open(temporary, engine::OutputFile::Mode::truncate); !refusal.empty())
    return name_of(temporary) + " " + refusal;
  std::string error = out.write(text);
  if (error.empty()) error = out.sync();
  out.close();
  std::error_code ignored;
  if (!error.empty()) fs::remove(temporary, ignored);
  return error;
}

}  // namespace

KeptConsentAnswer consent_answer_in(const std::string& text) {
  // The JSON reader takes a NUL byte for the end of its input and would not
  // look at what follows; a file holding one is not JSON text at all.
  if (text.find('\0') != std::string::npos) return {std::nullopt, "a NUL byte in it"};
  nlohmann::json kept;
  try {
    kept = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return {std::nullopt, "not JSON: " + engine::excerpt(e.what())};
  } catch (const nlohmann::json::exception& e) {
    // Well-formed, but a number past a double's reach (1e999, 400 digits).
    return {std::nullopt, "a number too large to read: " + engine::excerpt(e.what())};
  }
  const auto answer = kept.is_object() ? kept.find("answer") : kept.end();
  if (answer == kept.end() || !answer->is_string()) return {std::nullopt, "no \"answer\" text in it"};
  if (*answer == kConsentAnswer) return {true, {}};
  if (*answer == kRefusalAnswer) return {false, {}};
  return {std::nullopt, "\"" + engine::excerpt(answer->get<std::string>()) + "\" is not an answer of the form"};
}

KeptConsentAnswer read_consent_answer(const std::string& path) {
  if (engine::nothing_at(path)) return {};
  const engine::FileText file = engine::read_regular_file(path, kMaxConsentFileBytes);
  if (!file.error.empty()) return {std::nullopt, file.error};
  return consent_answer_in(file.text);
}

std::string consent_answer_being_written(const std::string& path) { return path + ".new"; }

std::string keep_consent_answer(const std::string& path, bool consents, std::chrono::system_clock::time_point time) {
  if (std::string refusal = refusal_to_replace(path); !refusal.empty()) return refusal;
  const nlohmann::json kept{{"answer", answer_name(consents)}, {"time", utc_text(time)}};
  const std::string temporary = consent_answer_being_written(path);
  if (std::string error = write_temporary(temporary, kept.dump() + '\n'); !error.empty()) return error;
  std::error_code error;
  fs::rename(temporary, path, error);
  if (!error) return {};
  std::error_code ignored;
  fs::remove(temporary, ignored);
  return "rename: " + error.message();
}

}  // namespace sdk
