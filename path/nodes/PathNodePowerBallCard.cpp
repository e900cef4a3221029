/*
 * Runs the ball-launch screen as an instant-win game and reports its winnings before handing over
 * to the base class's submit. The screen is reached through the function pointers of
 * PowerBallScreenLink, each tested before use. Creating the screen stores a listener token; the
 * submit, the close and the disposal all give it back through UnhookScreen.
 */
#include "path/nodes/PathNodePowerBallCard.h"

#include "games/powerball/ViewPowerBallInitData.h"
#include "path/engine/ShowPathProgressCommand.h"
#include "path/load/ViewPathGameController.h"
#include "path/nodes/PowerBallScreenLink.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"

namespace Vexlo::Lotto::Path {

// The base class is initialised first and gets a copy of the pointer, so moving initData into the
// member afterwards is fine. Swapping the two roles would leave the member null.
PathNodePowerBallCard::PathNodePowerBallCard(const std::shared_ptr<IPathController>& pathController,
                                             std::shared_ptr<Game::PowerBall::ViewPowerBallInitData> initData,
                                             Data::PathNodeCacheVO cacheVO,
                                             std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodeAbstractInstantWinGame(pathController, initData, std::move(cacheVO), std::move(trackingVO)),
      m_InitData(std::move(initData)) {}

std::shared_ptr<ViewPathGameController> PathNodePowerBallCard::CreateGameViewController() {
    auto screen = PowerBallScreenLink::CreateScreen ? PowerBallScreenLink::CreateScreen(m_InitData) : nullptr;
    if (!screen) return nullptr;
    // A screen without a submit event is still returned; the token then stays 0 and there is
    // nothing to unhook.
    if (auto* submit = PowerBallScreenLink::OnSubmit ? PowerBallScreenLink::OnSubmit(*screen) : nullptr)
        m_SubmitToken = submit->Add(this, [this] { HandleSubmit(); });
    return screen;
}

// The exit flow expects a command at this place, so a null command fills it instead of a null
// pointer.
std::shared_ptr<Tarsil::Command::ICommand> PathNodePowerBallCard::GetShowPathProgressCommand() {
    return Make<NullShowPathProgressCommand>();
}

// Unhooks first, so a repeated submit from the screen can't track the winnings twice.
void PathNodePowerBallCard::HandleSubmit() {
    UnhookScreen();
    uint64_t tokens = 0, cash = 0;
    std::string claimCodes;
    // The amounts start at 0 and stay there without prizes. A win of 500 cash and no tokens sends
    // one event, a win of both sends two, and no win sends none; the submit follows in each case.
    if (m_InitData && m_InitData->Prizes) GetPrizeAmounts(*m_InitData->Prizes, tokens, cash, claimCodes);
    if (cash != 0) TrackResult(CASH_RESULT_EVENT, cash);
    if (tokens != 0) TrackResult(TOKENS_RESULT_EVENT, tokens);
    HandleScreenSubmit();
}

// Without a tracking manager the event is dropped and the submit goes on. The sequence is the
// gameplay count, or 0 without init data.
void PathNodePowerBallCard::TrackResult(const char* eventName, uint64_t amount) {
    const auto& tracking = TrackingManager();
    if (!tracking) return;
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Amount"] = amount;
    (*parameters)["Sequence"] = m_InitData ? m_InitData->GameplayCount : 0;
    tracking->TrackEvent(eventName, parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

// Can be called repeatedly: the token is cleared at the end, so later calls skip the removal.
void PathNodePowerBallCard::UnhookScreen() {
    if (m_GameViewController && m_SubmitToken && PowerBallScreenLink::OnSubmit)
        if (auto* submit = PowerBallScreenLink::OnSubmit(*m_GameViewController))
            submit->Remove(m_SubmitToken);
    m_SubmitToken = 0;
}

// The unhook needs m_GameViewController, so it comes before the base class closes the game.
void PathNodePowerBallCard::InternalClose() {
    UnhookScreen();
    PathNodeAbstractInstantWinGame::InternalClose();
}

// Covers a node disposed without a close; after a close the token is already 0.
void PathNodePowerBallCard::DisposeSelf() {
    UnhookScreen();
    PathNodeAbstractInstantWinGame::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
