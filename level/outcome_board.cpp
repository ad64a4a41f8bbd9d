/*
 * Copies the outcome's lines and the cash into the panel's texts, which keep them after the call.
 */
#include "level/outcome_board.h"

#include "platform/engine/component_type.h"

namespace level {

void OutcomeBoard::describe(engine::Binding<OutcomeBoard>& b) {
  b.name("OutcomeBoard").field("lines", &OutcomeBoard::lines).field("cash", &OutcomeBoard::cash);
}

void OutcomeBoard::show(const std::vector<std::string>& texts, const std::string& cashLine) {
  // Stops at the shorter list: with 5 line texts and 4 strings, the fifth keeps its old text.
  for (size_t i = 0; i < lines.size() && i < texts.size(); ++i) {
    if (ui::Text* t = lines[i].get()) t->SetText(texts[i]);
  }
  if (ui::Text* t = cash.get()) t->SetText(cashLine);
}

}  // namespace level
