// consent.json: the player's answer to the sandbox consent form, kept in the
// data folder as {"answer": "consent" | "do_not_consent", "time": UTC}. The
// file is the player's to tamper with, so reading it never throws and never
// blocks, and writing it never replaces what is not a regular file: anything
// odd reads as "not answered yet", with the reason for one log line.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace sdk {

inline constexpr std::size_t kMaxConsentFileBytes = 64 * 1024;

struct KeptConsentAnswer {
  std::optional<bool> consents;  // set when the file holds one of the form's two answers
  std::string trouble;           // why a file standing there gives no answer; empty otherwise
};

// The answer kept at `path`; nothing at all there is no answer and no trouble.
KeptConsentAnswer read_consent_answer(const std::string& path);

// The answer in consent.json's words, for a file's whole text.
KeptConsentAnswer consent_answer_in(const std::string& text);

// Where the answer is written before it is renamed over `path`.
std::string consent_answer_being_written(const std::string& path);

// Keeps the answer at `path` whole or not at all: written to `path`.new, made
// durable, then renamed over `path`. The reason when it was not kept.
std::string keep_consent_answer(const std::string& path, bool consents, std::chrono::system_clock::time_point time);

}  // namespace sdk
