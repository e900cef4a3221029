#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::Tweening {
class Tween;
}

namespace Vexlo::Lotto::UI {

class ViewLottoBlockerContent;

// The black overlay that covers the app while the player is away for a full-screen ad: opaque at
// once when shown; on hide it waits the configured post-ad delay, fades out over 1 s and switches
// itself off. Requests made before its layout exists are kept; the last one counts.
class ViewLottoBlockerController : public BaseLottoUGUIController {
public:
    static constexpr char PREFAB_ID[] = "ViewLottoBlocker_TProc.prefab";
    static constexpr float FADE_SECONDS = 1.0f;

    ViewLottoBlockerController();

    void InitAfterPrefabLoadComplete() override;

    void Show();
    void Hide();
    void DisableContent();
    void DisposeTween();

    bool IsShowing() const { return m_IsShowing; }
    const std::shared_ptr<ViewLottoBlockerContent>& Content() const { return m_Content; }

protected:
    void DisposeSelf() override;

private:
    static float PostAdTransitionDelay();

    std::shared_ptr<ViewLottoBlockerContent> m_Content;
    std::shared_ptr<Engine::Tweening::Tween> m_PlayOutTween;
    bool m_IsShowing = false;
};

}  // namespace Vexlo::Lotto::UI
