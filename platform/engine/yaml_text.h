// Reads the text of one of the game's YAML files (scenes, templates, models, data tables, the
// build list) the same strict way: a mapping that gives a key twice is an error at the second
// key, not "the first one wins"; nesting deeper than the parser allows is an error that says so;
// an empty file is an error at 1:1. Errors are LoadErrors; the caller adds the file's name.
#pragma once

#include "platform/engine/load_error.h"

#include <string>
#include <yaml-cpp/yaml.h>

namespace engine {

// Throws LoadError; `what` names the content for an empty file ("a scene", "a model").
YAML::Node parseYamlText(const std::string& text, const std::string& what);

}  // namespace engine
