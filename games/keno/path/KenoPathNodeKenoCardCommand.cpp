/*
 * Takes one keno card from display to an accepted submit, using separate sequences for play, the
 * duplicates dialog and the close. When play ends, HandlePlaySequenceComplete looks at
 * HadDuplicatesError: if set, it shows the dialog and WaitForResubmit starts a shorter play
 * sequence that ends in the same handler; if not, the close sequence runs and its end completes
 * the node. The view and the submit commands of that loop share m_Selection. Leaving for the main
 * menu skips the rest and completes the node with the exit flag set.
 */
#include "games/keno/path/KenoPathNodeKenoCardCommand.h"

#include <limits>

#include "assets/caching/CachingConstants.h"
#include "assets/services/CallComplete.h"
#include "assets/services/ShowErrorModalCommand.h"
#include "assets/services/ShowViewCommand.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "games/keno/card/ITutorialController.h"
#include "games/keno/card/ViewKenoCardsController.h"
#include "games/keno/card/ViewKenoCardsInitData.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/CloseViewCommand.h"
#include "games/keno/path/KenoCardSelectionVO.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/ReleaseTexturesCommand.h"
#include "games/keno/path/ShowKenoContestEntryConfirmationCommand.h"
#include "games/keno/path/SubmitKenoCardNumbersCommand.h"
#include "games/keno/path/WaitForPathGameSubmitReadyCommand.h"
#include "games/keno/path/WaitForViewPlayInCompleteCommand.h"
#include "games/keno/path/WipeMemoryCommand.h"
#include "lobby/modals/ShowContestModalCommand.h"
#include "path/data/PathElementDataVO.h"
#include "path/engine/PathNodeCacheVO.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"

namespace Vexlo::Keno {

using Lotto::Data::CopyConstants;
using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;

// Takes the member by reference and empties it before disposing, so code reached during Dispose no
// longer finds the sequence. Listeners are cleared first, so a dropped sequence cannot move the
// node forward. An empty pointer or an already disposed sequence is accepted.
void KenoPathNodeKenoCardCommand::Drop(std::shared_ptr<SequentialCommand>& sequence) {
    auto held = std::move(sequence);
    sequence.reset();
    if (!held) return;
    held->OnComplete().Clear();
    if (!held->IsDisposed()) held->Dispose();
}

void KenoPathNodeKenoCardCommand::ExecuteActual() {
    SubscribeToDrawWarning();
    // Created before the init data because the view and the submit command must receive the same
    // object: that is how the picked numbers reach the submit.
    m_Selection = Make<KenoCardSelectionVO>();
    auto cache = Make<Lotto::Data::PathNodeCacheVO>(
        CACHE_GROUP, std::numeric_limits<int64_t>::max(),
        Tarsil::Caching::CachingConstants::EXPIRY_PATH_GAME_ASSETS(), false);
    auto initData =
        Make<ViewKenoCardsInitData>(m_PathNodeData->NodeData, cache, m_KenoController->CardIndex(),
                                    m_KenoController->GetTutorialController(), m_Selection, true);
    initData->KenoController = m_KenoController;
    m_KenoCardController = Make<ViewKenoCardsController>(initData);
    // The token is kept so that the listener can be removed on completion or disposal, whichever
    // comes first; 0 means none is registered.
    m_ExitToken = m_KenoCardController->OnPathGameExitToMainMenu.Add(this, [this] { HandleOnExit(); });

    const auto& bannerPath = m_PathNodeData->NodeData->ContestBannerImagePath();
    const std::string banner = bannerPath ? *bannerPath : std::string();
    m_PathNodeSequence = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{
        Make<Lotto::Command::ShowLoaderCommand>(Lotto::AppContent::LOADER_MESSAGE, nullptr),
        GetLoadTextureCommand(banner, CONTEST_CACHE_GROUP),
        Make<Lotto::ShowViewCommand>(m_KenoCardController, Lotto::CallComplete::OnLoad),
        Make<Lotto::Command::HideLoaderCommand>(),
        WaitForViewPlayInCompleteCommand::Create(m_KenoCardController),
        Make<Lotto::ShowContestModalCommand>(banner, CONTEST_CACHE_GROUP, 0.0f),
        Make<WaitForPathGameSubmitReadyCommand>(m_KenoCardController),
        Make<SubmitKenoCardNumbersCommand>(m_KenoController, m_PathNodeData, m_Selection)});
    // Built now but started only by RunCloseSequence, once the numbers are accepted. It must exist
    // before the play sequence executes: if play ended inside Execute with no close sequence set,
    // RunCloseSequence would complete the node with the card still open.
    m_CloseKenoCardSequence = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{
        Make<ShowKenoContestEntryConfirmationCommand>(m_PathNodeData),
        Make<CloseViewCommand>(m_KenoCardController, CloseViewCommand::CompleteCondition::OnClose),
        Make<ReleaseTexturesCommand>(std::vector<std::string>{banner}), Make<WipeMemoryCommand>()});
    m_PathNodeSequence->OnComplete().Add(this, [this] { HandlePlaySequenceComplete(); });
    m_PathNodeSequence->Execute();
}

// Ends the first submit and every later one. Two refusals followed by an accepted card bring it
// here three times: twice to the dialog, then once to the close sequence.
void KenoPathNodeKenoCardCommand::HandlePlaySequenceComplete() {
    if (m_PathNodeSequence) m_PathNodeSequence->OnComplete().Clear();
    m_PathNodeSequence.reset();
    if (m_PathNodeData->HadDuplicatesError) {
        auto vo = Lotto::Data::GenericErrorDataVO::Create();
        using Ext = Lotto::Data::GenericErrorDataVOExtensions;
        Ext::AddHeader(vo, CopyConstants::CP_KENO_DUPLICATE_NUMBERS_ERROR_HEADER, true);
        Ext::AddMessage(vo, CopyConstants::CP_KENO_DUPLICATE_NUMBERS_ERROR_MESSAGE, true);
        Ext::AddButton(vo, CopyConstants::CP_KENO_DUPLICATE_NUMBERS_ERROR_BUTTON, nullptr, true, true);
        // A dialog sequence left from an earlier refusal is dropped before the member is reused.
        Drop(m_DuplicatesSequence);
        m_DuplicatesSequence = Make<SequentialCommand>(
            std::vector<std::shared_ptr<ICommand>>{Make<Lotto::ShowErrorModalCommand>(vo)});
        m_DuplicatesSequence->OnComplete().Add(this, [this] {
            if (m_DuplicatesSequence) m_DuplicatesSequence->OnComplete().Clear();
            m_DuplicatesSequence.reset();
            // The wait for the next submit is set up before the card is enabled, so a quick submit
            // cannot arrive with nothing waiting for it.
            WaitForResubmit();
            // The card may have been released or disposed while the dialog was open.
            if (m_KenoCardController && !m_KenoCardController->IsDisposed()) m_KenoCardController->Enable();
        });
        m_DuplicatesSequence->Execute();
        // The node stays open: neither the close sequence nor CompleteCommand runs until a submit
        // is accepted.
        return;
    }
    RunCloseSequence();
}

void KenoPathNodeKenoCardCommand::WaitForResubmit() {
    // The card is back for other numbers: its next submit is played like the first, as often as the
    // server refuses the numbers.
    m_PathNodeData->HadDuplicatesError = false;
    // The card is still on screen, so loader, view and banner are left out. The flag had to be
    // cleared first, or an accepted submit would still be taken for a refusal. Reusing m_Selection
    // lets the second submit read the player's changed numbers.
    m_PathNodeSequence = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{
        Make<WaitForPathGameSubmitReadyCommand>(m_KenoCardController),
        Make<SubmitKenoCardNumbersCommand>(m_KenoController, m_PathNodeData, m_Selection)});
    m_PathNodeSequence->OnComplete().Add(this, [this] { HandlePlaySequenceComplete(); });
    m_PathNodeSequence->Execute();
}

void KenoPathNodeKenoCardCommand::RunCloseSequence() {
    // Without a close sequence there is no card of this node to close, so it completes at once.
    if (!m_CloseKenoCardSequence) return CompleteCommand();
    m_CloseKenoCardSequence->OnComplete().Add(this, [this] { CompleteCommand(); });
    m_CloseKenoCardSequence->Execute();
}

void KenoPathNodeKenoCardCommand::HandleOnExit() {
    // Set before completing, so whoever reacts to the completion already sees that the path is
    // being left.
    m_PathNodeData->SetExitPath(true);
    CompleteCommand();
}

void KenoPathNodeKenoCardCommand::AutoPlayNode() {
    // A selection of its own leaves the player's m_Selection untouched; the loop fills it with the
    // ten numbers 1 to 10.
    auto selection = Make<KenoCardSelectionVO>();
    for (int32_t n = 1; n <= 10; ++n)
        selection->KenoNumbers.push_back(n);
    Drop(m_PathNodeSequence);
    m_PathNodeSequence = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{
        Make<SubmitKenoCardNumbersCommand>(m_KenoController, m_PathNodeData, selection)});
    // Completes the node directly instead of going through HandlePlaySequenceComplete, so refused
    // numbers bring no dialog here and no close sequence runs.
    m_PathNodeSequence->OnComplete().Add(this, [this] { CompleteCommand(); });
    m_PathNodeSequence->Execute();
}

// Stops listening for the exit before completing, so an exit raised afterwards cannot complete the
// node a second time.
void KenoPathNodeKenoCardCommand::CompleteCommand() {
    if (m_KenoCardController && m_ExitToken)
        m_KenoCardController->OnPathGameExitToMainMenu.Remove(m_ExitToken);
    m_ExitToken = 0;
    AbstractKenoPathNodeCommand::CompleteCommand();
}

void KenoPathNodeKenoCardCommand::DisposeSelf() {
    // Repeats the removal for a node disposed before it completed; after a completion the token is
    // 0 and this is skipped.
    if (m_KenoCardController && m_ExitToken)
        m_KenoCardController->OnPathGameExitToMainMenu.Remove(m_ExitToken);
    m_ExitToken = 0;
    // The sequences go before the controller and the selection, which their commands were built
    // with.
    Drop(m_PathNodeSequence);
    Drop(m_DuplicatesSequence);
    // The close sequence owns nothing it has not started; a running one ends with this node.
    Drop(m_CloseKenoCardSequence);
    m_KenoCardController.reset();
    m_Selection.reset();
    AbstractKenoPathNodeCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
