#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"

namespace Vexlo::Lotto::Data {
class PathElementDataVO;
}

namespace Vexlo::Keno {

class IKenoController;
class ITutorialController;
class KenoMiniPathSelectionVO;

// What the mini-path choices screen is opened with: the path element whose mini paths it offers,
// the keno tutorial, the shared selection it writes the choice into, the card colour and the
// number of the card the mini path unlocks.
class ViewMiniPathChoicesInitData {
public:
    ViewMiniPathChoicesInitData(std::shared_ptr<Lotto::Data::PathElementDataVO> pathElementData,
                                std::shared_ptr<ITutorialController> tutorialController,
                                std::shared_ptr<KenoMiniPathSelectionVO> miniPathSelection,
                                Engine::Color backgroundColor, int32_t cardIndex);
    // A new selection, and the colour and next card number of the clock (the app's when none).
    ViewMiniPathChoicesInitData(std::shared_ptr<Lotto::Data::PathElementDataVO> pathElementData,
                                std::shared_ptr<ITutorialController> tutorialController,
                                const std::shared_ptr<IKenoController>& clock = nullptr);

    std::shared_ptr<Lotto::Data::PathElementDataVO> PathElementData;
    std::shared_ptr<ITutorialController> TutorialController;
    std::shared_ptr<KenoMiniPathSelectionVO> MiniPathSelection;
    Engine::Color BackgroundColor;
    int32_t CardIndex = 0;
    // The clock of the countdown and the footer; the app's when none.
    std::shared_ptr<IKenoController> KenoController;
};

}  // namespace Vexlo::Keno
