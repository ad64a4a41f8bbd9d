// make_ground OUTPUT_DIR: writes each level's rocks and bushes as a template of its scene
// (OUTPUT_DIR/level1.yaml ...), placed from the level's terrain recipe, the same text on every run.
#include "tools/make_terrain/ground_props.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_ground OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << dir.string() << ": cannot create the folder: " << ec.message() << "\n";
    return 1;
  }
  for (const terrain::LevelTerrain& level : terrain::levelTerrains()) {
    const std::vector<terrain::Prop> props = terrain::placeProps(level.recipe);
    const std::string scene = "Level" + std::string(level.file).substr(5, 1);  // "level3.png"
    const std::filesystem::path file = dir / terrain::propsFile(level);
    std::ofstream out(file);
    out << terrain::propsYaml(props, scene);
    out.close();
    if (!out) {
      std::cerr << file.string() << ": cannot be written\n";
      return 1;
    }
    std::cout << file.string() << ": " << props.size() << " rocks and bushes\n";
  }
  return 0;
}
