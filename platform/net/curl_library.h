// libcurl, opened at the first transfer rather than when the game starts: the
// library and the two dozen it brings (TLS, Kerberos, LDAP, IDN) cost a start
// more than all the rest of it, and most runs download nothing. Its functions
// are looked up once and kept for the life of the process.
#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/net/shared_library.h"

namespace net {

// The file opened: the library's name as the loader knows it, from the runtime
// package that the -dev package of the build depends on.
inline constexpr const char* kCurlLibraryFile = "libcurl.so.4";

// The libcurl functions the transfers call.
struct CurlLibrary {
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
};

using CurlLoading = LoadedFunctions<CurlLibrary>;

// The library in `file`, opened, looked up and initialised at the first call
// for that file, from any thread; later calls give the same answer.
const CurlLoading& load_curl(const std::string& file = kCurlLibraryFile);

}  // namespace net
