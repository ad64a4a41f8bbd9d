// A world on the ads test assets (the game's menu and ad objects beside a settings file with
// ads off), Android or desktop, its input through the ads' gate, frames of 1/10 s.
#pragma once

#include "ads/new_admob.h"
#include "app/game_components.h"
#include "platform/ads/ads_system.h"
#include "platform/ads/simulated_ads.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"

#include <memory>

struct AdWorld {
  explicit AdWorld(engine::Platform platform = engine::Platform::Android,
                   mobileads::NetworkSettings network = {}) {
    app::registerGameComponents();
    engine::WorldSettings s;
    s.assetRoot = ADS_FIXTURE_ASSETS;
    s.platform = platform;
    s.fixedDeltaTime = 0.1f;
    s.screenSize = {1280.0f, 720.0f};
    world = std::make_unique<engine::World>(s, store);
    mobileads::SimulatedAds::configure(*world, network);
    gate = std::make_unique<mobileads::AdInputGate>(*world, input);
    world->setInputBackend(gate.get());
    world->loadNow("Empty");
  }

  engine::GameObject& placeManager(const char* prefab = "prefabs/ads.yaml") {
    return world->instantiate(prefab);
  }
  ads::NewAdmob* manager() { return ads::NewAdmob::Singleton(*world); }
  mobileads::SimulatedAds& ads() { return mobileads::SimulatedAds::of(*world); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  // Runs frames until `seconds` of real time have passed since the start.
  void until(double seconds) {
    while (world->realtime() < seconds - 1e-6) world->step();
  }

  store::MemoryStore store;
  input::ScriptedInput input;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<mobileads::AdInputGate> gate;
};
