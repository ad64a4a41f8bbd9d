// make_ground OUTPUT_DIR: writes each level's rocks and bushes as a template of its scene
// (OUTPUT_DIR/level1.yaml ...), placed from the level's terrain recipe, the same text on every run.
#include "tools/make_terrain/ground_props.h"
#include "tools/make_terrain/output_folder.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> folder =
      terrain::outputFolder(argc, argv, "make_ground");
  if (!folder) return argc != 2 ? 2 : 1;
  const std::filesystem::path& dir = *folder;
  for (const terrain::LevelTerrain& level : terrain::levelTerrains()) {
    const std::vector<terrain::Prop> props = terrain::placeProps(level.recipe);
    const std::string scene = "Level" + std::string(level.file).substr(5, 1);  // "level3.png"
    const std::filesystem::path file = dir / terrain::propsFile(level);
    if (!terrain::writeFile(file, terrain::propsYaml(props, scene))) return 1;
    std::cout << file.string() << ": " << props.size() << " rocks and bushes\n";
  }
  return 0;
}
