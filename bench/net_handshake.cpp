// CPU per new HTTPS connection on the main thread, against the loopback stand-in backend.
//   BM_HandshakeSharedTrustStore: WebRequest as the game sends it (the trust store is loaded once per run).
//   BM_HandshakeTrustStoreLoadedEachTime: the same GET with the CA bundle handed to each transfer, which
//   makes libcurl parse every certificate in it again for each connection: the cost the shared store saves.
// Each request asks the server to close the connection, so every iteration is a full handshake.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"
#include "tests/tools/devbackend/DevBackendProcess.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) { return ReadWholeFile(path); }

// The built stand-in backend on free ports, for the whole program run.
struct Backend {
  TempFolder folder{"bench_handshake"};
  DevBackendProcess process{folder.path()};
  bool ready() const { return process.ready(); }
  std::string url() const { return process.ConfigUrl("/json/"); }
  fs::path caFile() const { return process.caFile(); }
};

Backend& TheBackend() {
  static Backend backend;
  return backend;
}

void BM_HandshakeSharedTrustStore(benchmark::State& state) {
  auto& backend = TheBackend();
  if (!backend.ready()) return state.SkipWithError("the stand-in backend did not start");
  Engine engine;  // its manager sends the requests
  WebRequestManager::Current().Configure({backend.caFile(), 30});
  for (auto _ : state) {
    auto r = WebRequest::Get(backend.url());
    r->SetRequestHeader("Connection", "close");
    r->Send();
    while (!r->isDone()) {
      WebRequestManager::Current().Poll();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (r->result() != WebRequestResult::Success) return state.SkipWithError(r->error().c_str());
  }
}
BENCHMARK(BM_HandshakeSharedTrustStore)->Unit(benchmark::kMillisecond)->Iterations(40);

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

void BM_HandshakeTrustStoreLoadedEachTime(benchmark::State& state) {
  auto& backend = TheBackend();
  if (!backend.ready()) return state.SkipWithError("the stand-in backend did not start");
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  std::string bundle = ReadAll(info && info->cainfo ? info->cainfo : "/etc/ssl/certs/ca-certificates.crt");
  bundle += "\n" + ReadAll(backend.caFile());
  CURLM* multi = curl_multi_init();
  const std::string url = backend.url();
  for (auto _ : state) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    curl_multi_add_handle(multi, easy);
    int running = 1;
    while (running) {
      curl_multi_perform(multi, &running);
      if (running) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    int queued = 0;
    CURLMsg* msg = curl_multi_info_read(multi, &queued);
    const bool ok = msg && msg->data.result == CURLE_OK;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    if (!ok) return state.SkipWithError("request failed");
  }
  curl_multi_cleanup(multi);
}
BENCHMARK(BM_HandshakeTrustStoreLoadedEachTime)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
