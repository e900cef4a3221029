#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "games/lotto/multiplier/MegaMoneyMultiplierCardInitData.h"
#include "path/load/ViewPathGameController.h"

namespace Vexlo::Lotto::Cards {

class ViewMegaMoneyMultiplierCardContent;

// The mega money multiplier card of a tile path, one screen for both steps: the pick step raises
// OnSubmit with the picks, the reveal step OnComplete once the player continues from the results.
// The path node listens to both and to the base's OnPathGameExitToMainMenu.
class ViewMegaMoneyMultiplierCardController : public Path::ViewPathGameController {
public:
    static constexpr char LAYOUT[] = "ViewMegamoneyMultiplierCard_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryViewMegaMoneyMultiplierAssets";
    static constexpr char SUBMIT_SOUND[] = "ZMBTN3.wav";

    explicit ViewMegaMoneyMultiplierCardController(std::shared_ptr<MegaMoneyMultiplierCardInitData> initData);

    Engine::Event<MegaMultiplierSubmitGameEventArgs> OnSubmit;
    Engine::Event<> OnComplete;

    const std::shared_ptr<ViewMegaMoneyMultiplierCardContent>& Content() const { return m_Content; }
    const std::shared_ptr<MegaMoneyMultiplierCardInitData>& MultiplierInitData() const { return m_InitData; }

    // The content's step transition has finished: the picks of the number manager go out.
    void SubmitNumbers(const std::vector<int32_t>& numbers);
    // The close confirmation's two answers: hook the buttons again, or unhook them and leave. This
    // Close hides the base's (which plays the screen out); the node closes the screen through CloseGame.
    void Continue();
    void Close();
    void CompleteGame();

    void InitAfterPrefabLoadComplete() override;
    void HandlePostRegistrationSuccess() override {}
    void HandlePostRegistrationFailure() override { AddListeners(); }

protected:
    void PlayIn() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void AddListeners();
    void RemoveListeners();
    void HandleCloseBtnOnClick();
    void HandleRulesClick() { HandleRulesBtnOnClick(); }
    void HandleFactsClick() { HandleFactsBtnOnClick(); }

    std::shared_ptr<ViewMegaMoneyMultiplierCardContent> m_Content;
    std::shared_ptr<MegaMoneyMultiplierCardInitData> m_InitData;
    bool m_IsComplete = false;
};

}  // namespace Vexlo::Lotto::Cards
