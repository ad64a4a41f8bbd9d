// A headless world for the calls' tests: the assembled fixture assets or the game's own, every
// component class of the game, frames of 1/60 s, a fixed seed, an in-memory store with "FX" as
// the test asks, play running, and a record of every sound started, when and how loud.
#pragma once

#include "platform/audio/null_audio_backend.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace call_tests {

struct Heard {
  double time;  // scaled seconds since the world started
  std::string clip;
  float volume;  // the voice's volume as it started
};

struct CallWorldSettings {
  uint64_t seed = 1;
  std::optional<int32_t> fx = 1;  // the stored "FX"; none: the key is absent
  std::filesystem::path assets = CALL_FIXTURE_ASSETS;
};

class CallWorld {
 public:
  explicit CallWorld(const CallWorldSettings& settings = {});
  ~CallWorld();
  CallWorld(const CallWorld&) = delete;
  CallWorld& operator=(const CallWorld&) = delete;

  void load(const std::string& scene) { world->loadNow(scene); }
  // Runs frames for `seconds`, adding every sound started to `heard`.
  void run(double seconds);
  // The object at `path`; a test that names a missing one fails at once (throws).
  engine::GameObject& object(const std::string& path) const;
  // When `clip` was started, in order.
  std::vector<double> timesOf(const std::string& clip) const;
  // How many started sounds end in "_call.wav".
  int calls() const;

  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
  std::vector<Heard> heard;

 private:
  audio::NullAudioBackend& backend() const;
};

}  // namespace call_tests
