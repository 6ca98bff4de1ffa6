#pragma once
// libcurl, opened at the first web request rather than linked: it brings some twenty libraries
// (TLS, compression, name lookup, authentication) that the first frame has no use for. Only the web
// request sources include this header.
#include <curl/curl.h>
#include <openssl/ssl.h>

#include <string>

#include "engine/core/SharedLibrary.h"

/// The libcurl functions the request manager calls, and the one TLS call its trust store makes.
struct CurlApi : SharedLibrary {
  /// The runtime package's name, so a player's machine needs no development package.
  static constexpr const char* kLibrary = "libcurl.so.4";
  /// Opens `library` and binds every function; ok() false (with error()) when it cannot.
  explicit CurlApi(const std::string& library = kLibrary);

  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_version_info) version_info = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_share_init) share_init = nullptr;
  decltype(&curl_share_setopt) share_setopt = nullptr;
  decltype(&curl_share_cleanup) share_cleanup = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  // From the TLS library libcurl itself loads, found through it.
  decltype(&::SSL_CTX_set1_cert_store) ssl_ctx_set1_cert_store = nullptr;
};

/// Opened on the first call and kept for the run.
const CurlApi& Curl();
