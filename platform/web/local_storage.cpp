#include "platform/web/local_storage.h"

#include <emscripten.h>

#include <charconv>

namespace web {

namespace {

// A text comes from the page in two steps: its length in UTF-8 bytes (-1 for
// none), then the bytes into a buffer of ours; the page holds it in between.
EM_JS(int, local_storage_value_length, (const char* key), {
  let value = null;
  try {
    value = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    value = null;
  }
  Module.atelierStorageText = value;
  return value === null ? -1 : lengthBytesUTF8(value);
});

// Every key that starts with `prefix`, each as "<UTF-8 length>:<key>".
EM_JS(int, local_storage_keys_length, (const char* prefix), {
  const start = UTF8ToString(prefix);
  let listed = "";
  try {
    const storage = window.localStorage;
    for (let i = 0; i < storage.length; ++i) {
      const key = storage.key(i);
      if (key !== null && key.startsWith(start)) listed += lengthBytesUTF8(key) + ":" + key;
    }
  } catch (e) {
    listed = "";
  }
  Module.atelierStorageText = listed;
  return lengthBytesUTF8(listed);
});

EM_JS(void, local_storage_take_text, (char* into, int capacity), {
  stringToUTF8(Module.atelierStorageText || "", into, capacity);
  Module.atelierStorageText = null;
});

EM_JS(int, local_storage_set, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, local_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

// The reason storage cannot be used, as the browser words it; empty when it can.
EM_JS(int, local_storage_refusal_length, (), {
  let refusal = "";
  try {
    const storage = window.localStorage;
    if (!storage) refusal = "the browser has none";
    else storage.getItem("atelier.pref.format");
  } catch (e) {
    refusal = String(e && e.name ? e.name + ": " + e.message : e);
  }
  Module.atelierStorageText = refusal;
  return lengthBytesUTF8(refusal);
});

std::string take_text(int length) {
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  local_storage_take_text(text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// "<length>:<key>" after one another; a malformed listing ends the list.
std::vector<std::string> split_listing(const std::string& listing) {
  std::vector<std::string> keys;
  std::size_t at = 0;
  while (at < listing.size()) {
    const std::size_t colon = listing.find(':', at);
    std::size_t length = 0;
    if (colon == std::string::npos) break;
    const auto [end, error] = std::from_chars(listing.data() + at, listing.data() + colon, length);
    if (error != std::errc() || end != listing.data() + colon || length > listing.size() - colon - 1) break;
    keys.push_back(listing.substr(colon + 1, length));
    at = colon + 1 + length;
  }
  return keys;
}

}  // namespace

std::optional<std::string> LocalStorage::get(const std::string& key) const {
  const int length = local_storage_value_length(key.c_str());
  if (length < 0) return std::nullopt;
  return take_text(length);
}

bool LocalStorage::set(const std::string& key, const std::string& value) {
  return local_storage_set(key.c_str(), value.c_str()) != 0;
}

void LocalStorage::remove(const std::string& key) { local_storage_remove(key.c_str()); }

std::vector<std::string> LocalStorage::keys_with_prefix(const std::string& prefix) const {
  return split_listing(take_text(local_storage_keys_length(prefix.c_str())));
}

bool local_storage_available(std::string& why) {
  why = take_text(local_storage_refusal_length());
  return why.empty();
}

}  // namespace web
