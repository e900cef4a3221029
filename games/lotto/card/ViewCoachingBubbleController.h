#pragma once

#include <cstdint>
#include <memory>

#include "games/lotto/CoachingBubbleInitData.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Cards {

class ViewCoachingBubbleContent;

// A small modal speech bubble placed where its owner asks; it closes itself a given time after its
// play-in, or by its close button, or when its owner closes it.
class ViewCoachingBubbleController : public UI::BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "ViewCoachingBubble_TProc.prefab";
    static constexpr char UPDATE_HANDLE_NAME[] = "ViewCoachingBubbleController";

    explicit ViewCoachingBubbleController(CoachingBubbleInitData initData);

    const CoachingBubbleInitData& InitData() const { return m_InitData; }
    const std::shared_ptr<ViewCoachingBubbleContent>& Content() const { return m_Content; }

    void InitAfterPrefabLoadComplete() override;

protected:
    void PlayIn() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void HandleContentClose();

    CoachingBubbleInitData m_InitData;
    std::shared_ptr<ViewCoachingBubbleContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_AutoCloseId = 0;
};

}  // namespace Vexlo::Lotto::Cards
