#pragma once

#include <memory>
#include <vector>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class DailyTokenBonusDayElement;

// The daily token bonus prompt's layout: the sliding panel, the welcome and banked-amount labels,
// the fixed labels, the day tiles in order and the two buttons that both collect.
class DailyTokenBonusPromptContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<DailyTokenBonusPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::Label> MessageLabel;
    std::shared_ptr<Engine::UI::Label> BankedTokenAmountLbl;
    std::shared_ptr<Engine::UI::Label> CollectBtnLbl;
    std::vector<std::shared_ptr<Engine::UI::Label>> DayLbls;
    std::vector<std::shared_ptr<Engine::UI::Label>> TokenLbls;
    std::vector<std::shared_ptr<Engine::UI::Label>> Tokens500Lbls;
    std::shared_ptr<Engine::UI::Label> TTTodaysToken;
    std::shared_ptr<Engine::UI::Label> TTReward;
    std::vector<std::shared_ptr<DailyTokenBonusDayElement>> DailyTokenBonusDayElements;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CollectBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
