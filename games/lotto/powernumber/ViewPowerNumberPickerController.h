#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "games/lotto/LottoCardSubmitGameEventArgs.h"
#include "games/lotto/powernumber/PowerNumberPickerInitData.h"
#include "path/load/ViewPathGameController.h"

namespace Vexlo::Lotto::Cards {

class ViewPowerNumberPickerContent;

// The power-number picker of a tile path: the player chooses one number (or lets quick play choose)
// and submits it as the game's one secondary pick; close leaves at once. The path node listens to
// OnSubmit and to the base's OnPathGameExitToMainMenu.
class ViewPowerNumberPickerController : public Path::ViewPathGameController {
public:
    static constexpr char LAYOUT[] = "PowerNumberPickerModal_TProc.prefab";

    explicit ViewPowerNumberPickerController(std::shared_ptr<PowerNumberPickerInitData> initData);

    Engine::Event<LottoCardSubmitGameEventArgs> OnSubmit;

    const std::shared_ptr<ViewPowerNumberPickerContent>& Content() const { return m_Content; }

    void InitAfterPrefabLoadComplete() override;
    void HandlePostRegistrationSuccess() override {}
    void HandlePostRegistrationFailure() override {}

    // Quick play's draw: uniform over the numbers that have a button; 0 when there are none.
    static int32_t DrawQuickPlayNumber(int32_t buttonCount);

protected:
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void AddListeners();
    void RemoveListeners();
    void HandlePowerNumberSelected(Engine::Object* sender, const PowerNumberActionEventArgs& args);
    void HandleCloseClick();
    void HandleClearClick();
    void HandleQuickPlayClick();
    void HandleSubmitClick();

    std::shared_ptr<ViewPowerNumberPickerContent> m_Content;
    std::shared_ptr<PowerNumberPickerInitData> m_InitInitData;
};

}  // namespace Vexlo::Lotto::Cards
