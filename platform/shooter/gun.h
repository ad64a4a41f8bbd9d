// A bolt-action rifle of the rig: it fires bullets along the view, works its bolt after the
// last shot of each bolt cycle, reloads an empty magazine and zooms its scope.
//
// The cycle: a ready gun fires at most once per `fireInterval`. Each shot spawns the `bullet`
// template at the muzzle, looking along the view. After the last shot of the cycle the gun bolts:
// one cartridge leaves the magazine and the bolt animation plays (the `boltClip` of an Animation
// on the gun, or else a bolt motion of the gun's own over `boltSeconds`); when the animation has
// passed 90 % of its length the gun is ready again, with the shots the loadout gives for the next
// cycle. A bolt that finds the magazine empty reloads first (`reloadSeconds`, refilling
// `magazineSize` cartridges from an endless supply) and then bolts. The first cycle has the
// configured `shotsPerBolt`.
//
// The scope: "Zoom" steps the view camera's field of view through `zoomLevels` and, past the
// last, back out; leaving the zoom restores the field of view the camera had before.
//
// Each shot sets off the MuzzleFlash on the gun or under it (at the barrel tip), if it has one.
// The gun's `viewModel` (the rifle the player sees in the lower right) shows only out of the
// scope: through it the rifle would fill the view.
//
// Sounds (fire, bolt end, reload start, reload end) are one-shots on the nearest AudioSource of
// the gun or its ancestors, heard only while the loadout's sound switch allows. Everything runs
// on scaled game time, so a paused game holds its guns where they are.
#pragma once

#include "platform/engine/component_of.h"

#include <string>
#include <vector>

namespace render {
class Camera;
}
namespace anim {
class Animation;
}

namespace shooter {

class Bullet;

class Gun : public engine::ComponentOf<Gun> {
 public:
  // Of the bolt animation's length, the part after which the gun is ready again.
  static constexpr float kBoltReadyFraction = 0.9f;

  enum class State { Ready, Bolting, Reloading };

  static void describe(engine::Binding<Gun>& b);

  // Fires one bullet if the gun is ready; returns the bullet, or null when it did not fire.
  Bullet* fire();
  // Whether a fire() now would shoot.
  bool canFire() const;
  // Starts a reload when the magazine is not full and the gun is not busy.
  void reload();
  // One step into the scope, or out of it after the last level.
  void zoom();
  // Out of the scope.
  void unzoom();

  State state() const { return m_state; }
  int shotsLeft() const { return m_shotsLeft; }    // until the next bolt
  int cartridges() const { return m_cartridges; }  // in the magazine
  int zoomLevel() const { return m_zoomLevel; }    // index in zoomLevels, -1 unzoomed
  bool zoomed() const { return m_zoomLevel >= 0; }

  void onAwake() override;
  void onDisable() override;
  void onUpdate() override;

  engine::PrefabAsset bullet;                 // the template fired
  engine::Ref<engine::GameObject> muzzle;     // where bullets appear; the gun itself if empty
  engine::Ref<engine::GameObject> view;       // whose forward is the line of fire; main camera
  engine::Ref<engine::GameObject> viewModel;  // shown unzoomed, hidden in the scope; optional
  float fireInterval = 0.3f;                  // seconds between two shots of one cycle
  int32_t shotsPerBolt = 1;                   // shots of the first cycle
  int32_t magazineSize = 5;                   // cartridges
  std::string boltClip = "bolt";              // the Animation clip of the bolt, if any
  float boltSeconds = 0.9f;                   // length of the gun's own bolt motion
  float reloadSeconds = 2.5f;
  std::vector<float> zoomLevels{25.0f, 10.0f};  // fields of view, degrees, in order
  engine::SoundAsset fireSound;
  engine::SoundAsset boltEndSound;
  engine::SoundAsset reloadStartSound;
  engine::SoundAsset reloadEndSound;

 private:
  engine::GameObject* viewObject() const;
  render::Camera* viewCamera() const;
  anim::Animation* boltAnimation() const;
  void startBolt();
  void finishBolt();
  void startReload();
  void finishReload();
  // 0 at the start of the bolt, 1 at its end.
  float boltProgress();
  void poseBolt(float progress);
  void applyZoom();
  void play(const engine::SoundAsset& sound);

  State m_state = State::Ready;
  int m_shotsLeft = 0;
  int m_cartridges = 0;
  double m_nextShotAt = 0.0;  // scaled time
  float m_elapsed = 0.0f;     // seconds in the present bolt or reload
  bool m_boltByClip = false;
  float m_clipProgress = 0.0f;  // of the bolt clip at the last frame
  engine::Quat m_restRotation{1.0f, 0.0f, 0.0f, 0.0f};
  int m_zoomLevel = -1;
  float m_unzoomedFieldOfView = 60.0f;
};

}  // namespace shooter
