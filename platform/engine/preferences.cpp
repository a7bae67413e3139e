/*
 * Applies the store's rules over whichever rows it is given. get_int and has_key both go through
 * lookup, while set_int and save call the rows directly and tell the observer when they succeed.
 * Reads, writes and saves each have their own failing flag, so trouble with one does not silence
 * reports about another.
 */
#include "platform/engine/preferences.h"

#include "platform/engine/excerpt.h"

namespace engine {

std::unique_ptr<PreferenceStore> PreferenceStore::in_memory(Observer observer) {
  return over_rows(memory_rows(), std::move(observer));
}

std::unique_ptr<PreferenceStore> PreferenceStore::over_rows(std::unique_ptr<PreferenceRows> rows, Observer observer) {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(rows), {}, std::move(observer)));
}

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceRows> rows, std::string path, Observer observer)
    : rows_(std::move(rows)), path_(std::move(path)), observer_(std::move(observer)) {}

PreferenceStore::~PreferenceStore() = default;

// An absent key, a stored 0 and a failed read all give 0; has_key is true only for the stored one.
std::int32_t PreferenceStore::get_int(const std::string& key) const { return lookup(key).value_or(0); }

bool PreferenceStore::has_key(const std::string& key) const { return lookup(key).has_value(); }

void PreferenceStore::set_int(const std::string& key, std::int32_t value) {
  if (!rows_->write(key, value)) {
    report_first_failure(write_failing_, "preferences: cannot write " + excerpt(key) + " (" + rows_->failure() +
                                             "); later failures of writes are not reported until one succeeds");
    // Leaving here keeps on_write from announcing a value the rows did not keep.
    return;
  }
  write_failing_ = false;
  if (observer_.on_write) observer_.on_write(key, value, kept());
}

void PreferenceStore::save() {
  if (!rows_->checkpoint()) {
    report_first_failure(save_failing_, "preferences: cannot checkpoint " + excerpt(path_) + " (" +
                                            rows_->failure() +
                                            "); later failures of saves are not reported until one succeeds");
    return;
  }
  save_failing_ = false;
  if (observer_.on_save) observer_.on_save(kept());
}

void PreferenceStore::report_error(const std::string& message) const {
  if (observer_.on_error) observer_.on_error(message);
}

// Sets the flag but never clears it; the callers do that on success. Two failures, a success and
// another failure therefore give two reports.
void PreferenceStore::report_first_failure(bool& failing, const std::string& message) const {
  if (!failing) report_error(message);
  failing = true;
}

std::optional<std::int32_t> PreferenceStore::lookup(const std::string& key) const {
  const PreferenceRows::Read read = rows_->read(key);
  if (read.failed) {
    report_first_failure(read_failing_, "preferences: cannot read " + excerpt(key) + " (" + rows_->failure() +
                                            "); later failures of reads are not reported until one succeeds");
    // To the caller this looks like an absent key; only the report tells them apart.
    return std::nullopt;
  }
  read_failing_ = false;
  return read.value;
}

}  // namespace engine
