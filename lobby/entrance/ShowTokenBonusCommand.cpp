/*
 * Shows one token bonus modal for three kinds of award: a completed lobby, a first-play bonus or
 * an entered contest. The constructors reduce their record to the same header, sub-header, amount
 * and early-out flag, so execution no longer depends on the source. Execution then runs a sequence
 * that covers the modal's loading with the loader and completes when the modal has closed.
 */
#include "lobby/entrance/ShowTokenBonusCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/locale/LocaleManager.h"
#include "lobby/entrance/EntranceScreens.h"
#include "lobby/entrance/WaitForViewClosedCommand.h"
#include "lobby/records/DoubleTokenAwardVO.h"
#include "lobby/records/LobbyCompletionVO.h"
#include "lobby/records/TokenBonusVO.h"
#include "path/data/ContestVO.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"

namespace Vexlo::Lotto::AppLobby {

// Falls back to the key itself when there is no locale manager. The lookup happens during
// construction, so a manager set later does not change the text.
std::string ShowTokenBonusCommand::Copy(const std::string& key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

ShowTokenBonusCommand::ShowTokenBonusCommand(const std::shared_ptr<Data::LobbyCompletionVO>& completion,
                                             std::string orientation)
    : m_Orientation(std::move(orientation)) {
    // Decided once, here; a later change to the record does not bring the modal back.
    m_EarlyOut = !completion || !completion->HasTokenAward;
    m_HeaderMessage = Copy("CP_LOTTO_DS_VICTORY_TOKEN_BONUS_HEADER");
    // The award's details are tested apart from HasTokenAward, since the flag alone does not prove
    // that they exist.
    if (completion && completion->DoubleTokenAward) {
        m_SubHeaderMessage = completion->DoubleTokenAward->Copy.value_or("");
        m_TokenAmount = completion->DoubleTokenAward->TokensAwarded;
    }
}

ShowTokenBonusCommand::ShowTokenBonusCommand(const std::shared_ptr<Data::TokenBonusVO>& bonus,
                                             std::string orientation)
    : m_Orientation(std::move(orientation)) {
    m_EarlyOut = !bonus || !bonus->HasValue;
    m_HeaderMessage = Copy("CP_LOTTO_PATH_FIRST_PLAY_TOKEN_BONUS_HEADER");
    if (bonus) {
        m_SubHeaderMessage = bonus->Copy.value_or("");
        m_TokenAmount = bonus->TokenAward;
    }
}

ShowTokenBonusCommand::ShowTokenBonusCommand(const std::shared_ptr<ContestVO>& contest,
                                             std::string orientation)
    : m_Orientation(std::move(orientation)) {
    m_EarlyOut = !contest || !contest->IsEntered;
    const auto& locale = AppContent::Instance()->LocaleManager;
    const std::string copy = contest ? contest->Copy : std::string();
    // The contest's copy fills the cv_name placeholder of the header; this kind of award sets no
    // sub-header.
    m_HeaderMessage = locale ? locale->GetCopy("CP_SUPERPRIZE_PROMOTION_NICE_JOB", {{"cv_name", copy}})
                             : std::string("CP_SUPERPRIZE_PROMOTION_NICE_JOB");
    if (contest) m_TokenAmount = contest->TokenAward;
}

void ShowTokenBonusCommand::ExecuteActual() {
    if (m_EarlyOut) {
        CompleteCommand();
        return;
    }
    const auto& factory = EntranceScreens::SuperPrizePromotionModal();
    auto modal =
        factory ? factory(m_HeaderMessage, m_SubHeaderMessage, m_TokenAmount, LayoutAsset()) : nullptr;
    if (!modal) {
        Engine::Log::Warning("ShowTokenBonusCommand: no token bonus modal is available");
        CompleteCommand();
        return;
    }
    // The show step completes on load, not on close, so the loader is hidden as soon as the modal
    // is ready. Waiting for the close there would keep the loader up for as long as the modal is
    // open; the last step does that waiting instead.
    m_Sequence = Make<Tarsil::Command::SequentialCommand>();
    m_Sequence->AppendCommand(Make<Command::ShowLoaderCommand>());
    m_Sequence->AppendCommand(Make<ShowViewCommand>(modal, CallComplete::OnLoad, true));
    m_Sequence->AppendCommand(Make<Command::HideLoaderCommand>());
    m_Sequence->AppendCommand(Make<WaitForViewClosedCommand>(modal));
    m_Sequence->OnComplete().Add(this, [this] {
        m_Sequence.reset();
        CompleteCommand();
    });
    m_Sequence->Execute();
}

void ShowTokenBonusCommand::DisposeSelf() {
    // Disposing the sequence stops it from being left running when this command is disposed
    // halfway.
    if (auto sequence = std::exchange(m_Sequence, nullptr)) sequence->Dispose();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
