/*
 * Declares the loader's controller, which owns the link between a caller's callbacks and the
 * loader's layout. The caller passes everything in through the constructor; loading, fading and
 * progress then run through the overrides and private handlers. Content stays null until the
 * prefab has loaded.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::UI {

class ViewLottoLoaderContent;
class ViewLottoLoaderInitData;

// The full-screen loading overlay. Fades in and out in 0.3 s, swings its end balls for as long as
// it exists and, given a progress source, counts up, lights a ball every 20 % and clears itself at
// 100 %.
class ViewLottoLoaderController : public BaseLottoUGUIController {
public:
    static constexpr char PREFAB_ID[] = "ViewLottoLoader_TProc.prefab";
    // Degrees for the outward swing; the first ball uses the negative value, the last the
    // positive.
    static constexpr float BALL_ROTATION = 45;
    // How far the shadow travels, with the same sign as its ball's rotation.
    static constexpr float SHADOW_DISTANCE = 53;

    using ProgressFunction = std::function<float()>;

    ViewLottoLoaderController(std::shared_ptr<ViewLottoLoaderInitData> data,
                              std::function<void()> onShowLoaderCallback,
                              ProgressFunction progressUpdateFunction);

    void InitAfterPrefabLoadComplete() override;

    // Goes through the same ClearSelf as a finished progress count.
    void CloseViewLottoLoader() { ClearSelf(); }
    void ResetBallElements();
    std::shared_ptr<Engine::Tweening::Sequence> AnimateBall(int index, float direction, float shadowDistance);

    const std::shared_ptr<ViewLottoLoaderContent>& Content() const { return m_Content; }
    int32_t ShowRequests() const { return m_ShowRequests; }

protected:
    void PlayIn() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void ShowLoaderEndless();
    void HandleOnShowLoaderComplete();
    void HandleOnHideLoaderComplete();
    void HandleProgressUpdate();
    void Unhook();

    std::shared_ptr<ViewLottoLoaderContent> m_Content;
    std::shared_ptr<ViewLottoLoaderInitData> m_Data;
    // Emptied on each completed show, so a callback runs once.
    std::vector<std::function<void()>> m_OnShowLoaderCallbacks;
    // Raised once per completed load setup, not by PlayIn.
    int32_t m_ShowRequests = 0;
    // Polled on each update and expected to run from 0 to 1; empty means no progress is shown.
    ProgressFunction m_ProgressUpdateFunction;
    std::function<void()> m_onShowLoaderCallback;
    // Created in the constructor and disposed in DisposeSelf; null afterwards.
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    int32_t m_BallElementCount = 0;
    // -1 until the layout is loaded, and also when it has no balls.
    int32_t m_BallElementFinalIndex = -1;
};

}  // namespace Vexlo::Lotto::UI
