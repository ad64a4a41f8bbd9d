#include "platform/store/sqlite_store.h"
#include "platform/store/store.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

// Sections: the whole-file baseline, set-up, benchmarks.
//
// Write latency of the save store against rewriting the whole save on every write, and the cost
// of the reads that components make every frame. Runs in $TMPDIR (or /tmp): point it at the disk
// the game's save lives on.

namespace {

namespace fs = std::filesystem;

// ---- The whole-file baseline ----
// What a naive "save the whole save file" does: every write rewrites all keys to a temporary
// file, syncs it and renames it over the save.
class WholeFileStore final : public store::Store {
 public:
  explicit WholeFileStore(fs::path file) : m_file(std::move(file)) {}

  int32_t getInt(std::string_view key) const override {
    auto it = m_values.find(key);
    const int32_t* value = it == m_values.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return value ? *value : 0;
  }
  std::string getString(std::string_view key) const override {
    auto it = m_values.find(key);
    const std::string* value =
        it == m_values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
  }
  bool hasKey(std::string_view key) const override { return m_values.find(key) != m_values.end(); }
  void setInt(std::string_view key, int32_t value) override {
    m_values.insert_or_assign(std::string(key), value);
    save();
  }
  void setString(std::string_view key, std::string_view value) override {
    m_values.insert_or_assign(std::string(key), std::string(value));
    save();
  }
  void flush() override {}

 private:
  void save() const {
    std::string text;
    for (const auto& [key, value] : m_values) {
      if (const auto* number = std::get_if<int32_t>(&value)) {
        text += "i\t" + key + "\t" + std::to_string(*number) + "\n";
      } else {
        text += "s\t" + key + "\t" + std::get<std::string>(value) + "\n";
      }
    }
    const std::string temporary = m_file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), m_file.c_str()) != 0) {
      throw store::StoreError("cannot save " + m_file.string());
    }
  }

  fs::path m_file;
  std::map<std::string, std::variant<int32_t, std::string>, std::less<>> m_values;
};

// ---- Set-up ----
class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    m_path = pattern;
  }
  ~BenchDir() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
  }
  const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

using OpenStore = std::unique_ptr<store::Store> (*)(const fs::path& dir);

std::unique_ptr<store::Store> openSqlite(const fs::path& dir) {
  return store::SqliteStore::open(dir / "progress.db");
}

std::unique_ptr<store::Store> openWholeFile(const fs::path& dir) {
  return std::make_unique<WholeFileStore>(dir / "progress.txt");
}

// About what a player's save holds: guns, levels, settings.
constexpr int kKeysPresent = 100;

void fillSave(store::Store& save) {
  for (int i = 0; i < kKeysPresent; ++i) {
    const std::string key = "Key" + std::to_string(i);
    if (i % 4 == 0) {
      save.setString(key, "value of " + key);
    } else {
      save.setInt(key, i * 37);
    }
  }
}

// Per-operation latencies as counters: the mean that the benchmark library reports hides the
// tail that a frame would feel.
void reportPercentiles(benchmark::State& state, std::vector<double>& microseconds) {
  if (microseconds.empty()) return;
  std::sort(microseconds.begin(), microseconds.end());
  auto at = [&](double fraction) {
    return microseconds[static_cast<size_t>(fraction * (microseconds.size() - 1))];
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
}

// ---- Benchmarks ----
void BM_SetInt(benchmark::State& state, OpenStore openStore) {
  BenchDir dir;
  std::unique_ptr<store::Store> save = openStore(dir.path());
  fillSave(*save);
  std::vector<double> latencies;
  int32_t cash = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    save->setInt("Cash", ++cash);
    const auto end = std::chrono::steady_clock::now();
    latencies.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  reportPercentiles(state, latencies);
}
BENCHMARK_CAPTURE(BM_SetInt, SqliteStore, &openSqlite);
BENCHMARK_CAPTURE(BM_SetInt, WholeFileStore, &openWholeFile);

void BM_SetIntThenFlush(benchmark::State& state) {
  BenchDir dir;
  std::unique_ptr<store::Store> save = openSqlite(dir.path());
  fillSave(*save);
  std::vector<double> latencies;
  int32_t cash = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    save->setInt("Cash", ++cash);
    save->flush();
    const auto end = std::chrono::steady_clock::now();
    latencies.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  reportPercentiles(state, latencies);
}
BENCHMARK(BM_SetIntThenFlush);

void BM_GetInt(benchmark::State& state) {
  BenchDir dir;
  std::unique_ptr<store::Store> save = openSqlite(dir.path());
  fillSave(*save);
  int i = 0;
  const std::vector<std::string> keys = {"Key1", "Key50", "Key99", "Absent"};
  for (auto _ : state) benchmark::DoNotOptimize(save->getInt(keys[++i & 3]));
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
