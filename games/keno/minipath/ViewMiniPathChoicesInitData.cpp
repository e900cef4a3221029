/*
 * Fills the opening data by two routes: one takes the values from the caller, the other makes an
 * empty-handed start with a new selection and reads colour and card number from a clock.
 */
#include "games/keno/minipath/ViewMiniPathChoicesInitData.h"

#include "games/keno/card/KenoCardSupport.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/KenoMiniPathSelectionVO.h"

namespace Vexlo::Keno {

// Leaves KenoController null, so the default clock applies.
ViewMiniPathChoicesInitData::ViewMiniPathChoicesInitData(
    std::shared_ptr<Lotto::Data::PathElementDataVO> pathElementData,
    std::shared_ptr<ITutorialController> tutorialController,
    std::shared_ptr<KenoMiniPathSelectionVO> miniPathSelection, Engine::Color backgroundColor,
    int32_t cardIndex)
    : PathElementData(std::move(pathElementData)),
      TutorialController(std::move(tutorialController)),
      MiniPathSelection(std::move(miniPathSelection)),
      BackgroundColor(backgroundColor),
      CardIndex(cardIndex) {}

ViewMiniPathChoicesInitData::ViewMiniPathChoicesInitData(
    std::shared_ptr<Lotto::Data::PathElementDataVO> pathElementData,
    std::shared_ptr<ITutorialController> tutorialController, const std::shared_ptr<IKenoController>& clock)
    : PathElementData(std::move(pathElementData)),
      TutorialController(std::move(tutorialController)),
      MiniPathSelection(Make<KenoMiniPathSelectionVO>()),
      KenoController(clock) {
    // The fallback clock is used only for the two values below; KenoController keeps what the
    // caller passed, even null.
    const auto keno = clock ? clock : KenoCardSupport::AppClock();
    // With no clock at all the colour stays at its default and CardIndex at 0.
    if (!keno) return;
    BackgroundColor = keno->CardColor();
    // One past the clock's index: at index 2 the stored number is 3.
    CardIndex = keno->CardIndex() + 1;
}

}  // namespace Vexlo::Keno
