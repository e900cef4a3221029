#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "games/lotto/LottoCardSubmitGameEventArgs.h"

namespace Vexlo::Lotto::Path {

class ViewLottoCardsInitData;
class ViewPathGameController;

// The one place where the lotto card node meets the lotto card screen: how the screen is made for
// the node's init data in a layout, and where it raises the player's picks. Until the screen is
// registered the node has no game to show and leaves through its error exit. An engine reset puts
// the defaults back.
class LottoCardScreenLink {
public:
    static constexpr char CONTROLLER_TYPE[] = "ViewLottoCardDSController";
    static constexpr char LAYOUT[] = "ViewLottoCardDS_TProc.prefab";
    static constexpr char LAYOUT_PORTRAIT[] = "ViewLottoCardDSPortrait_TProc.prefab";
    static constexpr char GAME_OVER_LAYOUT[] = "ViewLottoCardDSGameOver_TProc.prefab";
    static constexpr char GAME_OVER_LAYOUT_PORTRAIT[] = "ViewLottoCardDSGameOverPortrait_TProc.prefab";

    using SubmitEvent = Engine::Event<Cards::LottoCardSubmitGameEventArgs>;

    static std::function<std::shared_ptr<ViewPathGameController>(
        const std::shared_ptr<ViewLottoCardsInitData>&, const std::string& layout)>
        CreateScreen;
    // The screen's picks event; none for a screen of another kind.
    static std::function<SubmitEvent*(ViewPathGameController&)> OnSubmit;
};

}  // namespace Vexlo::Lotto::Path
