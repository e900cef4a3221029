/*
 * Sends a node's contest entries to the HUD through the HUD mediator and waits for a message back.
 * ExecuteActual registers a client and then sends; the client's handler unregisters it and
 * completes the command. DisposeSelf does the same clean-up for a command that ends early.
 */
#include "games/keno/path/ShowKenoContestEntryConfirmationCommand.h"

#include "assets/services/BaseMediator.h"
#include "assets/services/BaseMediatorClient.h"
#include "assets/services/MediatorConstants.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/records/SubmitKenoCardSRVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Lotto::Data::MediatorConstants;

void ShowKenoContestEntryConfirmationCommand::ExecuteActual() {
    const auto& mediator = Lotto::AppContent::Instance()->HUDMediator();
    if (!mediator) return CompleteCommand();
    m_MediatorClient = Make<Lotto::Mediator::BaseMediatorClient>();
    // Weak because the command owns the client and the client keeps the handler: a strong pointer
    // here would close an ownership cycle.
    std::weak_ptr<ShowKenoContestEntryConfirmationCommand> weak =
        std::static_pointer_cast<ShowKenoContestEntryConfirmationCommand>(shared_from_this());
    m_MediatorClient->AddMessageHandler(
        MediatorConstants::KENO_HUD_PROGRESS_UPDATE_COMPLETE, [weak](const Lotto::Mediator::MessageData&) {
            auto self = weak.lock();
            if (!self || self->IsDisposed() || self->State() != Tarsil::Command::CommandStateEnum::EXECUTING)
                return false;
            self->Unregister();
            self->CompleteCommand();
            return true;
        });
    // Must come before the send: the HUD may answer inside DistributeMessage, and an unregistered
    // client would not hear it.
    mediator->Register(m_MediatorClient);
    std::shared_ptr<Lotto::Data::SubmitKenoCardSRVO> entries =
        m_PathNodeData ? m_PathNodeData->ContestEntries : nullptr;
    mediator->DistributeMessage(MediatorConstants::SHOW_KENO_HUD_CONTEST_ENTRIES, entries);
}

// Leaves m_MediatorClient set, since the handler that calls this belongs to that client;
// DisposeSelf releases it.
void ShowKenoContestEntryConfirmationCommand::Unregister() {
    if (!m_MediatorClient) return;
    if (Lotto::AppContent::InstanceExists())
        if (const auto& mediator = Lotto::AppContent::Instance()->HUDMediator())
            mediator->Unregister(m_MediatorClient.get());
}

void ShowKenoContestEntryConfirmationCommand::DisposeSelf() {
    Unregister();
    if (auto client = std::move(m_MediatorClient)) client->Dispose();
    m_PathNodeData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
