#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::UI {

class DisclaimerBarUGUIContent;

// The sweepstakes disclaimer along the bottom edge: it rises 100 units into its laid-out place when
// shown and sinks back out when its group clears it. Nothing in the app shows it today.
class DisclaimerBarUGUIController : public BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "DisclaimerBarUGUI_TProc.prefab";
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr Engine::Vector2 EXIT_OFFSET{0, -100};

    DisclaimerBarUGUIController();

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<DisclaimerBarUGUIContent>& Content() const { return m_Content; }

protected:
    void DisposeSelf() override;
    void PlayIn() override;
    void PlayOut() override;

private:
    void Slide(Engine::Vector2 to, bool in);

    std::shared_ptr<DisclaimerBarUGUIContent> m_Content;
    Engine::Vector2 m_InitialAnchorPos;
    Engine::Vector2 m_ExitAnchorPos;
};

}  // namespace Vexlo::Lotto::UI
