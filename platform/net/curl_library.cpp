/*
 * Fills a table of libcurl function pointers from a shared library and initialises libcurl, so
 * that load_curl yields either a table ready for use or an error text.
 */
#include "platform/net/curl_library.h"

namespace net {

namespace {

bool find_curl(const SharedLibrary& library, CurlLibrary& curl, std::string& error) {
  // Kept out of the table because only this function calls it.
  decltype(&curl_global_init) global_init = nullptr;
  // The chain stops at the first name that look_up fails on, which leaves the later pointers null,
  // so after a false return the table must not be called through.
  const bool found = look_up(library, "curl_global_init", global_init, error) &&
                     look_up(library, "curl_easy_init", curl.easy_init, error) &&
                     look_up(library, "curl_easy_setopt", curl.easy_setopt, error) &&
                     look_up(library, "curl_easy_getinfo", curl.easy_getinfo, error) &&
                     look_up(library, "curl_easy_strerror", curl.easy_strerror, error) &&
                     look_up(library, "curl_easy_cleanup", curl.easy_cleanup, error) &&
                     look_up(library, "curl_multi_init", curl.multi_init, error) &&
                     look_up(library, "curl_multi_add_handle", curl.multi_add_handle, error) &&
                     look_up(library, "curl_multi_remove_handle", curl.multi_remove_handle, error) &&
                     look_up(library, "curl_multi_perform", curl.multi_perform, error) &&
                     look_up(library, "curl_multi_poll", curl.multi_poll, error) &&
                     look_up(library, "curl_multi_wakeup", curl.multi_wakeup, error) &&
                     look_up(library, "curl_multi_info_read", curl.multi_info_read, error) &&
                     look_up(library, "curl_multi_cleanup", curl.multi_cleanup, error);
  if (!found) return false;
  // Once for the process: the library is never closed, and nothing calls the matching cleanup.
  if (const CURLcode code = global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    // easy_strerror is already set here, since this point is reached only when every lookup
    // succeeded. A failed initialisation counts like a missing function: the caller gets false and
    // the reason.
    error = "curl_global_init failed (" + std::string(curl.easy_strerror(code)) + ")";
    return false;
  }
  return true;
}

}  // namespace

const CurlLoading& load_curl(const std::string& file) { return load_functions<CurlLibrary>(file, find_curl); }

}  // namespace net
