// Where a preference store keeps its rows: an SQLite file on the desktop, the
// browser's own store in a page, or plain memory. The store's rules (an absent
// key reads 0, a failure said once, the trace told where a write went) are the
// same over all of them; the rows only read, write and checkpoint.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class PreferenceRows {
 public:
  // What a read found: the value, no value, or a failure (why: failure()).
  struct Read {
    bool failed = false;
    std::optional<std::int32_t> value;
  };

  virtual ~PreferenceRows() = default;

  virtual Read read(const std::string& key) const = 0;
  // False when the value could not be kept; failure() says why.
  virtual bool write(const std::string& key, std::int32_t value) = 0;
  // Makes what was written safe in one piece (the desktop's log folded into its
  // file); false when that could not be done.
  virtual bool checkpoint() = 0;
  // Whether what is written now outlasts this run.
  virtual bool lasting() const = 0;
  // Why the last read, write or checkpoint that failed did.
  virtual std::string failure() const = 0;
};

// Rows that live only as long as the run: for a store with nowhere to go, and
// for one read into memory because this run may not write where it came from.
std::unique_ptr<PreferenceRows> memory_rows();

}  // namespace engine
