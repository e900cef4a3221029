/*
 * Shows one message step of a path and reports the step complete once the player has dismissed it.
 * Loading may queue a loader and asks the controller for the next node; starting hides that loader
 * and picks a modal or a dialog by the tracking name. Both kinds of popup end in the same
 * completion handler, so the path goes on the same way after either. Just the modal is kept as a
 * member, and closing the node detaches and closes it.
 */
#include "path/nodes/PathNodeMessage.h"

#include <utility>

#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/system/Culture.h"
#include "framework/util/TextUtil.h"
#include "lobby/RichTextEscape.h"
#include "path/data/MessageDataVO.h"
#include "path/data/VexloPrizeVO.h"
#include "path/engine/IPathController.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/modals/GreatJobModalController.h"
#include "rewards/modals/GreatJobModalInitData.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/GreatJobDataVO.h"
#include "server/data/GreatJobDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

using Data::GenericErrorDataVOExtensions;
using Data::GreatJobDataVOExtensions;
using Data::RewardErrorDataVOExtensions;

namespace {

// Turns an unset text into an empty one, so the code below can compare and parse it without
// testing each optional.
std::string Text(const std::optional<std::string>& text) {
    return text.value_or("");
}

}  // namespace

// Null data is replaced by an empty record here, which is why the other methods dereference
// m_InitData without a check.
PathNodeMessage::PathNodeMessage(std::shared_ptr<AppLobby::MessageDataVO> initData,
                                 const std::shared_ptr<IPathController>& pathController)
    : PathNodeAbstract(pathController),
      m_InitData(initData ? std::move(initData) : Make<AppLobby::MessageDataVO>()) {}

// Cuts at the first space, then shortens: "Maria Lopez" has its space at index 5 and gives
// "Maria". Without a space find returns npos and substr keeps the whole name; a name that starts
// with a space gives an empty first word.
std::string PathNodeMessage::PlayerName(const std::optional<std::string>& fullName) {
    if (!fullName) return "";
    return Tarsil::Util::TextUtil::Shortened(fullName->substr(0, fullName->find(' ')), MAX_NAME_LENGTH,
                                             NAME_ELLIPSIS);
}

// The loader is queued when there is no controller or when no node is running. The next node is
// requested in both cases as long as a controller exists, so skipping the loader doesn't skip the
// preload.
void PathNodeMessage::InternalLoad(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) {
    Log("InternalLoad();");
    auto controller = PathController();
    // Loaded while another game runs (its exit flow, its token bonus), the loader would cover it.
    if (!controller || !controller->HasRunningNode()) {
        const auto& locale = LocaleManager();
        const std::string message =
            locale ? locale->GetCopy(Data::CopyConstants::CP_20_PRELOADER_LOADING_INDEFINITE) : std::string();
        loadingSequence->AppendCommand(Make<Command::ShowLoaderCommand>(message, nullptr));
    }
    if (controller) controller->LoadNextNode();
}

// The match on the tracking name is exact and case-sensitive: "VIP" gives the VIP modal, "Daytime"
// and "Twilight" the token modal. Anything else, "vip" or an unset name included, falls through to
// the dialog, so a new kind of modal message needs its own branch here.
void PathNodeMessage::InternalStart() {
    Log("InternalStart();");
    // The loader lies above the modal group: the message could not be tapped under it.
    AppContent::Instance()->HideViewLottoLoader();
    const std::string trackingName = Text(m_InitData->LeanplumTrackingName());
    if (trackingName == "VIP") {
        Log("ShowMessage - VIP");
        ShowGreatJobModal(true);
    } else if (trackingName == "Daytime" || trackingName == "Twilight") {
        Log("ShowMessage - NORMAL Daytime or Twilight");
        ShowGreatJobModal(false);
    } else {
        Log("ShowMessage - Fallback Generic Popups");
        ShowFallbackDialog();
    }
}

// The flag picks just the content of the modal; both variants share the init data, the listener
// and the way they are shown.
void PathNodeMessage::ShowGreatJobModal(bool vip) {
    auto greatJobData = Data::GreatJobDataVO::Create();
    greatJobData = vip ? GreatJobDataVOExtensions::ShowVIP(greatJobData)
                       : GreatJobDataVOExtensions::ShowTokens(greatJobData);
    m_MessageViewController = Make<UI::GreatJobModalController>(
        std::make_shared<UI::GreatJobModalInitData>(m_InitData, greatJobData, true));
    // Subscribed before the modal is shown, so a completion can't come before the node listens.
    // DisposeMessageViewController removes the same object and method pair, so the two must be
    // changed together.
    m_MessageViewController->OnMessageComplete.Add(this,
                                                   &PathNodeMessage::HandlePartialWinMessageCardComplete);
    if (const auto& content = ContentManager()) content->Show(m_MessageViewController);
}

// Fills the placeholders in the three texts first, then builds one of two dialogs. The reward
// quantity decides twice: whether the amount variables exist and whether the dialog carries a
// reward.
void PathNodeMessage::ShowFallbackDialog() {
    const auto& data = *m_InitData;
    std::string header = Text(data.MessageHeader);
    std::string body = Text(data.MessageBody);
    std::string button = Text(data.MessageButton);
    const int32_t rewardType = data.MessageRewardType;
    const uint64_t rewardQuantity = data.MessageRewardQuantity;
    const auto& prize = data.Prize();
    const std::string claimCode = prize ? Text(prize->ClaimCode) : std::string();

    // Without pending user data the name becomes an empty string, so cv_name is still defined for
    // the parser.
    const auto& local = AppContent::Instance()->PendingLocalLoadUserData;
    // The name is player text that goes into rich text, so it is escaped. Escaping comes after the
    // shortening; the other way round, the cut could split an escape sequence.
    Tarsil::Util::StringContextualizer::LookupTable variables{
        {"cv_name", AppLobby::EscapeRichText(PlayerName(local ? local->FullName() : std::nullopt))}};
    // Both variables carry the same formatted amount, so a text may use either one. With a
    // quantity of 0 neither is added to the table.
    if (rewardQuantity != 0) {
        const std::string amount = Tarsil::System::Culture::FormatNumber(rewardQuantity, "N0");
        variables.emplace_back("cv_collect_chip_reward", amount);
        variables.emplace_back("cv_collect_tokens_reward", amount);
    }
    header = Tarsil::Util::StringContextualizer::ParseVars(header, variables);
    body = Tarsil::Util::StringContextualizer::ParseVars(body, variables);
    button = Tarsil::Util::StringContextualizer::ParseVars(button, variables);

    // Both dialogs get this one callback, which is bound to the node and ends the step as the
    // modal's completion does.
    auto onButton = Engine::Bound(this, [this] { HandleMessageStepComplete(); });
    auto app = AppContent::Instance();
    // A quantity of 250 gives the reward dialog with its type and claim code; a quantity of 0
    // gives the plain one, even when a prize with a claim code is present.
    if (rewardQuantity != 0) {
        Log("ShowMessage - Reward Popup");
        auto vo = Data::RewardErrorDataVO::Create();
        vo = GenericErrorDataVOExtensions::AddHeader(vo, header, false);
        vo = GenericErrorDataVOExtensions::AddMessage(vo, body, false);
        vo = GenericErrorDataVOExtensions::AddButton(vo, button, onButton, false, true);
        vo = RewardErrorDataVOExtensions::AddReward(vo, rewardQuantity, rewardType, claimCode);
        app->ShowRewardError(vo, std::nullopt);
    } else {
        Log("ShowMessage - Generic Popup");
        auto vo = Data::GenericErrorDataVO::Create();
        vo = GenericErrorDataVOExtensions::AddHeader(vo, header, false);
        vo = GenericErrorDataVOExtensions::AddMessage(vo, body, false);
        vo = GenericErrorDataVOExtensions::AddButton(vo, button, onButton, false, true);
        app->ShowGenericError(vo, std::nullopt);
    }
}

void PathNodeMessage::HandlePartialWinMessageCardComplete() {
    Log("HandlePartialWinMessageCardComplete();");
    HandleMessageStepComplete();
}

void PathNodeMessage::HandleMessageStepComplete() {
    Log("HandleMessageStepComplete();");
    DispatchOnComplete();
}

void PathNodeMessage::InternalClose() {
    Log("InternalClose();");
    DisposeMessageViewController();
}

// Does nothing after a fallback dialog, since that one isn't stored in the member, and nothing on
// a second call.
void PathNodeMessage::DisposeMessageViewController() {
    Log("DisposeMessageViewController();");
    if (!m_MessageViewController) return;
    // The member is emptied before Close, so a call that comes back here during closing finds
    // nothing left to close. The listener goes first too, so closing the modal can't complete the
    // step.
    auto modal = std::exchange(m_MessageViewController, nullptr);
    modal->OnMessageComplete.Remove(this, &PathNodeMessage::HandlePartialWinMessageCardComplete);
    modal->Close();
}

}  // namespace Vexlo::Lotto::Path
