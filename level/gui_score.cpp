#include "level/gui_score.h"

namespace level {

int32_t GUI_Score::score = 0;

}  // namespace level
