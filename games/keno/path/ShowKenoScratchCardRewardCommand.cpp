/*
 * Turns a node's scratch card result into a reward dialog record and runs the dialog as a one-step
 * sequence. BuildReward adds up cash and tokens separately, then the winner flag decides which
 * total and which texts go into the record. ExecuteActual hands the record to the reward command
 * and completes when the sequence does.
 */
#include "games/keno/path/ShowKenoScratchCardRewardCommand.h"

#include "assets/services/ShowRewardCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/system/Culture.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/lotto/records/LottoPathIWEPrizeVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/PathElementDataVO.h"
#include "path/data/VexloPrizeVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Lotto::Data::CopyConstants;
using Lotto::Data::GenericErrorDataVOExtensions;
using Lotto::Data::RewardErrorDataVO;
using Lotto::Data::RewardErrorDataVOExtensions;

namespace {
// Swaps each occurrence of token in place and resumes the search behind the inserted text, so a
// replacement that contains the token is not expanded again. In "Won {cv_cash}!" the token is
// found at 4; after "1,250" goes in, the search resumes at 9. The token must not be empty, since
// an empty one matches at every position.
void ReplaceAll(std::string& text, const std::string& token, const std::string& with) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}
}  // namespace

// A node without data gives the bare record, with no texts, button or reward. For the totals, take
// a DollarValue of 5, an IWE prize of 50, and a list with a cash prize of 10 and another prize of
// 200: cash is 15 and tokens are 250. A winner is shown the 15, a non-winner the 250.
std::shared_ptr<RewardErrorDataVO> ShowKenoScratchCardRewardCommand::BuildReward(const KenoPathNodeVO& node) {
    auto vo = RewardErrorDataVO::Create();
    const auto& d = node.NodeData;
    if (!d) return vo;
    const auto& prize = d->Prize();
    uint64_t cash = prize ? prize->DollarValue : 0;
    uint64_t tokens = d->IWEPrizeVO() ? d->IWEPrizeVO()->PrizeValue : 0;
    // An unset list counts as empty. value_or returns a list of its own, which the loop keeps
    // alive while it runs.
    for (const auto& p : d->Prizes().value_or(Lotto::Data::INodeData::PrizeList::value_type{})) {
        if (!p) continue;
        if (p->PrizeType == Lotto::Data::PrizeType::Cash)
            cash += p->PrizeValue;
        else
            tokens += p->PrizeValue;
    }
    const std::string claimCode = prize ? prize->ClaimCode.value_or(std::string()) : std::string();
    if (!d->IsWinner()) {
        GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_HEADER, true);
        GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_MESSAGE, true);
        GenericErrorDataVOExtensions::AddSubHeader(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_SUBMESSAGE,
                                                   true);
        GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE, nullptr,
                                                true, true);
        return RewardErrorDataVOExtensions::AddReward(
            vo, tokens, RewardErrorDataVOExtensions::REWARD_TYPE_TOKENS, std::string());
    }
    GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_REWARD_ERROR_CASH_HEADER, true);
    // An auto-claimed win has just a continue button, and its amount must be filled into the
    // message. The text is therefore looked up here and passed with false, where the copy keys
    // elsewhere are passed with true. Without a locale manager the key itself becomes the message.
    if (d->WasAutoClaimed()) {
        const auto& locale = Lotto::AppContent::Instance()->LocaleManager;
        std::string message = locale ? locale->GetCopy(CopyConstants::CP_REWARD_ERROR_CASH_MESSAGE)
                                     : std::string(CopyConstants::CP_REWARD_ERROR_CASH_MESSAGE);
        ReplaceAll(message, "{cv_cash}",
                   Tarsil::System::Culture::FormatNumber(prize ? prize->DollarValue : uint64_t{0}, "N0"));
        GenericErrorDataVOExtensions::AddMessage(vo, message, false);
        GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE, nullptr,
                                                true, true);
    } else {
        GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_REWARD_ERROR_CASH_MESSAGE, true);
        RewardErrorDataVOExtensions::AddSubMessage(vo, CopyConstants::CP_REWARD_ERROR_CASH_SUBMESSAGE, true);
        GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_REWARD_ERROR_BUTTON_CLAIM, nullptr,
                                                true, true);
    }
    return RewardErrorDataVOExtensions::AddReward(vo, cash, RewardErrorDataVOExtensions::REWARD_TYPE_CASH,
                                                  claimCode);
}

// A missing node still opens the dialog, with a bare record, so the command's end depends on the
// sequence in either case.
void ShowKenoScratchCardRewardCommand::ExecuteActual() {
    auto vo = m_PathNodeData ? BuildReward(*m_PathNodeData) : RewardErrorDataVO::Create();
    m_Sequence = Make<Tarsil::Command::SequentialCommand>(
        std::vector<std::shared_ptr<Tarsil::Command::ICommand>>{Make<Lotto::ShowRewardCommand>(vo)});
    m_Sequence->OnComplete().Add(this, [this] {
        m_Sequence.reset();
        CompleteCommand();
    });
    m_Sequence->Execute();
}

void ShowKenoScratchCardRewardCommand::DisposeSelf() {
    if (auto sequence = std::move(m_Sequence)) {
        // The listener goes before Dispose(), so an early end cannot reach CompleteCommand through
        // the sequence.
        sequence->OnComplete().Clear();
        sequence->Dispose();
    }
    m_PathNodeData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
