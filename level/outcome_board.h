// The earnings written on the success or failure panel: the mission controller fills it once,
// when it handles the outcome, with the lines it draws for that one pass and the new cash, so
// the player can read them for as long as the panel stays up. On a campaign run the panel also
// offers the way back to the campaign map.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/ui/canvas.h"

#include <string>
#include <vector>

namespace level {

class OutcomeBoard : public engine::ComponentOf<OutcomeBoard> {
 public:
  static constexpr std::string_view kCampaignMapScene = "CampaignMap";

  static void describe(engine::Binding<OutcomeBoard>& b);

  // Writes `texts` into the line texts, top to bottom, and `cashLine` into the cash text. The
  // panel has one text per line of its outcome. The campaign-map control shows only on a
  // campaign run.
  void show(const std::vector<std::string>& texts, const std::string& cashLine);

  // Back to the campaign map, with the time running again and the large indicator, as the
  // map's own loads show it.
  void CampaignMapBtn();

  // Set with the panel.
  std::vector<engine::Ref<ui::Text>> lines;
  engine::Ref<ui::Text> cash;
  engine::Ref<engine::GameObject> campaignMap;  // the control that calls CampaignMapBtn
};

}  // namespace level
