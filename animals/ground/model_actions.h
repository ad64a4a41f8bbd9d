// What the controllers do to an animal's model: find it, play its clips, set it on the ground.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string_view>

namespace animals {

// Seconds of the walk, run and fly cross-fades.
inline constexpr float kClipFadeSeconds = 0.1f;

// The object an editor field names, or the controller's own object when the field is empty (a
// scene defect that then animates and moves the controller's object).
engine::GameObject& modelOr(const engine::Ref<engine::GameObject>& model,
                            engine::Component& controller);

// Plain play and cross-fade on the object's animation; an object without one plays nothing.
void playOn(engine::GameObject& model, std::string_view clip);
void crossFadeOn(engine::GameObject& model, std::string_view clip,
                 float seconds = kClipFadeSeconds);

// Sets the object's height to the active terrain's at its horizontal position; without an active
// terrain the object keeps its height.
void snapToGround(engine::GameObject& model);

}  // namespace animals
