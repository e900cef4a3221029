#pragma once

#include <memory>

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

// The rewarded-video prompt's layout: the greeting, the tokens offered, yes, no and close.
class ViewRewardedVideoPromptContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewRewardedVideoPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> YesBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> NoBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::UI::Label> HeaderText;
    std::shared_ptr<Engine::UI::Label> TokenText;

protected:
    void AssertEditorAssignments() override;
};

// The rewarded-video result's layout: the greeting, the tokens earned, close and continue.
class ViewRewardedVideoResultContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewRewardedVideoResultContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ContinueBtn;
    std::shared_ptr<Engine::UI::Label> HeaderText;
    std::shared_ptr<Engine::UI::Label> TokenText;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
