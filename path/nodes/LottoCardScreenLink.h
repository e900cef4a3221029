#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "games/lotto/LottoCardSubmitGameEventArgs.h"

namespace Vexlo::Lotto::Cards {
class ViewLottoCardsInitData;
}
namespace Vexlo::Lotto::Data {
class UserSelectionVO;
}

namespace Vexlo::Lotto::Path {

class IPathScreen;
class ViewPathGameController;

// The one place where the lotto card node meets the lotto card screens: how the card is made for
// the node's init data in a layout, and where it raises the player's picks. Both default to the
// lotto card screen itself (ViewLottoCardDSController); a test may put another screen in, and an
// engine reset puts the card back. With no card the node has no game to show and leaves through
// its error exit.
class LottoCardScreenLink {
public:
    static constexpr char CONTROLLER_TYPE[] = "ViewLottoCardDSController";
    static constexpr char LAYOUT[] = "ViewLottoCardDS_TProc.prefab";
    static constexpr char LAYOUT_PORTRAIT[] = "ViewLottoCardDSPortrait_TProc.prefab";
    static constexpr char GAME_OVER_LAYOUT[] = "ViewLottoCardDSGameOver_TProc.prefab";
    static constexpr char GAME_OVER_LAYOUT_PORTRAIT[] = "ViewLottoCardDSGameOverPortrait_TProc.prefab";

    using SubmitEvent = Engine::Event<Cards::LottoCardSubmitGameEventArgs>;

    static std::function<std::shared_ptr<ViewPathGameController>(
        const std::shared_ptr<Cards::ViewLottoCardsInitData>&, const std::string& layout)>
        CreateScreen;
    // The screen's picks event; none for a screen of another kind.
    static std::function<SubmitEvent*(ViewPathGameController&)> OnSubmit;

    // The lotto card's game-over modal (ViewLottoCardsDSGameOverController) as a path screen: the
    // default of PathGameScreens::LottoGameOverScreen.
    static std::shared_ptr<IPathScreen> CreateGameOverScreen(
        const std::string& logoImagePath, const std::shared_ptr<Data::UserSelectionVO>& selection,
        bool showContinue, const std::string& layout);
};

}  // namespace Vexlo::Lotto::Path
