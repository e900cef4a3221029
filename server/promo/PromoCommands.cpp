/*
 * Runs the promo steps as asynchronous commands: checking pending keys, fetching a section's ad
 * placements, showing ads, and showing a transaction's dialog. HandlePromoTransactionCommand
 * chains the smaller commands in a sequence, in which one shared placement record carries the
 * fetched lists from GetAdPlacementCommand to the pre-roll and post-roll commands. A command that
 * starts inner work keeps it in a member, listens for its end and completes itself only then.
 * Since that end can come when the command is no longer executing, most callbacks check State
 * before completing, and DisposeSelf tears down whatever inner work is left.
 */
#include "server/promo/PromoCommands.h"

#include <fmt/format.h>

#include <utility>

#include "ads/app/AdSettings.h"
#include "ads/app/CallPlacementCommand.h"
#include "ads/app/PlacementDataVO.h"
#include "ads/app/ShowAdHandleCommand.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/WaterfallHandle.h"
#include "ads/promo/PromoAdPlacementResponseVO.h"
#include "ads/promo/PromoResponseVO.h"
#include "ads/promo/PromoTransactionVO.h"
#include "ads/promo/PromoUtil.h"
#include "engine/core/Log.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/SerializationUtil.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/system/Culture.h"
#include "lobby/RichTextEscape.h"
#include "lobby/entrance/WaitForViewClosedCommand.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/prompts/RewardErrorController.h"
#include "server/data/AppDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/GetAdPlacementService.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"
#include "shell/screens/GenericErrorController.h"

namespace Vexlo::Lotto::Command {

using Tarsil::Command::SequentialCommand;
using Vexlo::Common::Promo::PromoResponseVO;
using Vexlo::Common::Promo::PromoTransactionVO;

namespace {

// The parameter's value as text; none when it is missing, null or not a scalar.
std::optional<std::string> ParamText(const PromoTransactionVO* vo, const std::string& key) {
    // A null transaction counts as a missing parameter, so callers can pass their pointer without
    // checking it first.
    if (!vo) return std::nullopt;
    const Tarsil::Data::Value* value = vo->Params.Find(key);
    if (!value || value->IsNone()) return std::nullopt;
    try {
        return Tarsil::Data::SerializationUtil::ChangeType<std::optional<std::string>>(*value);
    } catch (const Tarsil::Data::SerializationException&) {
        return std::nullopt;
    }
}

// The transaction refers to its response weakly, so the key is empty when either the transaction
// or the response is gone.
std::string PromoKeyOf(const PromoTransactionVO* vo) {
    if (!vo) return "";
    const auto response = vo->PromoResponseVO.lock();
    return response ? response->PromoKey() : std::string();
}

// Edits the text in place and resumes the search behind the inserted text, so a replacement that
// contains the search text is not replaced again. With the four characters a, backslash, n, b and
// a line break as replacement, the match at 1 shrinks to one character and the search goes on from
// 2. The search text must not be empty, since an empty one matches at every position and the loop
// would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void HandlePendingPromoKeysCommand::ExecuteActual() {
    m_UserNeedsUpgrade = false;
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    if (!user || !user->IsFullRegistered()) {
        CompleteCommand();
        return;
    }
    // Both unit ids stay 0 when the app data or its Api part is not there; the pending keys are
    // still processed with those zeros.
    int32_t unit = 0;
    int32_t fallback = 0;
    if (app->AppData && app->AppData->Api) {
        unit = app->AppData->Api->PromoBusinessUnitID;
        fallback = app->AppData->Api->KenoPromoBusinessUnitID;
    }
    Vexlo::Common::Promo::PromoUtil::ProcessPendingPromo(
        user->GMT(), unit, fallback, Tarsil::DeepLink::LaunchURLUtil::GetLaunchURL(),
        Engine::Bound(this,
                      [this](const std::vector<std::shared_ptr<PromoResponseVO>>& responses,
                             bool userNeedsUpgrade) { HandleProcessComplete(responses, userNeedsUpgrade); }));
}

void HandlePendingPromoKeysCommand::HandleProcessComplete(
    const std::vector<std::shared_ptr<PromoResponseVO>>& responses, bool userNeedsUpgrade) {
    // The answer arrives through a callback, and by then the command may no longer be executing; a
    // late answer is dropped whole, before it can change the results.
    if (State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    m_UserNeedsUpgrade = userNeedsUpgrade;
    // Null responses are skipped. The others are appended in turn, so two responses with 2 and 1
    // transactions give a list of 3, with the first response's two in front.
    for (const auto& response : responses) {
        if (!response) continue;
        const auto& activities = response->GetLaunchActivities();
        m_LaunchActivities.insert(m_LaunchActivities.end(), activities.begin(), activities.end());
        const auto& transactions = response->GetTransactions();
        m_Transactions.insert(m_Transactions.end(), transactions.begin(), transactions.end());
    }
    CompleteCommand();
}

// ---------------------------------------------------------------------------------------------

GetAdPlacementCommand::GetAdPlacementCommand(std::string placementSection,
                                             std::shared_ptr<Data::PlacementDataVO> data)
    : m_PlacementSection(std::move(placementSection)), m_Data(std::move(data)) {}

void GetAdPlacementCommand::ExecuteActual() {
    m_Service = Make<Net::GetAdPlacementService>(m_PlacementSection);
    // Both listeners are attached before Call, so an answer that comes while Call is still running
    // is not missed. The tokens are kept because Unhook needs them to remove exactly these
    // listeners.
    m_SuccessToken = m_Service->OnSuccess.Add(this, [this] { HandleSuccess(); });
    m_FailureToken = m_Service->OnFailure.Add(this, [this] { HandleFailure(); });
    m_Service->Call();
}

void GetAdPlacementCommand::HandleSuccess() {
    // The response has to be taken before Unhook, which drops the service it is read from.
    const auto response = m_Service ? m_Service->Response : nullptr;
    Unhook();
    // An answer with a nonzero error code leaves the lists alone, just like a failed call. The
    // command completes either way, so a sequence waiting on it moves on and the ad commands
    // simply read whatever the record holds.
    if (response && response->ErrorCode == 0 && m_Data) {
        m_Data->PreRollAds = response->PreRollAds;
        m_Data->PostRollAds = response->PostRollAds;
    }
    CompleteCommand();
}

void GetAdPlacementCommand::HandleFailure() {
    Unhook();
    CompleteCommand();
}

// Can be called more than once: the first call releases the service, and later ones return at the
// null check. That matters because DisposeSelf calls it again after a success or failure has
// already done so.
void GetAdPlacementCommand::Unhook() {
    if (!m_Service) return;
    m_Service->OnSuccess.Remove(m_SuccessToken);
    m_Service->OnFailure.Remove(m_FailureToken);
    m_SuccessToken = m_FailureToken = 0;
    m_Service.reset();
}

void GetAdPlacementCommand::DisposeSelf() {
    Unhook();
    AbstractCommand::DisposeSelf();
}

// ---------------------------------------------------------------------------------------------

ShowPromoAdsCommand::ShowPromoAdsCommand(std::shared_ptr<Data::PlacementDataVO> placementData)
    : m_PlacementData(std::move(placementData)) {}

// Builds one CallPlacementCommand per name, in list order. An empty list gives an empty sequence
// that is executed all the same, so completion takes the same route through
// HandleSequenceComplete.
void ShowPromoAdsCommand::ShowAds(const std::vector<std::string>& placementNames) {
    m_Sequence = Make<SequentialCommand>();
    for (const auto& name : placementNames)
        m_Sequence->AppendCommand(Make<CallPlacementCommand>(name));
    m_Sequence->OnComplete().Add(this, [this] { HandleSequenceComplete(); });
    m_Sequence->Execute();
}

void ShowPromoAdsCommand::HandleSequenceComplete() {
    // The finished sequence is let go before the state check, so DisposeSelf has nothing left to
    // dispose, even if this command has already stopped executing.
    m_Sequence.reset();
    if (State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    if (const auto& tracking = AppContent::Instance()->TrackingManager)
        tracking->TrackEvent("DEEPLINKADSHOWN");
    CompleteCommand();
}

void ShowPromoAdsCommand::DisposeSelf() {
    // Moving the pointer out leaves the member null before Dispose runs, so anything that comes
    // back into this command during the disposal finds no sequence. The other DisposeSelf methods
    // here that hold inner work follow the same pattern.
    if (auto sequence = std::move(m_Sequence)) sequence->Dispose();
    AbstractCommand::DisposeSelf();
}

void ShowPromoPreRollAdsCommand::ExecuteActual() {
    // A missing placement record is treated as an empty list: no ad is shown, but the event is
    // tracked and the command completes.
    ShowAds(PlacementData() ? PlacementData()->PreRollAds : std::vector<std::string>{});
}

void ShowPromoPostRollAdsCommand::ExecuteActual() {
    ShowAds(PlacementData() ? PlacementData()->PostRollAds : std::vector<std::string>{});
}

// ---------------------------------------------------------------------------------------------

ShowPromoTransactionCommand::ShowPromoTransactionCommand(std::shared_ptr<PromoTransactionVO> transactionVO)
    : m_TransactionVO(std::move(transactionVO)) {}

// A missing text becomes an empty string. The copy may carry line breaks as the two characters
// backslash and n, which are turned into real ones here.
std::string ShowPromoTransactionCommand::Text(const std::string& key) const {
    std::string text = ParamText(m_TransactionVO.get(), key).value_or("");
    ReplaceAll(text, "\\n", "\n");
    return text;
}

uint64_t ShowPromoTransactionCommand::Tokens() const {
    // The type is checked before the amount, so a "tokens" parameter on another kind of
    // transaction is ignored. The 0 returned here and for a missing amount makes ExecuteActual
    // choose the generic dialog.
    if (!m_TransactionVO || m_TransactionVO->Type != TYPE_VEXLO_TOKENS) return 0;
    const Tarsil::Data::Value* value = m_TransactionVO->Params.Find(TOKENS_KEY);
    if (!value || value->IsNone()) return 0;
    try {
        return Tarsil::Data::SerializationUtil::ChangeType<uint64_t>(*value);
    } catch (const Tarsil::Data::SerializationException&) {
        // An amount that does not read is no reward: the plain dialog still shows the texts.
        Engine::Log::Warning("[ShowPromoTransactionCommand] - unreadable token amount");
        return 0;
    }
}

void ShowPromoTransactionCommand::ExecuteActual() {
    std::string header = Text(HDR_COPY_KEY);
    std::string body = Text(BDY_COPY_KEY);
    std::string button = Text(BTN_COPY_KEY);
    const uint64_t reward = Tokens();
    const bool isTokens = m_TransactionVO && m_TransactionVO->Type == TYPE_VEXLO_TOKENS;
    // Only 1 can reach AddReward: a nonzero reward requires the token type, so -1 goes together
    // with the generic dialog, which takes no reward.
    const int32_t rewardType = isTokens ? 1 : -1;

    auto app = AppContent::Instance();
    std::string name;
    // Takes the part of the full name before the first space. Without a space, find returns npos
    // and substr keeps the whole name; without user data or a full name, the name stays empty.
    if (const auto& local = app->PendingLocalLoadUserData; local && local->FullName())
        name = local->FullName()->substr(0, local->FullName()->find(' '));
    const std::string amount = Tarsil::System::Culture::FormatNumber(reward, "N0");
    // The name is escaped because it is player data going into rich text; escaping it alone leaves
    // markup in the promo copy untouched. Both reward variables carry the same amount, so the copy
    // can use either one.
    const Tarsil::Util::StringContextualizer::LookupTable variables{
        {"cv_name", AppLobby::EscapeRichText(name)},
        {"cv_collect_chip_reward", amount},
        {"cv_collect_tokens_reward", amount}};
    // Variables are filled in after Text has converted the line breaks, so a backslash and n
    // inside the player's name are not turned into a line break.
    header = Tarsil::Util::StringContextualizer::ParseVars(header, variables);
    body = Tarsil::Util::StringContextualizer::ParseVars(body, variables);
    button = Tarsil::Util::StringContextualizer::ParseVars(button, variables);

    using Data::GenericErrorDataVOExtensions;
    using Data::RewardErrorDataVOExtensions;
    auto vo = Data::RewardErrorDataVO::Create();
    vo = GenericErrorDataVOExtensions::AddHeader(vo, header, false);
    vo = GenericErrorDataVOExtensions::AddMessage(vo, body, false);
    std::shared_ptr<Tarsil::Content::AbstractContentController> dialog;
    // The amount decides the dialog, not the type: a "vexlo_tokens" transaction with 0 or an
    // unreadable amount goes to the generic dialog with the same header, body and button.
    if (reward != 0) {
        vo = RewardErrorDataVOExtensions::AddSubMessage(vo, "", false);
        vo = GenericErrorDataVOExtensions::AddButton(vo, button, nullptr, false, true);
        vo = RewardErrorDataVOExtensions::AddReward(vo, reward, rewardType, "");
        dialog = app->ShowRewardError(vo, std::nullopt);
    } else {
        vo = GenericErrorDataVOExtensions::AddButton(vo, button, nullptr, false, true);
        dialog = app->ShowGenericError(vo, std::nullopt);
    }
    // Showing the dialog does not finish the command; this wait does, once the view has closed. In
    // HandlePromoTransactionCommand's sequence, that keeps the post-roll ads from starting while
    // the dialog is open.
    m_Wait = Make<AppLobby::WaitForViewClosedCommand>(dialog);
    m_Wait->OnComplete().Add(this, [this] {
        m_Wait.reset();
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    });
    m_Wait->Execute();
}

void ShowPromoTransactionCommand::DisposeSelf() {
    if (auto wait = std::move(m_Wait)) wait->Dispose();
    AbstractCommand::DisposeSelf();
}

// ---------------------------------------------------------------------------------------------

HandlePromoTransactionCommand::HandlePromoTransactionCommand(std::shared_ptr<PromoTransactionVO> vo,
                                                             bool showAds)
    : m_TransactionVO(std::move(vo)), m_ShowAds(showAds) {}

std::string HandlePromoTransactionCommand::PlacementSection() const {
    // A transaction without a section gives an empty string, and the fetch is still made with it.
    return ParamText(m_TransactionVO.get(), PLACEMENT_SECTION_KEY).value_or("");
}

// Does nothing without a tracking manager. The fields that have no value here are still added, as
// empty strings, so the event has the same set of keys each time.
void HandlePromoTransactionCommand::Track() {
    auto app = AppContent::Instance();
    if (!app->TrackingManager) return;
    const auto& user = app->UserData();
    auto params = std::make_shared<Vexlo::Common::Tracking::TrackingParams>();
    params->Add("Error Description", std::string());
    params->Add("Promo-Key", PromoKeyOf(m_TransactionVO.get()));
    params->Add("Media-Source", std::string());
    params->Add("Campaign", std::string());
    // "Unrecognized" needs a loaded user of type 0; in all other cases, no user included, the
    // state is "Recognized".
    params->Add("UserState", std::string(user && user->UserType() == 0 ? "Unrecognized" : "Recognized"));
    app->TrackingManager->TrackEvent("PROMO_SUCCESS", params, Data::TrackingConstants::SDK_LOTTO_SET);
}

void HandlePromoTransactionCommand::ExecuteActual() {
    Engine::Log::Info(fmt::format("HandlePromoTransactionCommand: showAds={}", m_ShowAds ? "True" : "False"));
    // Tracked before anything is shown, so the event does not depend on how the ads or the dialog
    // end.
    Track();
    if (!m_ShowAds) {
        m_Inner = Make<ShowPromoTransactionCommand>(m_TransactionVO);
    } else {
        // One record is shared by three commands: the fetch writes both lists, and the pre-roll
        // and post-roll commands read them when their turn comes. The fetch must therefore stay
        // ahead of both in the sequence.
        m_PlacementData = Make<Data::PlacementDataVO>();
        auto sequence = Make<SequentialCommand>();
        sequence->AppendCommand(Make<ShowLoaderCommand>());
        sequence->AppendCommand(Make<GetAdPlacementCommand>(PlacementSection(), m_PlacementData));
        sequence->AppendCommand(Make<ShowPromoPreRollAdsCommand>(m_PlacementData));
        // The loader is taken down before the dialog and put up again for the post-roll ads, so
        // each ShowLoaderCommand has its HideLoaderCommand, and the dialog is not shown behind the
        // loader.
        sequence->AppendCommand(Make<HideLoaderCommand>());
        sequence->AppendCommand(Make<ShowPromoTransactionCommand>(m_TransactionVO));
        sequence->AppendCommand(Make<ShowLoaderCommand>());
        sequence->AppendCommand(Make<ShowPromoPostRollAdsCommand>(m_PlacementData));
        sequence->AppendCommand(Make<HideLoaderCommand>());
        m_Inner = sequence;
    }
    m_Inner->OnComplete().Add(this, [this] { HandleInnerComplete(); });
    m_Inner->Execute();
}

void HandlePromoTransactionCommand::HandleInnerComplete() {
    m_Inner.reset();
    if (State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    // The delay starts when the inner work ends, not when the command starts: if the dialog closes
    // after 10 seconds, completion comes at about 11.5. The handle is kept in a member so that
    // DisposeSelf can cancel the wait.
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("HandlePromoTransactionCommand");
    m_DelayedCall =
        m_UpdateHandle->CallLaterSeconds(COMPLETE_DELAY_SECONDS, Engine::Bound(this, [this] {
                                             // The call has fired, so its id is cleared and
                                             // DisposeSelf does not pass a used id to CancelCall.
                                             m_DelayedCall = 0;
                                             if (State() == Tarsil::Command::CommandStateEnum::EXECUTING)
                                                 CompleteCommand();
                                         }));
}

void HandlePromoTransactionCommand::DisposeSelf() {
    if (auto inner = std::move(m_Inner)) inner->Dispose();
    // The timer exists only once the inner work has ended; when disposal comes earlier, this block
    // is skipped and only the inner command is disposed.
    if (auto timer = std::move(m_UpdateHandle)) {
        timer->CancelCall(m_DelayedCall);
        timer->Dispose();
    }
    AbstractCommand::DisposeSelf();
}

// ---------------------------------------------------------------------------------------------

ShowPlacementFromSectionCommand::ShowPlacementFromSectionCommand(std::string placementSection)
    : m_PlacemenSection(std::move(placementSection)) {}

void ShowPlacementFromSectionCommand::ExecuteActual() {
    auto data = Make<Data::PlacementDataVO>();
    m_Sequence = Make<SequentialCommand>();
    m_Sequence->AppendCommand(Make<ShowLoaderCommand>());
    m_Sequence->AppendCommand(Make<GetAdPlacementCommand>(m_PlacemenSection, data));
    // The sequence owns the action it runs, so a shared pointer captured in that action would make
    // a cycle and keep both alive. The weak one also lets the action do nothing if the sequence is
    // gone.
    std::weak_ptr<SequentialCommand> weak = m_Sequence;
    m_Sequence->AppendCommand(Make<Tarsil::Command::ExecuteActionCommand>([weak, data] {
        auto sequence = weak.lock();
        if (!sequence) return;
        auto app = AppContent::Instance();
        // This runs after the fetch, since the names are unknown while the sequence is being
        // built. The pre-roll list is copied, so adding the post-roll names does not change the
        // shared record.
        std::vector<std::string> names = data->PreRollAds;
        names.insert(names.end(), data->PostRollAds.begin(), data->PostRollAds.end());
        size_t at = 0;
        for (const auto& name : names) {
            // Without app data or an ads controller no handle can be obtained, so the loop ends
            // here; ads inserted before that stay in the sequence.
            if (!app->AppData || !app->AdsController()) break;
            auto handle = app->AdsController()->GetWaterfallHandle(app->AppData->GetPlacement(name));
            // Counting the position up keeps the list order: pre-roll A and B with post-roll C go
            // in at 0, 1 and 2. Inserting each at 0 would reverse them.
            sequence->InsertCommand(at++, Make<ShowAdHandleCommand>(handle, false));
        }
    }));
    m_Sequence->AppendCommand(Make<HideLoaderCommand>());
    m_Sequence->OnComplete().Add(this, [this] {
        m_Sequence.reset();
        // The state check keeps a sequence that ends late from completing a command that is no
        // longer executing.
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    });
    m_Sequence->Execute();
}

void ShowPlacementFromSectionCommand::DisposeSelf() {
    if (auto sequence = std::move(m_Sequence)) sequence->Dispose();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
