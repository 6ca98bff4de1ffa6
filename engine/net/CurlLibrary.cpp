/*
 * Fills a table of function pointers from libcurl at run time and shares one instance of it.
 */
#include "engine/net/CurlLibrary.h"

// The header fixes each pointer's type at compile time, but the symbol is found by its string, so
// the two must name the same function.
CurlApi::CurlApi(const std::string& library) : SharedLibrary(library) {
  Bind(global_init, "curl_global_init");
  Bind(version_info, "curl_version_info");
  Bind(easy_init, "curl_easy_init");
  Bind(easy_setopt, "curl_easy_setopt");
  Bind(easy_getinfo, "curl_easy_getinfo");
  Bind(easy_strerror, "curl_easy_strerror");
  Bind(easy_cleanup, "curl_easy_cleanup");
  Bind(multi_init, "curl_multi_init");
  Bind(multi_add_handle, "curl_multi_add_handle");
  Bind(multi_remove_handle, "curl_multi_remove_handle");
  Bind(multi_perform, "curl_multi_perform");
  Bind(multi_info_read, "curl_multi_info_read");
  Bind(multi_cleanup, "curl_multi_cleanup");
  Bind(share_init, "curl_share_init");
  Bind(share_setopt, "curl_share_setopt");
  Bind(share_cleanup, "curl_share_cleanup");
  Bind(slist_append, "curl_slist_append");
  Bind(slist_free_all, "curl_slist_free_all");
  Bind(ssl_ctx_set1_cert_store, "SSL_CTX_set1_cert_store");
}

// A failed open is kept too: later calls return the same object without trying again.
const CurlApi& Curl() {
  static const CurlApi api;
  return api;
}
