/*
 * Turns the YAML text of scenes and templates into trees of GameObjects. A SceneBuilder walks the
 * nodes of one file recursively; a "prefab" key starts another builder on the template's node from
 * the TemplateCache, and both charge the same Expansion, so limits and cycle detection span nested
 * files. References are not set during the walk: codecs queue fixups, which run once the tree they
 * search is complete. A LoadError knows only a line and column, so it is turned into a FileError
 * at the boundary of the file it arose in; outer files then pass it on unchanged.
 */
#include "platform/engine/scene_loader.h"

#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/yaml_text.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// A scene is built at depth 0 and each template one deeper, and the builder at depth 16 refuses to
// include another. A scene can therefore nest templates 16 deep.
constexpr int kMaxTemplateDepth = 16;

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError(file.string() + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Both callers call this before their own try block, so the file name has to be added to a syntax
// error here.
YAML::Node parseYaml(const std::string& text, const std::string& file, const std::string& what) {
  try {
    return parseYamlText(text, what);
  } catch (const LoadError& e) {
    throw FileError(e.describe(file));
  }
}

// An empty value is null and not a map, so a bare "sky:" is an error and not a request for
// defaults.
void requireMap(const YAML::Node& n, const std::string& what) {
  if (!n.IsMap()) throw LoadError(n.Mark(), what + " must be a map, found " + describeNode(n));
}

// The node must already be known to be a map, since only map iteration fills `kv.first`. A
// misspelt key is reported at its own place instead of being silently ignored.
void requireOnlyKeys(const YAML::Node& n, std::initializer_list<std::string_view> keys,
                     const std::string& what) {
  for (const auto& kv : n) {
    const std::string key = kv.first.Scalar();
    bool known = false;
    for (auto k : keys) known = known || key == k;
    if (!known) throw LoadError(kv.first.Mark(), "unknown key \"" + key + "\" in " + what);
  }
}

// In a scene file the prefix changes nothing, as SceneResolver strips it; in a template it makes
// the path leave the instance.
constexpr std::string_view kScenePrefix = "scene:";

// Objects of a scene by path from its roots: "/A/B", "A/B" or "scene:/A/B".
class SceneResolver : public ReferenceResolver {
 public:
  // Keeps a reference to the caller's list, which must outlive the resolver.
  explicit SceneResolver(const std::vector<std::shared_ptr<GameObject>>& roots) : m_roots(roots) {}
  GameObject* find(std::string_view path) const override {
    if (path.starts_with(kScenePrefix)) path.remove_prefix(kScenePrefix.size());
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For "scene:/A/B/C" what is left here is "A/B/C": "A" picks the root and "B/C" is searched
    // below it. With no slash, `substr(0, npos)` takes the whole path as the root's name.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : m_roots) {
      if (root->name() != first) continue;
      if (slash == std::string_view::npos) return root.get();
      // A root of the right name without the rest of the path does not end the search. With two
      // roots called "A", "/A/B" finds the first one that has a "B".
      if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
  }

 private:
  const std::vector<std::shared_ptr<GameObject>>& m_roots;
};

// Objects of one template instance: plain paths start at its root ("/" is the root itself),
// "scene:" paths go to the scene it joins (none when `scene` is null).
class TemplateResolver : public ReferenceResolver {
 public:
  TemplateResolver(GameObject& root, const ReferenceResolver* scene)
      : m_root(root), m_scene(scene) {}
  GameObject* find(std::string_view path) const override {
    // The path is handed on with its prefix. For a nested template `m_scene` is the enclosing
    // template's resolver, which must still see the prefix to pass the path further up instead of
    // searching its own tree.
    if (path.starts_with(kScenePrefix)) return m_scene ? m_scene->find(path) : nullptr;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    Transform* t = m_root.transform().find(path);
    return t ? &t->gameObject() : nullptr;
  }

 private:
  GameObject& m_root;
  const ReferenceResolver* m_scene;
};

// Runs the references of one template file; an error names that file, not the scene's.
void resolveTemplate(const std::vector<ParseContext::Fixup>& fixups, GameObject& root,
                     const ReferenceResolver* scene, const std::string& file) {
  const TemplateResolver resolver(root, scene);
  try {
    for (const auto& fixup : fixups) fixup(resolver);
  } catch (const LoadError& e) {
    throw FileError(e.describe(file));
  } catch (const YAML::Exception& e) {
    // yaml-cpp's own exceptions are not LoadErrors but carry a mark too, so they get the same form
    // of message. A FileError from a nested template matches neither handler and keeps the inner
    // file's name.
    throw FileError(LoadError(e.mark, e.msg).describe(file));
  }
}

// A sun or moon as [azimuth, elevation] in degrees; below 1 degree it would light nothing.
Vec2 parseSkyBody(const YAML::Node& n, const std::string& what) {
  Vec2 v;
  ParseContext ctx;
  FieldCodec<Vec2>::parse(n, v, ctx);
  // Only the elevation is limited: [200, 1] is accepted and [200, 0.5] is refused.
  if (v.y < 1.0f || v.y > 90.0f) {
    throw LoadError(n.Mark(), what + " elevation must be 1 to 90 degrees");
  }
  return v;
}

// Keys that are absent leave the defaults of SkySettings in place.
SkySettings parseSky(const YAML::Node& sky) {
  requireMap(sky, "sky");
  requireOnlyKeys(sky, {"sun", "moon", "clouds", "night"}, "sky");
  SkySettings s;
  if (sky["sun"]) s.sun = parseSkyBody(sky["sun"], "the sun's");
  if (sky["moon"]) s.moon = parseSkyBody(sky["moon"], "the moon's");
  if (const YAML::Node clouds = sky["clouds"]) {
    s.clouds = parseFloat(clouds);
    if (s.clouds < 0.0f || s.clouds > 1.0f) throw LoadError(clouds.Mark(), "clouds must be 0 to 1");
  }
  if (sky["night"]) s.night = parseBool(sky["night"]);
  return s;
}

// What one file has expanded to so far, shared by the builders of the templates it includes.
// `path` holds the objects being built, outermost first: an alias back to one of them is a cycle.
struct Expansion {
  std::string file;  // the file being loaded, which a limit names
  // Both totals only grow during a load, so a template included three times, or a node reached
  // through three aliases, is charged three times.
  size_t objects = 0;
  size_t nodes = 0;
  std::vector<YAML::Node> path;
};

// `is` compares identity, not content: two objects written alike are not a cycle, while an alias
// and its anchor are the same node.
bool onPath(const std::vector<YAML::Node>& path, const YAML::Node& n) {
  for (const YAML::Node& p : path) {
    if (p.is(n)) return true;
  }
  return false;
}

}  // namespace

// Builds the objects of one file; the references of the file are resolved at the end.
class SceneBuilder {
 public:
  SceneBuilder(const Assets& assets, const ComponentRegistry& registry, TemplateCache& templates,
               std::string file, int depth, Expansion& expansion)
      : m_assets(assets),
        m_registry(registry),
        m_templates(templates),
        m_file(std::move(file)),
        m_depth(depth),
        m_expansion(expansion) {}

  std::shared_ptr<GameObject> buildObject(const YAML::Node& n) {
    requireMap(n, "an object");
    if (onPath(m_expansion.path, n)) {
      throw LoadError(n.Mark(), "an object contains itself (an alias back to an enclosing object)");
    }
    // The path is shared with the builders of enclosing files, so a template's objects start at
    // the depth of the instance that includes them. An instance takes two places: its own node and
    // the template's object node.
    if (m_expansion.path.size() >= kMaxObjectDepth) {
      throw LoadError(n.Mark(), "objects nested more than " + std::to_string(kMaxObjectDepth) +
                                    " deep, children and templates counted");
    }
    count(m_expansion.nodes, kMaxFileNodes, "nodes", n.Mark());
    // The node stays on the path only while its subtree is built, so the same anchor may be used
    // again by a sibling. A throw skips the pop, but it also ends the load this Expansion belongs
    // to.
    m_expansion.path.push_back(n);
    std::shared_ptr<GameObject> object = buildObjectOnPath(n);
    m_expansion.path.pop_back();
    return object;
  }

  // Call only after every root is in `roots`, since a reference may name an object that comes
  // later in the file. `roots` is also what the paths are searched in.
  void resolve(const std::vector<std::shared_ptr<GameObject>>& roots) {
    const SceneResolver resolver(roots);
    for (auto& fixup : m_fixups) fixup(resolver);
    m_fixups.clear();
  }

  const std::string& file() const { return m_file; }

 private:
  // A limit is the whole file's: the message names it, and the place it was reached.
  void count(size_t& counter, size_t limit, const char* what, const YAML::Mark& mark) const {
    // Counts first and compares after, so the limit itself is still allowed: with a limit of 3 the
    // third passes and the fourth throws.
    if (++counter <= limit) return;
    // The limit belongs to the file being loaded, but the mark belongs to the file being built. If
    // a scene reaches it inside a template, the position is the template's and the text names the
    // scene.
    const std::string who = m_file == m_expansion.file ? "the file" : m_expansion.file;
    throw FileError(LoadError(mark, who + " expands to more than " + std::to_string(limit) + " " +
                                        what + ", the limit for one file")
                        .describe(m_file));
  }

  // Counts a value and every node under it; `path` holds the values around it.
  void visitValue(const YAML::Node& n, std::vector<YAML::Node>& path) {
    // Aliases are followed and counted on every visit, so the total measures the expanded value
    // and not the text. [1, 2, 3] counts as 4 nodes and {x: 1} as 3, since map keys count too.
    count(m_expansion.nodes, kMaxFileNodes, "nodes", n.Mark());
    if (!n.IsSequence() && !n.IsMap()) return;
    // This has to come before the descent, which would not end on a list that contains itself.
    if (onPath(path, n)) throw LoadError(n.Mark(), "a value contains itself through an alias");
    if (path.size() >= kMaxValueDepth) {
      throw LoadError(n.Mark(),
                      "a value nested more than " + std::to_string(kMaxValueDepth) + " deep");
    }
    path.push_back(n);
    for (const auto& item : n) {
      if (n.IsMap()) {
        visitValue(item.first, path);
        visitValue(item.second, path);
      } else {
        visitValue(item, path);
      }
    }
    path.pop_back();
  }

  // Each value starts with an empty path, so its depth is measured from the value itself and not
  // from the object around it.
  void visitValue(const YAML::Node& n) {
    std::vector<YAML::Node> path;
    visitValue(n, path);
  }

  std::shared_ptr<GameObject> buildObjectOnPath(const YAML::Node& n) {
    // Runs before any codec reads these values, so cycles and excessive size are found first.
    // Components and children are left out because buildComponent and buildObject count their own.
    for (const auto& kv : n) {
      const std::string key = kv.first.Scalar();
      if (key != "components" && key != "children") visitValue(kv.second);
    }
    std::shared_ptr<GameObject> object;
    if (const YAML::Node prefab = n["prefab"]) {
      requireOnlyKeys(n,
                      {"prefab", "name", "tag", "active", "position", "rotation", "scale",
                       "components", "children"},
                      "a template instance");
      // The instance starts as the template's finished tree. Keys below then override its name,
      // tag, activation and transform, while components and children are added after the
      // template's own.
      object = buildTemplate(prefab);
    } else {
      requireOnlyKeys(
          n, {"name", "tag", "active", "position", "rotation", "scale", "components", "children"},
          "an object");
      // Only a plain object needs a name; an instance without one keeps the template's.
      if (!n["name"]) throw LoadError(n.Mark(), "an object needs a name");
      // Instances are not counted here, because their root is counted when the template's own
      // object node is built.
      count(m_expansion.objects, kMaxFileObjects, "objects", n.Mark());
      object = std::make_shared<GameObject>();
    }
    ParseContext ctx = context();
    if (const YAML::Node v = n["name"]) {
      std::string name;
      FieldCodec<std::string>::parse(v, name, ctx);
      // Paths are split at '/', so an object with a slash in its name could not be reached by a
      // reference.
      if (name.empty() || name.find('/') != std::string::npos) {
        throw LoadError(v.Mark(), "an object name must be non-empty and without '/'");
      }
      object->setName(name);
    }
    if (const YAML::Node v = n["tag"]) {
      std::string tag;
      FieldCodec<std::string>::parse(v, tag, ctx);
      object->setTag(tag);
    }
    // Written directly and not through setActive, which would run enable and disable hooks on an
    // object that is still being assembled.
    if (const YAML::Node v = n["active"]) object->m_activeSelf = parseBool(v);
    Transform& t = object->transform();
    if (const YAML::Node v = n["position"]) {
      Vec3 p;
      FieldCodec<Vec3>::parse(v, p, ctx);
      t.setLocalPosition(p);
    }
    if (const YAML::Node v = n["rotation"]) {
      Vec3 e;
      FieldCodec<Vec3>::parse(v, e, ctx);
      t.setLocalEulerAngles(e);
    }
    if (const YAML::Node v = n["scale"]) {
      Vec3 s;
      FieldCodec<Vec3>::parse(v, s, ctx);
      // A negative scale mirrors; a zero one flattens the object and cannot be undone.
      if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) {
        throw LoadError(v.Mark(), "a scale of 0 flattens the object: " + formatVec3(s));
      }
      t.setLocalScale(s);
    }
    if (const YAML::Node list = n["components"]) {
      if (!list.IsSequence()) throw LoadError(list.Mark(), "components must be a list");
      for (const auto& c : list) buildComponent(*object, c);
    }
    if (const YAML::Node list = n["children"]) {
      if (!list.IsSequence()) throw LoadError(list.Mark(), "children must be a list");
      for (const auto& c : list) {
        auto child = buildObject(c);
        // The parent pointer is raw and the child list owns, so the two are set together. Paths
        // and transforms depend on both.
        child->m_parent = object.get();
        object->m_children.push_back(std::move(child));
      }
    }
    return object;
  }

  // Every context made here feeds the same `m_fixups`, so the references of all components in the
  // file are resolved in one pass.
  ParseContext context(std::string fieldName = {}) {
    ParseContext ctx;
    ctx.assets = &m_assets;
    ctx.fieldName = std::move(fieldName);
    ctx.fixups = &m_fixups;
    return ctx;
  }

  void buildComponent(GameObject& object, const YAML::Node& n) {
    requireMap(n, "a component");
    count(m_expansion.nodes, kMaxFileNodes, "nodes", n.Mark());
    const YAML::Node typeNode = n["type"];
    if (!typeNode) throw LoadError(n.Mark(), "a component needs a type");
    const std::string typeName = scalarOf(typeNode, "a component class name");
    const ComponentType* type = m_registry.find(typeName);
    if (!type) throw LoadError(typeNode.Mark(), "unknown component \"" + typeName + "\"");
    if (!type->creatable()) {
      throw LoadError(typeNode.Mark(), "component \"" + typeName + "\" cannot be placed itself");
    }
    std::shared_ptr<Component> c = type->create();
    // Set before any field is parsed, so the component already has its object when its fields are
    // read and checked.
    c->m_object = &object;
    for (const auto& kv : n) {
      const std::string key = kv.first.Scalar();
      if (key == "type") continue;
      if (key == "enabled") {
        c->m_enabled = parseBool(kv.second);
        continue;
      }
      const FieldInfo* f = type->field(key);
      if (!f) {
        throw LoadError(kv.first.Mark(), typeName + " has no field \"" + key + "\"");
      }
      // The size and cycle checks must precede `parse`, as a list codec allocates and recurses
      // according to what the node holds.
      visitValue(kv.second);
      ParseContext ctx = context(key);
      f->parse(*c, kv.second, ctx);
    }
    // Checked after the loop because keys may come in any order. References are still null at this
    // point, their fixups not having run, so a check cannot judge them.
    if (std::string problem = type->check(*c, m_assets); !problem.empty()) {
      throw LoadError(n.Mark(), typeName + ": " + problem);
    }
    // Only the pointer moves. The component keeps its address, which queued fixups rely on, as
    // they hold references to its fields.
    object.m_components.push_back(std::move(c));
  }

  std::shared_ptr<GameObject> buildTemplate(const YAML::Node& prefabNode) {
    const std::string path = scalarOf(prefabNode, "a template path");
    // Checked before the cache is asked, so a bad path is reported where the including file names
    // it.
    if (std::string problem = m_assets.problem(path); !problem.empty()) {
      throw LoadError(prefabNode.Mark(), problem);
    }
    // Works because the cache hands out the very node that buildObject put on the path. If A
    // includes B and B includes A, the second A is found here.
    if (onPath(m_expansion.path, m_templates.get(path))) {
      throw LoadError(prefabNode.Mark(), "template \"" + path + "\" includes itself");
    }
    if (m_depth >= kMaxTemplateDepth) {
      throw LoadError(prefabNode.Mark(), "templates nested too deep (a template includes itself?)");
    }
    // No scene resolver is passed, because with `m_fixups` as the outer list the references wait
    // and receive their resolver later.
    return buildTemplateFile(m_assets, m_registry, m_templates, path, m_depth + 1, &m_fixups,
                             nullptr, m_expansion);
  }

 public:
  // Builds a template's object tree. Inside a file (`outer` set) its references wait for the
  // whole scene, as "scene:" paths need it; otherwise they are resolved at once, "scene:" paths
  // against `scene` (null: there is none).
  static std::shared_ptr<GameObject> buildTemplateFile(
      const Assets& assets, const ComponentRegistry& registry, TemplateCache& templates,
      const std::string& path, int depth, std::vector<ParseContext::Fixup>* outer,
      const ReferenceResolver* scene, Expansion& expansion) {
    const YAML::Node& node = templates.get(path);
    // Can be dereferenced, as `get` throws for a path that does not resolve.
    const std::string file = assets.resolve(path)->string();
    SceneBuilder b(assets, registry, templates, file, depth, expansion);
    std::shared_ptr<GameObject> root;
    try {
      root = b.buildObject(node);
    } catch (const LoadError& e) {
      // The file is added here, before the error reaches the including file's handler, which would
      // pair this line and column with its own name.
      throw FileError(e.describe(file));
    } catch (const YAML::Exception& e) {
      throw FileError(LoadError(e.mark, e.msg).describe(file));
    }
    if (outer) {
      // The builder ends with this call, so its fixups move into the closure, and the captured
      // `root` keeps alive the objects they refer to. A whole instance becomes one fixup of the
      // including file. For a template inside a template, `r` is the outer template's resolver,
      // which forms the chain that "scene:" paths climb.
      outer->push_back([root, fixups = std::move(b.m_fixups), file](const ReferenceResolver& r) {
        resolveTemplate(fixups, *root, &r, file);
      });
    } else {
      resolveTemplate(b.m_fixups, *root, scene, file);
    }
    return root;
  }

 private:
  // The builder owns none of the objects it refers to; they must outlive it.
  const Assets& m_assets;
  const ComponentRegistry& m_registry;
  TemplateCache& m_templates;
  std::string m_file;
  int m_depth;
  Expansion& m_expansion;
  std::vector<ParseContext::Fixup> m_fixups;
};

// A cached path is answered without looking at the file again. Failures throw before the entry is
// stored, so a broken template is read anew on the next call.
const YAML::Node& TemplateCache::get(const std::string& assetPath) {
  auto it = m_nodes.find(assetPath);
  if (it != m_nodes.end()) return it->second;
  auto file = m_assets.resolve(assetPath);
  if (!file) throw FileError("malformed template path \"" + assetPath + "\"");
  YAML::Node doc = parseYaml(readFile(*file), file->string(), "a template");
  try {
    requireMap(doc, "a template file");
    requireOnlyKeys(doc, {"object"}, "a template file");
    if (!doc["object"]) throw LoadError(doc.Mark(), "a template file needs an object");
  } catch (const LoadError& e) {
    throw FileError(e.describe(file->string()));
  }
  // Only the object node is kept. yaml-cpp nodes share ownership of their document's memory, so it
  // stays valid after `doc` is gone.
  return m_nodes.emplace(assetPath, doc["object"]).first->second;
}

// The name becomes part of a file path. With '/' and '.' refused, a name like "../x" cannot point
// outside the scenes folder.
bool isValidSceneName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    // The cast matters: `isalnum` is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  }
  return true;
}

std::unique_ptr<SceneDocument> SceneLoader::loadScene(const std::string& sceneName) {
  if (!isValidSceneName(sceneName)) throw FileError("bad scene name \"" + sceneName + "\"");
  const std::string assetPath = "scenes/" + sceneName + ".yaml";
  auto file = m_assets.resolve(assetPath);
  if (!m_assets.exists(assetPath)) {
    throw FileError("no scene \"" + sceneName + "\": " + file->string() + " not found");
  }
  return parseScene(readFile(*file), file->string(), sceneName);
}

// `file` is not opened here; it only labels errors and the document, so the text may come from
// elsewhere.
std::unique_ptr<SceneDocument> SceneLoader::parseScene(const std::string& text,
                                                       const std::string& file,
                                                       const std::string& sceneName) {
  YAML::Node doc = parseYaml(text, file, "a scene");
  auto scene = std::make_unique<SceneDocument>();
  scene->name = sceneName;
  scene->file = file;
  Expansion expansion;
  expansion.file = file;
  SceneBuilder b(m_assets, m_registry, m_templates, file, 0, expansion);
  try {
    requireMap(doc, "a scene file");
    requireOnlyKeys(doc, {"settings", "objects"}, "a scene file");
    if (const YAML::Node settings = doc["settings"]) {
      requireMap(settings, "settings");
      requireOnlyKeys(settings, {"fog", "ambient", "sky"}, "settings");
      // Has neither assets nor fixups, which is enough for the colours read with it.
      ParseContext ctx;
      if (const YAML::Node fog = settings["fog"]) {
        requireMap(fog, "fog");
        requireOnlyKeys(fog, {"enabled", "color", "density"}, "fog");
        FogSettings f;
        if (fog["enabled"]) f.enabled = parseBool(fog["enabled"]);
        if (fog["color"]) FieldCodec<Color>::parse(fog["color"], f.color, ctx);
        if (const YAML::Node density = fog["density"]) {
          f.density = parseFloat(density);
          if (f.density < 0.0f) throw LoadError(density.Mark(), "fog density must be >= 0");
        }
        // Assigned only when a fog map is present and has been read in full; keys it lacks keep
        // the defaults of FogSettings.
        scene->fog = f;
      }
      if (const YAML::Node ambient = settings["ambient"]) {
        Color c;
        FieldCodec<Color>::parse(ambient, c, ctx);
        scene->ambient = c;
      }
      if (const YAML::Node sky = settings["sky"]) scene->sky = parseSky(sky);
    }
    if (const YAML::Node objects = doc["objects"]) {
      if (!objects.IsSequence()) throw LoadError(objects.Mark(), "objects must be a list");
      for (const auto& o : objects) scene->roots.push_back(b.buildObject(o));
    }
    // Stays inside the try block, since a path that names nothing throws a LoadError only now.
    b.resolve(scene->roots);
    // The totals include everything the scene's templates expanded to.
    scene->objectCount = expansion.objects;
    scene->nodeCount = expansion.nodes;
  } catch (const LoadError& e) {
    throw FileError(e.describe(file));
  } catch (const YAML::Exception& e) {
    throw FileError(LoadError(e.mark, e.msg).describe(file));
  }
  return scene;
}

std::shared_ptr<GameObject> SceneLoader::instantiate(
    const std::string& prefabPath, const std::vector<std::shared_ptr<GameObject>>* sceneRoots) {
  if (std::string problem = m_assets.problem(prefabPath); !problem.empty()) {
    throw FileError(problem);
  }
  // Declared in this scope because buildTemplateFile gets a pointer to it and, with no outer list,
  // resolves the references before it returns.
  std::optional<SceneResolver> scene;
  if (sceneRoots) scene.emplace(*sceneRoots);
  // Each call starts its own count, so the limits apply to one instantiation and do not add up
  // over a running game.
  Expansion expansion;
  expansion.file = m_assets.resolve(prefabPath)->string();
  return SceneBuilder::buildTemplateFile(m_assets, m_registry, m_templates, prefabPath, 0, nullptr,
                                         scene ? &*scene : nullptr, expansion);
}

}  // namespace engine
