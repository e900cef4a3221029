/*
 * Runs the real message node inside a real path controller, with scripted load answers, a recorded
 * step of the test's choosing and stub nodes around it. The record's tracking name selects the
 * great-job modal or a dialog with the record's own texts, and closing either one must start the
 * next node. StartPath brings a path to the point where the message has started, and the log shows
 * in which order the node and the controller acted. Looped cases clear the log first and finish
 * with EndCase, since log, loader and node list would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "framework/locale/LocaleManager.h"
#include "path/data/MessageDataVO.h"
#include "path/data/VexloPrizeVO.h"
#include "path/engine/NullCheckPathServiceProvider.h"
#include "path/engine/PathController.h"
#include "path/engine/tests/PathTestNodes.h"
#include "path/load/AppLobbyTileLoadPathServiceProvider.h"
#include "path/nodes/PathNodeMessage.h"
#include "path/nodes/PathNodeProviderMessage.h"
#include "rewards/modals/GreatJobModalContent.h"
#include "rewards/modals/GreatJobModalController.h"
#include "rewards/modals/GreatJobModalInitData.h"
#include "rewards/prompts/RewardErrorContent.h"
#include "rewards/prompts/RewardErrorController.h"
#include "server/data/CopyConstants.h"
#include "server/data/GreatJobDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/UserDataVO.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace ScreenTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppLobby::MessageDataVO;
using Vexlo::Lotto::Data::PathDataVO;
using Vexlo::Lotto::Data::RewardErrorDataVO;
using Vexlo::Lotto::Path::IPathNode;
using Vexlo::Lotto::Path::PathController;
using Vexlo::Lotto::Path::PathNodeMessage;
using Vexlo::Lotto::Path::PathNodeProviderLookup;
using Vexlo::Testing::TestNode;
using Vexlo::Testing::TestNodeProvider;
using Kind = AppContent::DialogRequest::Kind;

constexpr char LOAD_TILE[] = "/api/2.0/lotto/load-tile";
constexpr char NODE_LINE[] = "[PathNodeMessage] - ";

// The type is the key under which the path looks up a node provider, so it must match an entry of
// the table each test builds.
std::string Step(const std::string& type) {
    return R"({"errorCode": 0, "status": "active", "type": ")" + type + R"(", "gameData": {"gameId": 5}})";
}

// The wire has no message record yet: the "message" key hands the real provider the test's record.
class MessageRecordProvider : public Vexlo::Lotto::Path::IPathNodeProvider {
public:
    explicit MessageRecordProvider(std::shared_ptr<MessageDataVO> record) : m_Record(std::move(record)) {}
    std::shared_ptr<IPathNode> Create(const std::shared_ptr<Vexlo::Lotto::Path::IPathController>& controller,
                                      const std::shared_ptr<PathDataVO>& pathData,
                                      const std::shared_ptr<Vexlo::Lotto::Data::INodeData>&) override {
        // The node data parsed from the answer is ignored and the test's record is passed on in
        // its place; everything else is the real provider's work.
        auto node = m_Provider.Create(controller, pathData, m_Record);
        made.push_back(std::dynamic_pointer_cast<PathNodeMessage>(node));
        return node;
    }
    // Lets the tests reach the node the path created. An entry is null if the provider made
    // another type of node, and the pointers keep nodes alive until this provider goes.
    std::vector<std::shared_ptr<PathNodeMessage>> made;

private:
    std::shared_ptr<MessageDataVO> m_Record;
    Vexlo::Lotto::Path::PathNodeProviderMessage m_Provider;
};

// A quantity of 0 is a step without a reward, which turns a dialog from the reward kind into the
// generic one.
std::shared_ptr<MessageDataVO> Record(const std::string& trackingName, uint64_t quantity = 0) {
    auto record = Make<MessageDataVO>();
    record->SetLeanplumTrackingName(trackingName);
    record->MessageRewardQuantity = quantity;
    return record;
}

// The message node's own diagnostic lines, in order.
std::vector<std::string> NodeLines() {
    std::vector<std::string> out;
    // The prefix is searched for anywhere in the line because colour markup may stand around it. A
    // line ending in "[PathNodeMessage] - Load();</color>" yields "Load();".
    for (const auto& line : Engine::Log::Lines()) {
        const auto at = line.text.find(NODE_LINE);
        if (at == std::string::npos) continue;
        // sizeof counts the terminating zero, hence the minus one: 20 characters are skipped.
        auto text = line.text.substr(at + sizeof(NODE_LINE) - 1);
        // Without a closing tag rfind gives npos, and substr then keeps the whole text.
        out.push_back(text.substr(0, text.rfind("</color>")));
    }
    return out;
}

// Position of the first log line after `after` holding the text; -1 when none.
int IndexOf(const std::string& text, int after = -1) {
    const auto lines = Engine::Log::Lines();
    for (size_t i = static_cast<size_t>(after + 1); i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// Holds one path at a time. The tests read the message node through messages and the stub that
// follows it through nextNodes.
class MessageNodeTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        // The locale manager must exist before the default copy is put into it.
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        app->SetUserData(Make<Vexlo::Lotto::Data::UserDataVO>());
        // The list is shared with the stub provider, which adds each node it makes; that is how a
        // test sees the next node being loaded and started.
        nextNodes = std::make_shared<std::vector<std::shared_ptr<TestNode>>>();
    }
    void TearDown() override {
        // The path goes first, then the providers and nodes it worked with, and all of them before
        // the base class takes down what they ran on.
        controller.reset();
        messages.reset();
        nextNodes.reset();
        listener.reset();
        ScreenTest::TearDown();
    }

    // A path whose first node is a message on the record and whose second a test node; run until
    // the message node has started.
    std::shared_ptr<PathNodeMessage> StartPath(std::shared_ptr<MessageDataVO> record) {
        // The answers are used in order: the first load yields the message, the second the node
        // after it.
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(Step("message")));
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(Step("next")));
        messages = Make<MessageRecordProvider>(std::move(record));
        auto table = std::make_shared<PathNodeProviderLookup>();
        (*table)["message"] = messages;
        (*table)["next"] = Make<TestNodeProvider>("next", nextNodes);
        auto path = Make<PathDataVO>(9, std::string("Tile"), std::nullopt, std::nullopt, false);
        controller = Make<PathController>(
            path, std::make_shared<Vexlo::Lotto::Path::NullCheckPathServiceProvider>(),
            std::make_shared<Vexlo::Lotto::Path::AppLobbyTileLoadPathServiceProvider>(path), nullptr, table,
            Vexlo::Lotto::Data::PathControllerTrackingEventVO());
        controller->StartPath();
        // The provider is asked only once the first load has been answered, so this wait has to
        // let the network run.
        RunUntilNetwork([&] { return !messages->made.empty(); });
        EXPECT_EQ(messages->made.size(), 1u);
        // ASSERT macros need a function returning void, so a failure here is reported by EXPECT
        // and handed on as null, which the callers assert on.
        if (messages->made.empty()) return nullptr;
        auto node = messages->made[0];
        // Remembered across polls because the loader comes and goes: the message hides it again as
        // it starts, so one look at the end would miss it.
        bool sawLoader = false;
        WaitUntil([&] {
            sawLoader = sawLoader || AppContent::Instance()->IsViewLottoLoaderShown();
            const auto lines = NodeLines();
            return !nextNodes->empty() &&
                   std::find(lines.begin(), lines.end(), "InternalStart();") != lines.end();
        });
        // The next node is asked for while the message node loads, before it shows anything.
        const auto load = IndexOf("[PathNodeMessage] - InternalLoad();");
        // Searched for only after the message's load, so the controller's earlier request for the
        // message itself does not count.
        const auto next = IndexOf("[PathController] - LoadNextNode();", load);
        const auto start = IndexOf("[PathNodeMessage] - InternalStart();");
        // A missing line gives -1, so an absent LoadNextNode fails this check and an absent
        // InternalStart fails the one below.
        EXPECT_LT(load, next);
        EXPECT_LT(next, start);
        EXPECT_TRUE(sawLoader) << "shown by the message node's loading";
        // The loader lies over the modal group: the message hides it as it starts.
        WaitUntil([] { return !AppContent::Instance()->IsViewLottoLoaderShown(); });
        EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
        EXPECT_EQ(nextNodes->size(), 1u);
        EXPECT_EQ((*nextNodes)[0]->loads, 1);
        // Loaded ahead of time but not started: starting is what the message's completion must
        // bring about.
        EXPECT_EQ((*nextNodes)[0]->starts, 0);
        return node;
    }

    // What the next game does with the loader, and the end of the path.
    void EndCase() {
        // The test nodes do not hide the loader as a real game would, so it is hidden here, and
        // its going is awaited before the path is dropped.
        AppContent::Instance()->HideViewLottoLoader();
        WaitUntil([] { return !AppContent::Instance()->IsViewLottoLoaderShown(); });
        controller.reset();
        // StartPath waits for this list to fill and the tests use its first entry, so a node left
        // from the last case would end the wait early and be taken for the new one.
        nextNodes->clear();
    }

    // The owner object under which the tests subscribe to play-in events.
    std::shared_ptr<Engine::Object> listener = Make<Engine::Object>();
    std::shared_ptr<PathController> controller;
    std::shared_ptr<MessageRecordProvider> messages;
    std::shared_ptr<std::vector<std::shared_ptr<TestNode>>> nextNodes;
};

// These three tracking names lead to the modal: VIP shows the VIP container, Daytime and Twilight
// the token container. Continue must then close the node and start the next one.
TEST_F(MessageNodeTest, VipAndTokenStepsShowTheGreatJobModalWhoseContinueCompletesTheStep) {
    struct Case {
        const char* trackingName;
        const char* line;
        bool vip;
    };
    const Case cases[] = {
        {"VIP", "ShowMessage - VIP", true},
        {"Daytime", "ShowMessage - NORMAL Daytime or Twilight", false},
        {"Twilight", "ShowMessage - NORMAL Daytime or Twilight", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trackingName);
        // The node's lines are later compared as a whole list, so those of the previous case must
        // be gone.
        Engine::Log::Clear();
        auto node = StartPath(Record(c.trackingName, 2500));
        ASSERT_NE(node, nullptr);
        auto modal = node->MessageViewController();
        ASSERT_NE(modal, nullptr);
        // The counter is shared with the handler, which may stay subscribed after this round of
        // the loop has ended.
        auto playedIn = std::make_shared<int>(0);
        modal->OnPlayInComplete.Add(listener, [playedIn] { ++*playedIn; });
        EXPECT_EQ(modal->InitData()->Node, node->InitData());
        EXPECT_TRUE(modal->InitData()->IsFromPathController);
        EXPECT_EQ(modal->InitData()->GreatJobData->ShouldShowVIP, c.vip);
        EXPECT_EQ(modal->InitData()->GreatJobData->ShouldShowTokens, !c.vip);
        EXPECT_FALSE(modal->InitData()->GreatJobData->ShouldShow2X);
        WaitLoaded(modal);
        EXPECT_EQ(Active("UGUI MODAL"), modal);
        // The one subscriber is there while the message waits; the count of 0 after the tap shows
        // that the node let go of the modal.
        EXPECT_EQ(modal->OnMessageComplete.Count(), 1u);
        const auto& ui = *modal->Content();
        EXPECT_EQ(ui.ContainerVIP->sceneObject()->activeSelf(), c.vip);
        EXPECT_EQ(ui.ContainerTokens->sceneObject()->activeSelf(), !c.vip);
        EXPECT_EQ(nextNodes->at(0)->starts, 0) << "the message waits for the player";

        // The tap waits for the play-in to finish, and a count of exactly one also rules out a
        // second play-in.
        RunUntil([&] { return *playedIn > 0; }, 5.0);
        ASSERT_EQ(*playedIn, 1);
        Tap(ui.ContinueBtn);
        // The step is complete: the node is closed, its modal closed and forgotten, the next node on.
        EXPECT_EQ(nextNodes->at(0)->starts, 1);
        EXPECT_EQ(node->MessageViewController(), nullptr);
        EXPECT_EQ(modal->OnMessageComplete.Count(), 0u);
        // The node forgets the modal at once, but the modal is disposed only some frames later, so
        // that part is awaited.
        RunUntil([&] { return modal->IsDisposed(); }, 3.0);
        EXPECT_TRUE(modal->IsDisposed());
        // The exact order matters. Start() arrives while the node is still loading, so the first
        // InternalStart() is skipped and the second one shows the message.
        EXPECT_EQ(NodeLines(),
                  (std::vector<std::string>{
                      "Load();", "InternalLoad();", "Start();",
                      "InternalStart(); skipped until loading is complete.", "InternalStart();", c.line,
                      "HandlePartialWinMessageCardComplete();", "HandleMessageStepComplete();", "Close();",
                      "InternalClose();", "DisposeMessageViewController();"}));
        EndCase();
    }
}

// Here a game node is running when the message is loaded. The message must load and ask for the
// node after it without raising the loader, then wait until the game completes.
TEST_F(MessageNodeTest, AMessageLoadedWhileAGameRunsShowsNoLoaderOverIt) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Step("first")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Step("message")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Step("next")));
    auto firstNodes = std::make_shared<std::vector<std::shared_ptr<TestNode>>>();
    messages = Make<MessageRecordProvider>(Record("Daytime", 1500));
    auto table = std::make_shared<PathNodeProviderLookup>();
    (*table)["first"] = Make<TestNodeProvider>("first", firstNodes);
    (*table)["message"] = messages;
    (*table)["next"] = Make<TestNodeProvider>("next", nextNodes);
    auto path = Make<PathDataVO>(9, std::string("Tile"), std::nullopt, std::nullopt, false);
    controller =
        Make<PathController>(path, std::make_shared<Vexlo::Lotto::Path::NullCheckPathServiceProvider>(),
                             std::make_shared<Vexlo::Lotto::Path::AppLobbyTileLoadPathServiceProvider>(path),
                             nullptr, table, Vexlo::Lotto::Data::PathControllerTrackingEventVO());
    controller->StartPath();
    // The first node has to be running before it asks for the next one, or this would be the same
    // situation StartPath covers.
    RunUntilNetwork([&] { return !firstNodes->empty() && (*firstNodes)[0]->starts == 1; });
    ASSERT_EQ(firstNodes->size(), 1u);
    // The running game asks for the next node, as its exit flow does.
    (*firstNodes)[0]->PreloadNext();
    // Sampled on every poll and then over 30 more frames, so a loader that appears briefly or late
    // is caught as well.
    bool shown = false;
    WaitUntil([&] {
        shown = shown || AppContent::Instance()->IsViewLottoLoaderShown();
        return !nextNodes->empty();
    });
    ASSERT_EQ(messages->made.size(), 1u);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        shown = shown || AppContent::Instance()->IsViewLottoLoaderShown();
    }
    EXPECT_FALSE(shown) << "it would cover the running game's token bonus";
    (*firstNodes)[0]->Complete();
    // The modal is created only once the first node is complete, which shows that the loaded
    // message was held back until then.
    WaitUntil([&] { return messages->made[0]->MessageViewController() != nullptr; });
    EXPECT_NE(messages->made[0]->MessageViewController(), nullptr);
    // This list is local to the test, so EndCase does not clear it.
    firstNodes->clear();
    EndCase();
}

// Tracking names other than the modal's three end in a dialog. A quantity above 0 makes it a
// reward dialog and fills the reward variables; with 0 they stay in the text as written.
TEST_F(MessageNodeTest, OtherStepsShowADialogOfTheirOwnTextsWithNameAndRewardFilledIn) {
    struct Case {
        const char* name;
        const char* trackingName;
        // Only the first word of the name is used. Beyond 20 characters it is cut and gets three
        // dots: 22 letters become the first 20 and "...".
        std::optional<std::string> fullName;  // none: no pending local user
        uint64_t quantity;
        int32_t rewardType;
        // No prize at all and a prize with an empty code are different inputs, but both must reach
        // the dialog as an empty claim code.
        std::optional<std::string> claimCode;  // none: no prize
        std::string header, body, button;
        Kind kind;
        std::string line;
    };
    const std::string header = "Hi {cv_name}!";
    const std::string body = "{cv_collect_chip_reward} chips / {cv_collect_tokens_reward} tokens";
    const std::string button = "Thanks {cv_name}";
    // Held apart from the text around it: within one literal the hex escape would also take in the
    // "b" that follows, since b is a hex digit.
    const std::string zw = "\xE2\x80\x8B";  // the zero-width space after an escaped "<"
    // Lower-case "vip" gets a dialog, so the modal's names are matched by case. Both reward
    // variables show the same quantity whatever the reward type. The cut counts characters, not
    // bytes: É takes two bytes in UTF-8, yet 20 of them remain.
    const std::vector<Case> cases = {
        {"no reward: the reward variables stay", "Bonus", std::string("Ann Lee"), 0, 1, std::string("C-1"),
         "Hi Ann!", body, "Thanks Ann", Kind::Generic, "ShowMessage - Generic Popup"},
        {"22-character first word is cut", "Bonus", std::string("Abcdefghijklmnopqrstuv Smith"), 1500, 1,
         std::string("CLAIM-7"), "Hi Abcdefghijklmnopqrst...!", "1,500 chips / 1,500 tokens",
         "Thanks Abcdefghijklmnopqrst...", Kind::Reward, "ShowMessage - Reward Popup"},
        {"20-character first word stays, cash without a prize", "", std::string("Abcdefghijklmnopqrst Smith"),
         1500, 2, std::nullopt, "Hi Abcdefghijklmnopqrst!", "1,500 chips / 1,500 tokens",
         "Thanks Abcdefghijklmnopqrst", Kind::Reward, "ShowMessage - Reward Popup"},
        {"no local user: an empty name", "vip", std::nullopt, 0, 0, std::nullopt, "Hi !", body, "Thanks ",
         Kind::Generic, "ShowMessage - Generic Popup"},
        {"a long name is cut between characters", "Bonus", std::string("ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"), 1234567, 1,
         std::string(""), "Hi ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ...!", "1,234,567 chips / 1,234,567 tokens",
         "Thanks ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ...", Kind::Reward, "ShowMessage - Reward Popup"},
        // The dialog's labels read rich text: the player's name opens no tag in them.
        {"a name of markup shows as text", "Bonus", std::string("<b>Bo</b> Smith"), 0, 1, std::nullopt,
         "Hi <" + zw + "b>Bo<" + zw + "/b>!", body, "Thanks <" + zw + "b>Bo<" + zw + "/b>", Kind::Generic,
         "ShowMessage - Generic Popup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Log::Clear();
        auto app = AppContent::Instance();
        // The app instance outlasts a case, so the previous user is removed first; the case
        // without a user depends on it.
        app->PendingLocalLoadUserData.reset();
        if (c.fullName) {
            app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
            app->PendingLocalLoadUserData->SetFullName(c.fullName);
        }
        auto record = Record(c.trackingName, c.quantity);
        record->MessageHeader = header;
        record->MessageBody = body;
        record->MessageButton = button;
        record->MessageRewardType = c.rewardType;
        if (c.claimCode) {
            auto prize = Make<Vexlo::Lotto::Data::VexloPrizeVO>();
            prize->ClaimCode = c.claimCode;
            record->SetPrize(prize);
        }
        // Requests pile up over the cases, so the test looks for exactly one more and takes the
        // last as its own.
        const size_t dialogsBefore = app->DialogRequests().size();
        auto node = StartPath(record);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->MessageViewController(), nullptr);
        ASSERT_EQ(app->DialogRequests().size(), dialogsBefore + 1);
        const auto& request = app->DialogRequests().back();
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.overrideGroup, std::nullopt);
        const auto& vo = *request.vo;
        EXPECT_EQ(vo.HeaderKey, c.header);
        EXPECT_EQ(vo.MessageKey, c.body);
        EXPECT_TRUE(vo.ShouldShowActionBtnOne);
        EXPECT_EQ(vo.ActionKeyOne, c.button);
        EXPECT_TRUE(vo.AutoCloseActionBtnOne);
        EXPECT_FALSE(vo.ShouldShowActionBtnTwo);
        if (c.kind == Kind::Reward) {
            auto reward = std::dynamic_pointer_cast<RewardErrorDataVO>(request.vo);
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->RewardType, c.rewardType);
            // The reward type selects the field and the other one stays 0: 1500 with type 2 gives
            // a CashReward of 1500 and a TokenReward of 0.
            EXPECT_EQ(reward->TokenReward, c.rewardType == 1 ? c.quantity : 0u);
            EXPECT_EQ(reward->CashReward, c.rewardType == 2 ? c.quantity : 0u);
            EXPECT_EQ(reward->ClaimCode, c.claimCode.value_or(""));
        }
        // Seven lines up to this point; the check after the tap skips just as many.
        EXPECT_EQ(NodeLines(), (std::vector<std::string>{
                                   "Load();", "InternalLoad();", "Start();",
                                   "InternalStart(); skipped until loading is complete.", "InternalStart();",
                                   "ShowMessage - Fallback Generic Popups", c.line}));

        // The dialog's one button closes it and completes the step.
        std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ok;
        std::shared_ptr<Tarsil::Content::AbstractContentController> dialog;
        auto playedIn = std::make_shared<int>(0);
        WaitUntil([&] {
            // The dialog is caught on the first poll that finds one and subscribed to once. Its
            // button is looked up anew on each poll, because the content can arrive later than the
            // controller.
            if (!dialog && (dialog = Active("UGUI ERROR")))
                dialog->OnPlayInComplete.Add(listener, [playedIn] { ++*playedIn; });
            if (!dialog) return false;
            if (auto generic = std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(dialog))
                ok = generic->Content() ? generic->Content()->ActionButtonOne : nullptr;
            if (auto reward = std::dynamic_pointer_cast<Vexlo::Lotto::UI::RewardErrorController>(dialog))
                ok = reward->Content() ? reward->Content()->ActionButtonOne : nullptr;
            return ok && *playedIn > 0;
        });
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(c.kind == Kind::Reward,
                  std::dynamic_pointer_cast<Vexlo::Lotto::UI::RewardErrorController>(dialog) != nullptr);
        // The dialog has played in, yet the next node has not started; only the tap may cause
        // that.
        EXPECT_EQ(nextNodes->at(0)->starts, 0);
        Tap(ok);
        EXPECT_EQ(nextNodes->at(0)->starts, 1);
        RunUntil([&] { return dialog->IsDisposed(); }, 3.0);
        EXPECT_TRUE(dialog->IsDisposed());
        const auto lines = NodeLines();
        // Skips the seven lines already checked. The modal's HandlePartialWinMessageCardComplete()
        // is absent here, as a dialog completes the step directly.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()),
                  (std::vector<std::string>{"HandleMessageStepComplete();", "Close();", "InternalClose();",
                                            "DisposeMessageViewController();"}));
        dialog.reset();
        EndCase();
    }
    // The last case leaves its user in the app, so it is removed before other tests run.
    AppContent::Instance()->PendingLocalLoadUserData.reset();
}

}  // namespace
