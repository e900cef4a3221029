/*
 * Two commands that each make one server call and copy three verdict flags from the answer to a
 * keno node. They complete on success, on failure and on an answer without a response, so
 * completion alone says nothing about the verdict. DisposeSelf lets go of the service first and
 * then of the node.
 */
#include "games/keno/path/SubmitKenoScratchCardCommand.h"

#include "games/keno/path/KenoPathNodeVO.h"
#include "path/data/CompleteSlotMachineSRVO.h"
#include "path/data/PathElementDataVO.h"
#include "server/net/services/CompleteSlotMachineService.h"
#include "server/net/services/SubmitKenoScratchCardService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

namespace {
// A template because the two services answer with different types; a response type needs just
// these three getters. False is written too, so an answer without errors passes false to the
// setters.
template <typename Response>
void ApplyVerdict(KenoPathNodeVO& node, const Response& response) {
    node.SetHadMaintenanceError(response.HadMaintenanceError());
    node.SetHadKenoLiveDrawError(response.HadLiveDrawError());
    node.SetHadCheatingError(response.HadCheatingError());
}
}  // namespace

void SubmitKenoScratchCardCommand::ExecuteActual() {
    const int32_t itemId =
        m_KenoPathNode && m_KenoPathNode->NodeData ? m_KenoPathNode->NodeData->ItemID() : 0;
    m_Service = Make<Lotto::Net::SubmitKenoScratchCardService>(itemId);
    m_Service->Call(Engine::Bound(this, [this](Engine::Object*, const auto&) { HandleSuccess(); }),
                    Engine::Bound(this, [this](Engine::Object*, const auto&) { CompleteCommand(); }));
}

void SubmitKenoScratchCardCommand::HandleSuccess() {
    auto response = m_Service ? m_Service->Response : nullptr;
    if (response && m_KenoPathNode) {
        ApplyVerdict(*m_KenoPathNode, *response);
        // Tracked once the server has answered, whatever the verdict says; the slot machine
        // command below tracks nothing.
        Lotto::AppContent::Instance()->TrackCatchAllScratchCardComplete();
    }
    CompleteCommand();
}

void SubmitKenoScratchCardCommand::DisposeSelf() {
    // Moving the pointer out empties m_Service before Dispose runs, so a HandleSuccess entered
    // from inside Dispose would find no response and write no flags.
    if (auto service = std::move(m_Service)) service->Dispose();
    m_KenoPathNode.reset();
    AbstractCommand::DisposeSelf();
}

void SubmitKenoSlotMachineCommand::ExecuteActual() {
    m_Service = Make<Lotto::Net::CompleteSlotMachineService>(m_SlotMachineId, m_ItemId);
    m_Service->Call(Engine::Bound(this, [this](Engine::Object*, const auto&) { HandleSuccess(); }),
                    Engine::Bound(this, [this](Engine::Object*, const auto&) { CompleteCommand(); }));
}

void SubmitKenoSlotMachineCommand::HandleSuccess() {
    auto response = m_Service ? m_Service->ResponseVO : nullptr;
    // Without a response or a node no flag is written, and the command still completes.
    if (response && m_PathNodeData) ApplyVerdict(*m_PathNodeData, *response);
    CompleteCommand();
}

void SubmitKenoSlotMachineCommand::DisposeSelf() {
    if (auto service = std::move(m_Service)) service->Dispose();
    m_PathNodeData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
