// An animal heard calling now and then: after a random wait of minInterval to maxInterval
// seconds (scaled time, so the calls stand still with the game paused) it plays its call once on
// the audio source of its own object, then waits again. A call is skipped, and the next wait
// begins, while the stored "FX" is not 1, once the animal is dead (tagged "deadbody") and while
// play is not running (GUI_Controller::gameover).
//
// The volume falls with the distance to the scene's main camera: full within fullVolumeDistance,
// then fullVolumeDistance / distance, so near animals are louder (full when there is no camera).
//
// The waits come from a generator of the call's own, seeded when it wakes from the world's seeded
// generator (a copy of it: the world's numbers, which every animal's seeded choices draw, are not
// touched) and the object's path, so two animals of a scene call at their own times and a run
// with the same seed hears the same calls.
//
// An object calls with one AnimalCall: the last on it, so a scene instance of a template that
// lists its own AnimalCall replaces the template's rather than adding a second voice.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/engine/random.h"

namespace animals {

class AnimalCall : public engine::ComponentOf<AnimalCall> {
 public:
  static void describe(engine::Binding<AnimalCall>& b);

  void onAwake() override;
  void onEnable() override;
  void onDisable() override;

  // The volume scale of a call heard `distance` metres away.
  float volumeAt(float distance) const;

  engine::SoundAsset call;
  float minInterval = 8.0f;          // seconds from one call to the next, at least...
  float maxInterval = 20.0f;         // ...and at most
  float fullVolumeDistance = 25.0f;  // metres from the main camera

 private:
  engine::Routine calling();
  // Whether this is the AnimalCall its object calls with (the last on it).
  bool isObjectsCall() const;
  bool mayCall() const;
  void callOnce();

  engine::Random m_random;
};

}  // namespace animals
