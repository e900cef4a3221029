/*
 * Sends the card's picks and the node's item id to the server and turns the answer's one error
 * code into flags on the node. Both callbacks end in CompleteCommand, so whatever waits for this
 * command moves on after a failed submit too and has to read the outcome from the node. A success
 * callback that finds no response is handled as a failure. Each of the two outcomes tracks its own
 * event.
 */
#include "games/keno/path/SubmitKenoCardNumbersCommand.h"

#include "framework/data/Value.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/KenoCardSelectionVO.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "path/data/PathElementDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/SubmitKenoCardService.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Lotto::Data::ServerConstants;

namespace {
void Track(const std::string& event, const std::string& key, const Tarsil::Data::Value& value) {
    const auto& tracking = Lotto::AppContent::Instance()->TrackingManager;
    if (!tracking) return;
    auto parameters = Make<Common::Tracking::TrackingParams>();
    (*parameters)[key] = value;
    tracking->TrackEvent(event, parameters, Lotto::Data::TrackingConstants::SDK_LOTTO_SET);
}
}  // namespace

SubmitKenoCardNumbersCommand::SubmitKenoCardNumbersCommand(std::shared_ptr<IKenoController> kenoController,
                                                           std::shared_ptr<KenoPathNodeVO> node,
                                                           std::shared_ptr<KenoCardSelectionVO> selection)
    : m_KenoController(std::move(kenoController)),
      m_KenoPathNode(std::move(node)),
      m_KenoCardSelectionVO(std::move(selection)) {}

void SubmitKenoCardNumbersCommand::ExecuteActual() {
    const std::vector<int32_t> picks =
        m_KenoCardSelectionVO ? m_KenoCardSelectionVO->KenoNumbers : std::vector<int32_t>{};
    // Without a node or its data the item id falls back to 0, and the call is still made.
    const int32_t itemId =
        m_KenoPathNode && m_KenoPathNode->NodeData ? m_KenoPathNode->NodeData->ItemID() : 0;
    // The service is kept in a member because HandleSuccess reads Response from it after this
    // method has returned.
    m_Service = Make<Lotto::Net::SubmitKenoCardService>(picks, itemId);
    m_Service->Call(Engine::Bound(this, [this](Engine::Object*, const auto&) { HandleSuccess(); }),
                    Engine::Bound(this, [this](Engine::Object*, const auto&) { HandleFailure(); }));
}

void SubmitKenoCardNumbersCommand::HandleSuccess() {
    auto response = m_Service ? m_Service->Response : nullptr;
    if (!response) return HandleFailure();
    const int32_t code = response->ErrorCode;
    auto& node = *m_KenoPathNode;
    // Each comparison writes false as well as true, so an answer with another code also sets the
    // flag to false.
    node.SetHadMaintenanceError(code == ServerConstants::KENO_MAINTENANCE_ERROR);
    node.SetHadKenoLiveDrawError(code == ServerConstants::LIVE_DRAWING_ERROR);
    node.HadDuplicatesError = code == ServerConstants::KENO_DUPLICATE_NUMBERS_PLAYED;
    node.SetHadCheatingError(code == ServerConstants::KENO_CHEATING_ERROR);
    node.ContestEntries = response;
    // True here means that the server answered, not that it took the card: a duplicate-numbers
    // answer sets HadDuplicatesError and this flag together.
    node.NodeCompleteSuccess = true;
    // The card index counts from 0 and the report from 1, so index 1 is tracked as card 2.
    Track("KENO_GAME_COMPLETE", "Card",
          Tarsil::Data::Value((m_KenoController ? m_KenoController->CardIndex() : 0) + 1));
    CompleteCommand();
}

void SubmitKenoCardNumbersCommand::HandleFailure() {
    // The error flags and ContestEntries keep the values they had before the call.
    if (m_KenoPathNode) m_KenoPathNode->NodeCompleteSuccess = false;
    Track("KENO_GAME_SUBMITFAIL", "Error", Tarsil::Data::Value(std::string(FAIL_ERROR)));
    CompleteCommand();
}

void SubmitKenoCardNumbersCommand::DisposeSelf() {
    if (m_Service) m_Service->Dispose();
    m_Service.reset();
    m_KenoPathNode.reset();
    m_KenoCardSelectionVO.reset();
    m_KenoController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
