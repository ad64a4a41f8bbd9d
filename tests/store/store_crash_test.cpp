/*
 * A forked child writes a predictable series of values and reports the number of each finished
 * write through a pipe, while the parent sleeps, kills it and reads the reports. Since key and
 * value follow from the round and the number alone, the parent can rebuild what the save must
 * hold. It then opens the save and compares each key, allowing for one write that finished without
 * being reported. What it finds is the starting point of the next round.
 */
#include "platform/store/sqlite_store.h"
#include "tests/store/test_files.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

// A writer process is killed with SIGKILL at a random moment, again and again on the same save;
// each time the save must open cleanly and hold every write the writer had seen return.

namespace store {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int32_t, std::string>;
using State = std::map<std::string, Value>;

struct PlannedWrite {
  std::string key;
  Value value;
};

constexpr int kRounds = 60;
constexpr int kIntKeys = 50;
constexpr int kStringKeys = 7;
constexpr int kMixedKeys = 3;
constexpr int kMaxKillDelayMicroseconds = 30000;

// Write number `i` of a round: ints on "k" keys, strings on "s" keys, and "m" keys that change
// type. Values are never 0 or "", so a read tells the type apart.
PlannedWrite plannedWrite(int round, int32_t i) {
  // Unique across rounds while a round stays below a million writes: round 0, write 5 gives
  // 1000005. The last round starts at 60,000,000, well within int32_t.
  const int32_t number = (round + 1) * 1'000'000 + i;
  // The "m" keys change type over time: write 1 puts text in m1 and write 13 puts a number there,
  // since 13 % 8 = 5 and 13 % 3 = 1.
  switch (i % 8) {
    case 3:
    case 7:
      // The single and double quotes in the text would break SQL that was put together without
      // proper quoting.
      return {"s" + std::to_string(i % kStringKeys), "write '" + std::to_string(number) + "\""};
    case 1:
      return {"m" + std::to_string(i % kMixedKeys), "as text " + std::to_string(number)};
    case 5:
      return {"m" + std::to_string(i % kMixedKeys), number};
    default:
      return {"k" + std::to_string(i % kIntKeys), number};
  }
}

std::vector<std::string> allKeys() {
  std::vector<std::string> keys;
  // The default case gets only even numbers, so the odd "k" keys are never written and must stay
  // absent.
  for (int i = 0; i < kIntKeys; ++i) keys.push_back("k" + std::to_string(i));
  for (int i = 0; i < kStringKeys; ++i) keys.push_back("s" + std::to_string(i));
  for (int i = 0; i < kMixedKeys; ++i) keys.push_back("m" + std::to_string(i));
  return keys;
}

State readState(const Store& store) {
  State state;
  for (const std::string& key : allKeys()) {
    if (!store.hasKey(key)) continue;
    std::string text = store.getString(key);
    // Relies on getString giving an empty string for a key that holds an int.
    state[key] = text.empty() ? Value(store.getInt(key)) : Value(std::move(text));
  }
  return state;
}

std::string describe(const std::optional<Value>& value) {
  if (!value) return "absent";
  if (const auto* number = std::get_if<int32_t>(&*value)) return std::to_string(*number);
  return "\"" + std::get<std::string>(*value) + "\"";
}

std::optional<Value> lookUp(const State& state, const std::string& key) {
  auto it = state.find(key);
  return it == state.end() ? std::nullopt : std::optional<Value>(it->second);
}

// Runs in the forked child: only the store and write(2), then _exit, never back into the test.
[[noreturn]] void runWriter(const fs::path& file, int round, int ackFd) {
  try {
    std::unique_ptr<SqliteStore> store = SqliteStore::open(file);
    for (int32_t i = 0;; ++i) {
      const PlannedWrite write = plannedWrite(round, i);
      if (const auto* number = std::get_if<int32_t>(&write.value)) {
        store->setInt(write.key, *number);
      } else {
        store->setString(write.key, std::get<std::string>(write.value));
      }
      // Sent only after the store's call has returned, so a number in the pipe means a completed
      // write. If the pipe is full the child waits here, still with just one write unreported.
      if (::write(ackFd, &i, sizeof i) != sizeof i) _exit(3);
    }
  } catch (...) {
    // _exit skips the exit handlers and stream buffers inherited from the parent. The codes 2 and
    // 3 tell a store error from a pipe error in the parent's message.
    _exit(2);
  }
}

// Acknowledgements are 4-byte writes to a pipe, so each arrives whole.
std::vector<int32_t> readAcknowledgements(int fd) {
  // Read to the end of the pipe, which comes only when no write end is open: the parent has closed
  // its copy and the child is dead.
  std::string bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
  std::vector<int32_t> acks(bytes.size() / sizeof(int32_t));
  if (!acks.empty()) std::memcpy(acks.data(), bytes.data(), acks.size() * sizeof(int32_t));
  return acks;
}

TEST(SqliteStoreCrash, KilledWriterNeverLosesAnAcknowledgedWrite) {
  store_test::TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> killDelay(0, kMaxKillDelayMicroseconds);
  State before;
  int64_t acknowledgedInAll = 0;

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      // Never returns, so the child cannot run the parent's code below.
      runWriter(file, round, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(killDelay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting until the child is gone also ensures that its file locks are released before the
    // save is opened here.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself with status " << status;
    const std::vector<int32_t> acks = readAcknowledgements(pipeFds[0]);
    ::close(pipeFds[0]);
    // The numbers must run 0, 1, 2 without a gap, or their count would not identify the unreported
    // write.
    for (size_t i = 0; i < acks.size(); ++i) ASSERT_EQ(acks[i], static_cast<int32_t>(i));
    acknowledgedInAll += static_cast<int64_t>(acks.size());

    State acknowledged = before;
    for (int32_t i : acks) {
      PlannedWrite write = plannedWrite(round, i);
      // Applied in the order of writing, so the last write to a key wins.
      acknowledged[write.key] = write.value;
    }
    // The one write the writer may have finished without reporting it.
    const PlannedWrite unreported = plannedWrite(round, static_cast<int32_t>(acks.size()));

    std::string notice;
    // Destroyed at the end of the round, so the next child finds the save unlocked.
    std::unique_ptr<SqliteStore> store = SqliteStore::open(file, &notice);
    EXPECT_EQ(notice, "");
    const State after = readState(*store);
    for (const std::string& key : allKeys()) {
      const std::optional<Value> expected = lookUp(acknowledged, key);
      const std::optional<Value> actual = lookUp(after, key);
      const bool isUnreported = key == unreported.key && actual == unreported.value;
      EXPECT_TRUE(actual == expected || isUnreported)
          << "key " << key << " holds " << describe(actual) << ", expected " << describe(expected)
          << " after " << acks.size() << " acknowledged writes";
    }
    // Taken from the save and not from the reports, because the unreported write may have been
    // stored.
    before = after;
  }
  RecordProperty("acknowledged_writes", std::to_string(acknowledgedInAll));
  // Guards against a run in which each kill came before the first write and nothing was tested.
  EXPECT_GT(acknowledgedInAll, 0);
}

}  // namespace
}  // namespace store
