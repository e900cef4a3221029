#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// One tier of the token leaderboard's prize panel: the tier and its daily cash prize.
class LeaderboardPrizeInfoCell : public Tarsil::UGUI::BaseLottoUGUIButton {
public:
    static void DescribeFields(Engine::FieldTable<LeaderboardPrizeInfoCell>& fields);

    std::shared_ptr<Engine::UI::Label> LevelLbl;
    std::shared_ptr<Engine::UI::Label> PrizeLbl;
    std::shared_ptr<Engine::UI::Image> CellBackground;

    void SetLevel(const std::string& text);
    void SetPrize(const std::string& text);
    void SetBackgroundColor(Engine::Color color);
    // Both labels.
    void SetFontColor(Engine::Color color);
};

}  // namespace Vexlo::Lotto::UI
