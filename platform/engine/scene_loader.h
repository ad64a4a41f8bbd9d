// Reads scene and template files into object trees, validating them whole before anything of
// them reaches the running scene.
//
// A scene file (assets/scenes/NAME.yaml):
//   settings:                      # optional
//     fog: {enabled: true, color: "#9fb4c8", density: 0.004}
//     ambient: "#5a6270"
//   objects:
//     - name: Player               # every key but name is optional
//       tag: Player
//       active: true
//       position: [0, 12, -40]
//       rotation: [0, 90, 0]       # Euler degrees: roll about Z, then pitch about X, then yaw
//       scale: [1, 1, 1]
//       components:
//         - type: GUI_Controller   # a class of the component registry
//           enabled: true          # optional
//           PauseMenu: /Canvas/PauseMenu    # object references are paths in the same file
//           btnaudio: sounds/click.wav       # asset references are asset paths
//       children: [...]
//     - prefab: prefabs/rock.yaml  # an instance of a template, with overrides of name, tag,
//       name: rock2                # activation, transform, and extra components and children
//       position: [10, 0, 4]
// A template file (assets/prefabs/NAME.yaml) holds one object under `object:`; the paths in it
// start at that object ("/" is the template's root, "/Child" its child). A path written
// "scene:/Player/GunHolder" reaches past the template into the scene it is instantiated in,
// from that scene's roots, so one template can serve every scene that has a /Player. Such
// references are resolved once the whole scene is read (or, for a template instantiated at run
// time, against the live scene); one that names nothing is an error at its place in the
// template file, and the scene is not loaded (or the instance not made). In a scene file
// "scene:/A" means the same as "/A".
//
// What one file may expand to is bounded, so a small file cannot take the game's memory or
// stack: counting every object its templates and aliases repeat, a file makes at most
// kMaxFileObjects (100 000) objects, visits at most kMaxFileNodes (1 000 000) YAML nodes (each
// object, component and node of a value), nests objects at most kMaxObjectDepth (64) deep
// through children and templates, and values at most kMaxValueDepth (32). An object or value
// that contains itself through an alias (`&a {name: x, children: [*a]}`) is an error at its
// place.
#pragma once

#include "platform/engine/application.h"
#include "platform/engine/assets.h"
#include "platform/engine/game_object.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace engine {

class ComponentRegistry;

inline constexpr size_t kMaxFileObjects = 100'000;
inline constexpr size_t kMaxFileNodes = 1'000'000;
inline constexpr size_t kMaxObjectDepth = 64;
inline constexpr size_t kMaxValueDepth = 32;

// A scene read and checked, not yet live.
class SceneDocument {
 public:
  std::string name;
  std::string file;  // for messages
  std::vector<std::shared_ptr<GameObject>> roots;
  std::optional<FogSettings> fog;
  std::optional<Color> ambient;
  std::optional<SkySettings> sky;
  // What the file expanded to, its templates included.
  size_t objectCount = 0;
  size_t nodeCount = 0;
};

// Parsed template files, read once each.
class TemplateCache {
 public:
  explicit TemplateCache(const Assets& assets) : m_assets(assets) {}
  // The template's `object:` node; throws FileError for a missing or unreadable file.
  const YAML::Node& get(const std::string& assetPath);

 private:
  const Assets& m_assets;
  std::map<std::string, YAML::Node> m_nodes;
};

class SceneLoader {
 public:
  SceneLoader(const Assets& assets, const ComponentRegistry& registry, TemplateCache& templates)
      : m_assets(assets), m_registry(registry), m_templates(templates) {}

  // Scene names are letters, digits and underscores; throws FileError ("file:line:col: ...").
  std::unique_ptr<SceneDocument> loadScene(const std::string& sceneName);
  std::unique_ptr<SceneDocument> parseScene(const std::string& text, const std::string& file,
                                            const std::string& sceneName);
  // One fresh object tree from a template, its "scene:" paths resolved among `sceneRoots` (the
  // live scene's roots; null: there is no scene to reach); throws FileError.
  std::shared_ptr<GameObject> instantiate(
      const std::string& prefabPath,
      const std::vector<std::shared_ptr<GameObject>>* sceneRoots = nullptr);

 private:
  const Assets& m_assets;
  const ComponentRegistry& m_registry;
  TemplateCache& m_templates;
};

bool isValidSceneName(std::string_view name);

}  // namespace engine
