/*
 * Fills the outcome panel's texts once from strings the caller has built, and leaves for the
 * campaign map. The shared PlayState decides whether the way to the map is offered.
 */
#include "level/outcome_board.h"

#include "level/play_state.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace level {

void OutcomeBoard::describe(engine::Binding<OutcomeBoard>& b) {
  b.name("OutcomeBoard")
      .field("lines", &OutcomeBoard::lines)
      .field("cash", &OutcomeBoard::cash)
      .field("campaignMap", &OutcomeBoard::campaignMap)
      .op("CampaignMapBtn", &OutcomeBoard::CampaignMapBtn);
}

void OutcomeBoard::show(const std::vector<std::string>& texts, const std::string& cashLine) {
  // The shorter list sets the count: three texts for two lines drop the third, and a spare line
  // keeps the text it had.
  for (size_t i = 0; i < lines.size() && i < texts.size(); ++i) {
    if (ui::Text* t = lines[i].get()) t->SetText(texts[i]);
  }
  if (ui::Text* t = cash.get()) t->SetText(cashLine);
  if (engine::GameObject* control = campaignMap.get()) {
    control->setActive(playState(*world()).campaignLevel > 0);
  }
}

void OutcomeBoard::CampaignMapBtn() {
  engine::World& w = *world();
  w.setTimeScale(1.0f);
  w.app().setIndicatorStyle(engine::IndicatorStyle::Large);
  w.app().startIndicator();
  w.requestLoad(std::string(kCampaignMapScene));
}

}  // namespace level
