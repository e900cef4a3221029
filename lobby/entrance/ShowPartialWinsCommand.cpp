/*
 * Walks through the partial-win prompts as a chain of callbacks: ShowPrompt shows one state and
 * runs the given member function once that prompt has closed. The processing state and the wins
 * are alternatives, and both paths end in ClearAndComplete. A prompt that cannot be made counts as
 * closed, so the chain still reaches its end.
 */
#include "lobby/entrance/ShowPartialWinsCommand.h"

#include "assets/management/AssetManager.h"
#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"
#include "games/lotto/records/PartialWinDataVO.h"
#include "lobby/entrance/EntranceScreens.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/ClearPartialWinsService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

void ShowPartialWinsCommand::ExecuteActual() {
    const auto& wins = m_PartialWinDataVO;
    // PartialStatus is optional; an unset status compares unequal and falls through to the check
    // for wins.
    if (wins && wins->PartialStatus == std::optional<std::string>(STATUS_PROCESSING)) {
        if (!ShowPrompt(SERVER_PROCESSING, &ShowPartialWinsCommand::HandleProcessingClosed))
            ClearAndComplete();
        return;
    }
    if (wins && wins->HasWins()) {
        if (!ShowPrompt(PREVIOUS_DAYS_WINS, &ShowPartialWinsCommand::HandlePreviousDaysClosed))
            HandlePreviousDaysClosed();
        return;
    }
    // Nothing was pending, so the server is not told to clear anything.
    CompleteCommand();
}

bool ShowPartialWinsCommand::ShowPrompt(int32_t state, void (ShowPartialWinsCommand::*then)()) {
    const auto& factory = EntranceScreens::PartialWinPrompt();
    auto prompt = factory ? factory(m_PartialWinDataVO, state) : nullptr;
    if (!prompt) {
        Engine::Log::Warning("ShowPartialWinsCommand: no partial-win prompt is available");
        return false;
    }
    m_Show = Make<ShowViewCommand>(prompt, CallComplete::OnClose, false);
    // m_Show is released before the next step, because that step may show another prompt and store
    // it in m_Show; a reset afterwards would drop the new one.
    m_Show->OnComplete().Add(this, [this, then] {
        m_Show.reset();
        (this->*then)();
    });
    m_Show->Execute();
    return true;
}

void ShowPartialWinsCommand::HandleProcessingClosed() {
    ClearAndComplete();
}

void ShowPartialWinsCommand::HandlePreviousDaysClosed() {
    // Reached only from the branch that found wins, so the record is not null here.
    if (m_PartialWinDataVO->PartialAwardAmount == 0) {
        Engine::Log::Info("ShowTodaysTokenBonus - 0 Tokens, Not Showing");
        ClearAndComplete();
        return;
    }
    auto handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle();
    if (!handle) {
        ShowTodaysWins();
        return;
    }
    // The id is zeroed when the call runs, so DisposeSelf cancels only a call that is still
    // waiting.
    m_CallId = handle->CallLaterFrames(1, Engine::Bound(this, [this] {
                                           m_CallId = 0;
                                           ShowTodaysWins();
                                       }));
}

void ShowPartialWinsCommand::ShowTodaysWins() {
    if (!ShowPrompt(TODAYS_WINS, &ShowPartialWinsCommand::ClearAndComplete)) ClearAndComplete();
}

// With no user data the service gets an empty optional for the GMT value.
void ShowPartialWinsCommand::ClearPartialWins() {
    std::optional<std::string> gmt;
    if (const auto& user = AppContent::Instance()->UserData()) gmt = user->GMT();
    Make<Net::ClearPartialWinsService>(gmt)->Call();
}

void ShowPartialWinsCommand::ClearAndComplete() {
    ClearPartialWins();
    CompleteCommand();
}

void ShowPartialWinsCommand::DisposeSelf() {
    // m_Show is emptied first, so code called back during Dispose finds no show in progress.
    if (auto show = std::exchange(m_Show, nullptr)) show->Dispose();
    if (m_CallId)
        if (auto handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle())
            handle->CancelCall(m_CallId);
    m_CallId = 0;
    m_PartialWinDataVO.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
