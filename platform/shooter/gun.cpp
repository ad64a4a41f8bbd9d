/*
 * Runs a bolt-action gun as a state machine of ready, bolting and reloading. Firing spends a
 * loaded shot; when none are left the gun works its bolt, which takes a cartridge from the
 * magazine, or reloads first if the magazine is empty. Updates advance the bolt or reload on
 * scaled time and return the gun to ready. Zoom is separate from those states: it steps through
 * fields of view on the view camera and hides the view model meanwhile.
 */
#include "platform/shooter/gun.h"

#include "platform/animation/components/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/muzzle_flash.h"
#include "platform/render/tracer.h"
#include "platform/shooter/bullet.h"
#include "platform/shooter/tuning.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shooter {

void Gun::describe(engine::Binding<Gun>& b) {
  b.name("Gun")
      .field("bullet", &Gun::bullet)
      .field("muzzle", &Gun::muzzle)
      .field("view", &Gun::view)
      .field("viewModel", &Gun::viewModel)
      .field("fireInterval", &Gun::fireInterval)
      .field("shotsPerBolt", &Gun::shotsPerBolt)
      .field("magazineSize", &Gun::magazineSize)
      .field("boltClip", &Gun::boltClip)
      .field("boltSeconds", &Gun::boltSeconds)
      .field("reloadSeconds", &Gun::reloadSeconds)
      .field("zoomLevels", &Gun::zoomLevels)
      .field("fireSound", &Gun::fireSound)
      .field("boltEndSound", &Gun::boltEndSound)
      .field("reloadStartSound", &Gun::reloadStartSound)
      .field("reloadEndSound", &Gun::reloadEndSound);
}

namespace {
// The gun's own bolt motion: it rolls over and back while the bolt is worked.
constexpr float kBoltRollDegrees = 14.0f;
// Slack for comparing scaled time, which is a sum of frame times.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// The first load does not come out of the magazine: with one shot per bolt and a magazine of 5,
// six shots are fired before the first forced reload.
void Gun::onAwake() {
  m_shotsLeft = shotsPerBolt;
  m_cartridges = magazineSize;
  m_restRotation = transform().localRotation();
}

void Gun::onDisable() {
  // A gun put away leaves the scope.
  unzoom();
}

// ---------------------------------------------------------------- firing

bool Gun::canFire() const {
  // The interval matters when a bolt loads several shots; otherwise the bolt usually sets the
  // pace.
  return m_state == State::Ready && m_shotsLeft > 0 && isActiveAndEnabled() &&
         world()->time() + kTimeSlack >= m_nextShotAt;
}

engine::GameObject* Gun::viewObject() const {
  if (engine::GameObject* v = view.get()) return v;
  render::Camera* main = render::Camera::main(*world());
  return main ? &main->gameObject() : nullptr;
}

render::Camera* Gun::viewCamera() const {
  engine::GameObject* v = viewObject();
  return v ? v->getComponent<render::Camera>() : nullptr;
}

Bullet* Gun::fire() {
  if (!canFire()) return nullptr;
  engine::World& w = *world();
  const engine::GameObject* from = muzzle.get() ? muzzle.get() : &gameObject();
  const engine::GameObject* v = viewObject();
  // The bullet starts at the muzzle but flies parallel to the line of sight, falling back to the
  // muzzle's own direction when there is no view.
  const engine::Vec3 direction = (v ? v : from)->transform().forward();
  Bullet* shot = nullptr;
  try {
    engine::GameObject& o =
        w.instantiate(bullet.path, from->transform().position(), engine::lookRotation(direction));
    shot = o.getComponent<Bullet>();
    if (!shot) {
      w.log().write(gameObject().path() + ": bullet template " + bullet.path + " has no Bullet");
      // Removes the useless instance at once. Both failure paths return before any shot is spent
      // or the interval starts.
      w.destroyImmediate(o);
      return nullptr;
    }
  } catch (const engine::FileError& e) {
    w.log().write(gameObject().path() + ": cannot fire: " + e.what());
    return nullptr;
  }
  // The root is passed so that the whole rig, not just the gun, is left out of the bullet's rays.
  shot->setShooter(&transform().root()->gameObject());
  --m_shotsLeft;
  m_nextShotAt = w.time() + static_cast<double>(fireInterval);
  play(fireSound);
  if (auto* flash = gameObject().getComponentInChildren<render::MuzzleFlash>()) {
    flash->fire(w.time());
    // The shot leaves along the line of sight; its streak is drawn out of the barrel.
    if (auto* tracer = shot->getComponent<render::Tracer>()) {
      tracer->launchFrom(flash->transform().position(), shot->transform().position());
    }
  }
  if (m_shotsLeft <= 0) startBolt();
  return shot;
}

// ---------------------------------------------------------------- bolt and reload

anim::Animation* Gun::boltAnimation() const {
  auto* animation = gameObject().getComponentInChildren<anim::Animation>();
  if (!animation || !animation->animator()) return nullptr;
  // A non-null result guarantees that the clip exists, which boltProgress relies on when it uses
  // the clip's index.
  return animation->animator()->model().findClip(boltClip) >= 0 ? animation : nullptr;
}

// Reached again from finishReload, so an empty magazine leads through a reload and back here to
// take the cartridge.
void Gun::startBolt() {
  if (m_cartridges <= 0) {
    startReload();
    return;
  }
  --m_cartridges;
  m_state = State::Bolting;
  m_elapsed = 0.0f;
  m_clipProgress = 0.0f;
  anim::Animation* animation = boltAnimation();
  // Without a clip that plays, the bolt is timed by boltSeconds and the gun is rolled by code
  // instead.
  m_boltByClip = animation && animation->play(boltClip);
}

// Gives the fraction of the bolt motion done. A clip that has stopped or can no longer be found
// counts as finished, so the gun cannot stay stuck in bolting.
float Gun::boltProgress() {
  if (!m_boltByClip) return boltSeconds > 0.0f ? std::min(m_elapsed / boltSeconds, 1.0f) : 1.0f;
  const anim::Animation* animation = boltAnimation();
  if (!animation || !animation->isPlaying(boltClip)) return 1.0f;
  const anim::Animator& animator = *animation->animator();
  const auto clip = static_cast<size_t>(animator.model().findClip(boltClip));
  const float progress = animator.time(boltClip) / animator.model().clips[clip].length;
  // A looping clip that wrapped since the last frame has passed its end.
  if (progress < m_clipProgress) return 1.0f;
  m_clipProgress = progress;
  return progress;
}

void Gun::poseBolt(float progress) {
  // Back at rest when the gun is ready again.
  const float t = std::min(progress / kBoltReadyFraction, 1.0f);
  // Half a sine wave: no roll at the start, 14 degrees halfway and none at the end. It is applied
  // to the saved rest rotation, so errors do not build up over frames.
  const float roll = kBoltRollDegrees * std::sin(std::numbers::pi_v<float> * t);
  transform().setLocalRotation(m_restRotation * engine::angleAxis(roll, engine::kForward));
}

void Gun::finishBolt() {
  m_state = State::Ready;
  // The count is asked for anew after each bolt, so a change in the tuning takes effect from the
  // next load.
  m_shotsLeft = tuning().shotsPerBolt(*world(), *this);
  play(boltEndSound);
}

void Gun::reload() {
  // A reload is refused while the bolt is moving or when the magazine is already full.
  if (m_state == State::Ready && m_cartridges < magazineSize) startReload();
}

void Gun::startReload() {
  m_state = State::Reloading;
  m_elapsed = 0.0f;
  play(reloadStartSound);
}

void Gun::finishReload() {
  // At least one cartridge, even for a magazine size of 0; otherwise the bolt below would find
  // none and start another reload without end.
  m_cartridges = std::max(magazineSize, 1);
  m_state = State::Ready;
  play(reloadEndSound);
  // A reload forced by a bolt goes on to chamber a round.
  if (m_shotsLeft <= 0) startBolt();
}

void Gun::onUpdate() {
  const float dt = world()->deltaTime();
  switch (m_state) {
    case State::Ready:
      break;
    case State::Bolting: {
      m_elapsed += dt;
      const float progress = boltProgress();
      // Posed before finishing, so the last pose of the motion is the rest rotation.
      if (!m_boltByClip) poseBolt(progress);
      if (progress >= kBoltReadyFraction) finishBolt();
      break;
    }
    case State::Reloading:
      m_elapsed += dt;
      if (m_elapsed >= reloadSeconds) finishReload();
      break;
  }
}

// ---------------------------------------------------------------- zoom and sound

void Gun::zoom() {
  render::Camera* camera = viewCamera();
  if (!camera || zoomLevels.empty()) return;
  // Saved only on leaving the unzoomed view; saving at every step would store a zoomed value as
  // the one to return to. With levels 30 and 15 and a camera at 60, repeated calls give 30, 15,
  // 60.
  if (m_zoomLevel < 0) m_unzoomedFieldOfView = camera->fieldOfView;
  ++m_zoomLevel;
  if (m_zoomLevel >= static_cast<int>(zoomLevels.size())) m_zoomLevel = -1;
  applyZoom();
}

void Gun::unzoom() {
  // Without this check, a gun that never zoomed would write a field of view it had not saved.
  if (m_zoomLevel < 0) return;
  m_zoomLevel = -1;
  applyZoom();
}

void Gun::applyZoom() {
  // The model is switched before the camera check, so it comes back even if the camera is gone.
  if (engine::GameObject* model = viewModel.get()) model->setActive(m_zoomLevel < 0);
  render::Camera* camera = viewCamera();
  if (!camera) return;
  camera->fieldOfView =
      m_zoomLevel >= 0 ? zoomLevels[static_cast<size_t>(m_zoomLevel)] : m_unzoomedFieldOfView;
}

void Gun::play(const engine::SoundAsset& sound) {
  if (sound.empty() || !tuning().gunSoundsOn(*world())) return;
  // The nearest audio source plays the sound, starting with the gun itself and going up through
  // its parents; with none, the gun stays silent.
  for (engine::GameObject* o = &gameObject(); o; o = o->parent()) {
    if (auto* source = o->getComponent<audio::AudioSource>()) {
      source->playOneShot(sound);
      return;
    }
  }
}

}  // namespace shooter
