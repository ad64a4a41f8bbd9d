// Any bytes read as a model file: the loader gives back a model or a ModelError, and never
// crashes, hangs or runs out of memory.
#include "platform/animation/model_loader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    anim::parseModel(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.yaml");
  } catch (const anim::ModelError&) {
  }
  return 0;
}
