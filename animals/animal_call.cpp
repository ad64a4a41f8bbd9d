/*
 * Runs an animal's call as a routine that lives while the component is enabled. onAwake seeds the
 * generator that the waits are drawn from, onEnable starts the routine and onDisable stops it.
 * After each wait the routine asks mayCall about the state at that moment, and callOnce then
 * scales the volume by the distance to the main camera.
 */
#include "animals/animal_call.h"

#include "level/gui_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace animals {

namespace {

// FNV-1a: a stable hash of the path, the same on every platform.
uint64_t hashOf(std::string_view text) {
  uint64_t h = 14695981039346656037ull;
  for (char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

void AnimalCall::describe(engine::Binding<AnimalCall>& b) {
  b.name("AnimalCall")
      .field("call", &AnimalCall::call)
      .field("minInterval", &AnimalCall::minInterval)
      .field("maxInterval", &AnimalCall::maxInterval)
      .field("fullVolumeDistance", &AnimalCall::fullVolumeDistance);
}

void AnimalCall::onAwake() {
  engine::Random world = this->world()->random();
  const uint64_t drawn = static_cast<uint64_t>(world.nextU32()) << 32 | world.nextU32();
  m_random.reseed(drawn ^ hashOf(gameObject().path()));
}

void AnimalCall::onEnable() {
  startRoutine(calling());
}

// Disabling the component alone would leave the routine running, and enabling it again would
// start a second one.
void AnimalCall::onDisable() {
  stopAllRoutines();
}

float AnimalCall::volumeAt(float distance) const {
  // With fullVolumeDistance at 25, a call 20 m away gives 1 and one 50 m away gives 25 / 50 = 0.5.
  if (distance <= fullVolumeDistance) return 1.0f;
  return std::max(0.0f, fullVolumeDistance / distance);
}

bool AnimalCall::isObjectsCall() const {
  const AnimalCall* last = nullptr;
  for (const auto& c : gameObject().components()) {
    // Only the exact type counts, and a destroyed component is passed over, so the one before it
    // becomes the object's call.
    if (!c->isDestroyed() && &c->type() == &staticType()) {
      last = static_cast<const AnimalCall*>(c.get());
    }
  }
  return last == this;
}

engine::Routine AnimalCall::calling() {
  for (;;) {
    // Negative or swapped settings still give a valid range: 8 and 20 wait 8 to 20 s, while a
    // minimum of 20 with a maximum of 8 waits 8 s each time.
    const float shortest = std::max(0.0f, std::min(minInterval, maxInterval));
    const float longest = std::max(shortest, maxInterval);
    co_await engine::WaitForSeconds{m_random.range(shortest, longest)};
    if (mayCall()) callOnce();
  }
}

bool AnimalCall::mayCall() const {
  return !call.empty() && !level::playState(*world()).gameover &&
         !gameObject().compareTag("deadbody") && world()->store().getInt(progress::keys::FX) == 1 &&
         isObjectsCall();
}

void AnimalCall::callOnce() {
  auto* source = getComponent<audio::AudioSource>();
  // Without an audio source this call is dropped and the routine goes on to its next wait.
  if (!source) return;
  float volume = 1.0f;
  if (const render::Camera* camera = render::Camera::main(*world())) {
    volume = volumeAt(glm::distance(camera->transform().position(), transform().position()));
  }
  source->playOneShot(call, volume);
}

}  // namespace animals
