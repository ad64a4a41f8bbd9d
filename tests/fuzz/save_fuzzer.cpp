// Any bytes found where the save should be: opening gives a usable store (the bytes moved aside
// when they are not a save) or a StoreError, and never crashes; a write and a flush then work.
#include "platform/store/sqlite_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path folder() {
  static const std::filesystem::path dir = [] {
    std::string name = (std::filesystem::temp_directory_path() / "hunt-save-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    return std::filesystem::path(name);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path dir = folder();
  const std::filesystem::path file = dir / "save.db";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    std::string notice;
    auto save = store::SqliteStore::open(file, &notice);
    save->getString("Gun1");
    save->setInt("Cash", 7);
    if (save->getInt("Cash") != 7) std::abort();
    save->flush();
  } catch (const store::StoreError&) {
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::filesystem::remove(entry.path());
  }
  return 0;
}
