/*
 * Makes the lotto card screen and its game-over modal, and finds the card's submit event on a
 * given screen. The first and last go through replaceable functions, while the modal is built by a
 * plain static method.
 */
#include "path/nodes/LottoCardScreenLink.h"

#include "engine/core/EngineReset.h"
#include "games/lotto/card/LottoCardsDSGameOverInitData.h"
#include "games/lotto/card/ViewLottoCardDSController.h"
#include "games/lotto/card/ViewLottoCardsDSGameOverController.h"
#include "games/lotto/card/ViewLottoCardsInitData.h"

namespace Vexlo::Lotto::Path {

std::function<std::shared_ptr<ViewPathGameController>(const std::shared_ptr<Cards::ViewLottoCardsInitData>&,
                                                      const std::string&)>
    LottoCardScreenLink::CreateScreen =
        [](const std::shared_ptr<Cards::ViewLottoCardsInitData>& initData,
           const std::string& layout) -> std::shared_ptr<ViewPathGameController> {
    return Make<Cards::ViewLottoCardDSController>(initData, layout);
};
std::function<LottoCardScreenLink::SubmitEvent*(ViewPathGameController&)> LottoCardScreenLink::OnSubmit =
    [](ViewPathGameController& screen) -> SubmitEvent* {
    // The pointer leads into the screen itself, so it must not be used once the screen is gone. A
    // replacement screen of another class needs its own OnSubmit too, or this cast yields null.
    auto* card = dynamic_cast<Cards::ViewLottoCardDSController*>(&screen);
    return card ? &card->OnSubmit : nullptr;
};

std::shared_ptr<IPathScreen> LottoCardScreenLink::CreateGameOverScreen(
    const std::string& logoImagePath, const std::shared_ptr<Data::UserSelectionVO>& selection,
    bool showContinue, const std::string& layout) {
    static const std::string ending = ".prefab";
    std::string layoutId = layout;
    // Turns "ViewLottoCardDSGameOver_TProc.prefab" into "ViewLottoCardDSGameOver_TProc" and leaves
    // other names as they are. The size check must come first: for a shorter name the unsigned
    // subtraction would wrap and compare would throw.
    if (layoutId.size() >= ending.size() &&
        layoutId.compare(layoutId.size() - ending.size(), ending.size(), ending) == 0)
        layoutId.resize(layoutId.size() - ending.size());
    return Make<Cards::ViewLottoCardsDSGameOverController>(
        Make<Cards::LottoCardsDSGameOverInitData>(logoImagePath, selection, showContinue), layoutId);
}

namespace {
// Must stay below both definitions: statics in one source file are initialized from top to bottom,
// so the two functions already hold their defaults here.
const Engine::RestoredOnReset s_Restored{LottoCardScreenLink::CreateScreen, LottoCardScreenLink::OnSubmit};
}

}  // namespace Vexlo::Lotto::Path
