#pragma once

#include <memory>
#include <vector>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class ViewPreLiveDrawingTransitionManager;

// The countdown screen's layout: greeting, cards and drawing time, the timer, the keep-playing box
// with its button, the bar of the drawing's kind, and the close button.
class ViewPreLiveDrawingContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewPreLiveDrawingContent>& fields);

    std::shared_ptr<Engine::SceneObject> CashBarLayout, TokenBarLayout;
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> HeaderLbl, SubHeaderLbl, TimerHeaderLbl, TimerLbl,
        KeepPlayingHeaderLbl, KeepPlayingHeaderTimeLbl, TimeLeftLbl, MinsLbl, SecsLbl, OrLbl, LiveCashBarLbl,
        LiveTokenBarLbl, CashLayoutLbl, TokenLayoutLbl, DrawingTimeLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PlayKenoBtn, CloseBtn;

    // Made from the layout's "TransitionManager." references when the content is created.
    std::shared_ptr<ViewPreLiveDrawingTransitionManager> TransitionManager;

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::UI::Image> TmBackground;
    std::shared_ptr<Engine::UI::RectTransform> TmVisuals, TmHeaderVisuals, TmFooterVisuals, TmTimerContainer,
        TmORContainer, TmKeepPlayingContainer;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> TmCardElements, TmTokenElements, TmCashElements;
};

}  // namespace Vexlo::Lotto::UI
