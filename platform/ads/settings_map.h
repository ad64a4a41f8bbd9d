// A settings file that is one YAML map of named values (the ads' settings files): each key is
// read into a member with a check, every other key is an error, and every error names the file,
// line and column (engine::FileError).
#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/load_error.h"

#include <functional>
#include <string>
#include <vector>

namespace mobileads {

template <class S>
class SettingsMap {
 public:
  using Read = std::function<void(S&, const YAML::Node&)>;  // throws engine::LoadError

  SettingsMap& entry(std::string key, Read read) {
    m_entries.push_back({std::move(key), std::move(read)});
    return *this;
  }

  S parse(const std::string& text, const std::string& file, S settings = {}) const {
    try {
      const YAML::Node doc = YAML::Load(text);
      if (doc.IsNull()) return settings;
      if (!doc.IsMap()) throw engine::LoadError(doc.Mark(), "the settings need a map of names");
      for (const auto& kv : doc) {
        const std::string key = kv.first.Scalar();
        const Entry* e = find(key);
        if (!e) throw engine::LoadError(kv.first.Mark(), "unknown setting \"" + key + "\"");
        e->read(settings, kv.second);
      }
    } catch (const engine::LoadError& e) {
      throw engine::FileError(e.describe(file));
    } catch (const YAML::Exception& e) {
      throw engine::FileError(engine::LoadError(e.mark, e.msg).describe(file));
    }
    return settings;
  }

  S read(const engine::Assets& assets, const std::string& assetPath) const;

 private:
  struct Entry {
    std::string key;
    Read read;
  };
  const Entry* find(const std::string& key) const {
    for (const Entry& e : m_entries) {
      if (e.key == key) return &e;
    }
    return nullptr;
  }
  std::vector<Entry> m_entries;
};

// The text of a data file of the assets; throws engine::FileError when it cannot be read.
std::string readAssetText(const engine::Assets& assets, const std::string& assetPath);

template <class S>
S SettingsMap<S>::read(const engine::Assets& assets, const std::string& assetPath) const {
  const std::string text = readAssetText(assets, assetPath);
  return parse(text, assets.resolve(assetPath)->string());
}

// Readers of one value with its check, for entry().
double numberIn(const YAML::Node& node, double low, double high);
bool flag(const YAML::Node& node);
std::string text(const YAML::Node& node);

}  // namespace mobileads
