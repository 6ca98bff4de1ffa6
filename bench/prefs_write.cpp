// 10,000 preference writes, each committed before it returns, into a fresh store in a temp folder.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

fs::path TempDir() {
  // mkdtemp fills in the six X characters in place, so the pattern has to be a writable string.
  std::string pattern = (fs::temp_directory_path() / "ovaro-bench-prefs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

void BM_TenThousandWrites(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::string> keys;
  // For 10,000 writes the 500 keys come round 20 times: in the first iteration 500 writes insert
  // and 9,500 update. They are built here to keep string formatting out of the timed loop.
  for (int i = 0; i < count; ++i) keys.push_back("key" + std::to_string(i % 500));  // inserts, then updates
  const fs::path dir = TempDir();
  if (!PlayerPrefs::Open(dir).ok()) {
    state.SkipWithError("cannot open the store");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) PlayerPrefs::SetInt(keys[static_cast<std::size_t>(i)], i);
  }
  // The store is closed before its folder is deleted from under it.
  PlayerPrefs::Close();
  fs::remove_all(dir);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TenThousandWrites)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
