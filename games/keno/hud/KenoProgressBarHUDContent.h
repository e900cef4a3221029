#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Keno {

class KenoProgressBarBadgeElement;
class KenoProgressBarProgressElement;

// The keno HUD's layout: the progress bar, the countdown, the entries counter, the submission bar
// and the templates of the bar's items and badges.
class KenoProgressBarHUDContent : public Lotto::UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<KenoProgressBarHUDContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> BarVisuals, Visuals, SubmissionVisuals, ProgressContainer,
        SingleBadgeContainer, SuperPrizeBadgeContainer, ExtraEntryBadgeContainer, DailyEntriesContainer;
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> EntriesNumberLbl, TimerLbl, SubmissionLbl;
    std::shared_ptr<KenoProgressBarProgressElement> ProgressElement;
    std::shared_ptr<KenoProgressBarBadgeElement> SuperPrizeElement, ExtraEntryElement;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Keno
