/*
 * Plays the promo commands against the test server, from checking pending keys to showing a
 * transaction's dialog and ads. Transaction builds the input from JSON, and the app's lists of
 * dialog and loader requests, the server's request counts and the recorded tracking events show
 * what a command did and in which order. Commands that show a dialog wait for it to go, so the
 * tests must close it with CloseDialog before they can expect an end. Where a test reads a
 * command's state after completion, it first turns off disposal on completion and later disposes
 * the command itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/promo/PromoConstants.h"
#include "ads/promo/PromoLaunchActivityVO.h"
#include "ads/promo/PromoResponseVO.h"
#include "ads/promo/PromoTransactionVO.h"
#include "ads/promo/PromoUtil.h"
#include "devserver/GameServer.h"
#include "framework/content/AbstractContent.h"
#include "framework/content/AbstractContentController.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/data/SerializationUtil.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/UIConstants.h"
#include "server/promo/PromoCommands.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Common::Promo::PromoResponseVO;
using Vexlo::Common::Promo::PromoTransactionVO;
using Vexlo::Common::Promo::PromoUtil;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Command::HandlePendingPromoKeysCommand;
using Vexlo::Lotto::Command::HandlePromoTransactionCommand;
using Vexlo::Lotto::Command::ShowPlacementFromSectionCommand;
using Vexlo::Lotto::Command::ShowPromoTransactionCommand;
using Vexlo::Testing::TrackingRecorder;
using Kind = AppContent::DialogRequest::Kind;
using Loader = AppContent::LoaderRequest;

namespace {

// Serves both to script answers and to count requests. It has to match the requested path exactly,
// or a check for zero requests would pass without proving anything.
constexpr const char* CHECK = "/api/1.0/app/check-promo";
constexpr const char* PLACEMENTS = "/api/2.0/user/get-ad-placements";

// Sets up the recorder and the app data the promo commands read, and offers helpers to make a
// transaction and to close its dialog.
class PromoCommandsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Sends the promo checks to the test server. This comes after the base SetUp because it
        // needs the server's address.
        Tarsil::Core::Settings::Set(Vexlo::Common::Promo::PromoConstants::SETTING_SERVER_ENVIRONMENT,
                                    server->BaseURL());
        tracking = std::make_unique<TrackingRecorder>();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Api = Make<Vexlo::Lotto::Data::ApiVO>();
        // The two ids differ so that a request shows which one was used: the pending keys test
        // expects 7, not the Keno id 8.
        app->AppData->Api->PromoBusinessUnitID = 7;
        app->AppData->Api->KenoPromoBusinessUnitID = 8;
    }
    void TearDown() override {
        // Disposed before the base class tears down the rest.
        AppContent::Instance()->TrackingManager->Dispose();
        ScreenTest::TearDown();
    }

    // A transaction as the promo service sends it, linked to an answer for its key.
    std::shared_ptr<PromoTransactionVO> Transaction(const std::string& json,
                                                    const std::string& promoKey = "K") {
        auto response = Make<PromoResponseVO>(promoKey);
        // The fixture keeps a reference as well, so the answer lives until the end of the test
        // however the transaction refers to it.
        responses.push_back(response);
        // Goes through the real deserializer, so the field names in the test JSON are tested along
        // with the command.
        auto vo = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<PromoTransactionVO>(json);
        // The link to the answer is not part of the JSON and has to be set by hand.
        vo->PromoResponseVO = response;
        return vo;
    }

    // Plays out whatever dialog shows in the error group.
    static bool CloseDialog() {
        auto group = AppContent::Instance()->ContentManager->GetContentGroup(
            Vexlo::Lotto::Data::UIConstants::LAYER_UGUI_ERROR);
        auto dialog = group ? group->ActiveController() : nullptr;
        // False while there is nothing to close, and false again once a close was requested. Used
        // as a wait condition, it therefore polls until a dialog appears and closes it once.
        if (!dialog || dialog->IsClearRequested()) return false;
        dialog->ClearSelf();
        return true;
    }

    static const AppContent::DialogRequest& LastDialog() {
        // Needs at least one request, since back() on an empty list is undefined; check that the
        // list is not empty first.
        return AppContent::Instance()->DialogRequests().back();
    }

    std::unique_ptr<TrackingRecorder> tracking;
    std::vector<std::shared_ptr<PromoResponseVO>> responses;
};

// First shows that keys are held back without a fully registered player, then lets the same two
// keys through and checks the combined result.
TEST_F(PromoCommandsTest, PendingKeysWaitForAFullyRegisteredPlayerAndAnswersAddUpInOrder) {
    PromoUtil::AddPotentialPromoKey("K1");
    PromoUtil::AddPotentialPromoKey("K2");
    auto app = AppContent::Instance();

    // No player, then a player not fully registered: done at once, nothing sent, keys kept.
    for (bool withPlayer : {false, true}) {
        if (!withPlayer)
            app->SetUserData(nullptr);
        else
            SignIn();
        auto command = Make<HandlePendingPromoKeysCommand>();
        // Keeps the command usable after it completes, so that its state and its transactions can
        // still be read.
        command->SetWillDisposeOnComplete(false);
        command->Execute();
        EXPECT_EQ(command->State(), Tarsil::Command::CommandStateEnum::COMPLETE) << withPlayer;
        EXPECT_TRUE(command->GetTransactions().empty());
        // The keys must survive both early endings, because the second half of the test sends them
        // without adding them again.
        EXPECT_TRUE(PromoUtil::IsPromoKeyPending());
        command->Dispose();
    }
    EXPECT_EQ(server->Http().CountOn(CHECK), 0u);

    // Only the registration flag changes for the signed-in player, so it is what lets the keys go
    // out.
    app->UserData()->SetIsFullRegistered(true);
    Tarsil::DeepLink::LaunchURLUtil::OverrideWithFakedLaunchURL("vexlo://open?promo-key=K1");
    // The scripted answers are taken in order: this one goes to K1 and the next one to K2.
    server->Http().ScriptNext(CHECK, Answer::Json(R"({"errorCode":0,
        "launchActivities":[{"type":"deeplink","params":{"location":"mainmenu"}}],
        "transactions":[{"transactionType":"first","responseData":{}}]})"));
    server->Http().ScriptNext(CHECK, Answer::Json(R"({"errorCode":0,
        "transactions":[{"transactionType":"second","responseData":{}}]})"));
    auto command = Make<HandlePendingPromoKeysCommand>();
    command->SetWillDisposeOnComplete(false);
    command->Execute();
    RunUntilNetwork([&] { return command->State() == Tarsil::Command::CommandStateEnum::COMPLETE; });

    // Transactions of both answers are collected in the order of the keys, so "first" from K1
    // stands before "second" from K2.
    ASSERT_EQ(command->GetTransactions().size(), 2u);
    EXPECT_EQ(command->GetTransactions()[0]->Type, "first");
    EXPECT_EQ(command->GetTransactions()[1]->Type, "second");
    // The second answer has no launchActivities, which adds nothing and does not drop the activity
    // from the first.
    ASSERT_EQ(command->GetLaunchActivities().size(), 1u);
    EXPECT_EQ(command->GetLaunchActivities()[0]->Type, "deeplink");
    EXPECT_FALSE(command->UserNeedsUpgrade());
    const auto received = server->Http().ReceivedOn(CHECK);
    ASSERT_EQ(received.size(), 2u);
    // Returns a marker instead of an empty text for a missing parameter, so that missing and empty
    // can be told apart.
    auto query = [&](size_t i, const std::string& key) {
        for (const auto& [k, v] : received.at(i).query)
            if (k == key) return v;
        return std::string("(absent)");
    };
    EXPECT_EQ(query(0, "promo-key"), "K1");
    EXPECT_EQ(query(1, "promo-key"), "K2");
    EXPECT_EQ(query(0, "gmt"), "G-1");
    EXPECT_EQ(query(0, "businessUnitId"), "7");
    // The query is compared in its encoded form, where ":" is %3A, "/" is %2F, "?" is %3F and "="
    // is %3D.
    EXPECT_EQ(query(0, "deeplink"), "vexlo%3A%2F%2Fopen%3Fpromo-key%3DK1");
    command->Dispose();
}

// Follows the texts from the JSON through the placeholders into the dialog, and checks which kind
// of dialog is chosen.
TEST_F(PromoCommandsTest, ATransactionShowsItsTextsInTheRewardOrTheGenericDialog) {
    struct Case {
        const char* json;
        std::optional<std::string> fullName;
        Kind kind;
        std::string header;
        std::string message;
        uint64_t reward;
    };
    // The reward dialog needs both the token type and an amount: vexlo_tokens without tokens and a
    // message with 500 tokens both get the generic one with reward 0. In the first case "Ada Byron
    // King" becomes "Ada" and 12500 becomes "12,500". The JSON yields a backslash followed by n,
    // which the command must turn into a real line break.
    const Case cases[] = {
        {R"({"transactionType":"vexlo_tokens","responseData":{"tokens":12500,"header_copy":"Hi {cv_name}\\nEnjoy",
            "body_copy":"{cv_collect_tokens_reward} tokens","button_copy":"COLLECT"}})",
         "Ada Byron King", Kind::Reward, "Hi Ada\nEnjoy", "12,500 tokens", 12500},
        {R"({"transactionType":"vexlo_tokens","responseData":{"header_copy":"Hi {cv_name}!","body_copy":"b",
            "button_copy":"OK"}})",
         std::nullopt, Kind::Generic, "Hi !", "b", 0},
        {R"({"transactionType":"message","responseData":{"tokens":500,"header_copy":"News",
            "body_copy":"{cv_collect_tokens_reward}","button_copy":"OK"}})",
         "Ada", Kind::Generic, "News", "0", 0},
    };
    auto app = AppContent::Instance();
    for (const auto& c : cases) {
        // A new user for each case, so the name of an earlier case can't fill in for a missing
        // one.
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        if (c.fullName) app->PendingLocalLoadUserData->SetFullName(c.fullName);
        auto command = Make<ShowPromoTransactionCommand>(Transaction(c.json));
        command->SetWillDisposeOnComplete(false);
        command->Execute();
        ASSERT_FALSE(app->DialogRequests().empty());
        const auto& dialog = LastDialog();
        EXPECT_EQ(dialog.kind, c.kind) << c.json;
        EXPECT_EQ(dialog.vo->HeaderKey, c.header);
        EXPECT_EQ(dialog.vo->MessageKey, c.message);
        // The generic dialog gets the same data type, with a reward of 0, so the cast has to
        // succeed for all cases.
        auto reward = std::dynamic_pointer_cast<Vexlo::Lotto::Data::RewardErrorDataVO>(dialog.vo);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->TokenReward, c.reward);
        // It waits for the dialog to go.
        WaitUntil([] { return CloseDialog(); });
        // CloseDialog only asks the dialog to go; while it is on its way out the command must
        // still be running.
        EXPECT_EQ(command->State(), Tarsil::Command::CommandStateEnum::EXECUTING);
        WaitUntil([&] { return command->State() == Tarsil::Command::CommandStateEnum::COMPLETE; });
        command->Dispose();
    }
}

// Checks the whole sequence: promo event, loader, first ad list, dialog, loader again, second ad
// list.
TEST_F(PromoCommandsTest, WithAdsTheLoaderFetchAdsAndDialogRunInOrder) {
    auto app = AppContent::Instance();
    app->UserData()->SetUserType(0);
    // What the app had done each time an ad list ended.
    struct Snapshot {
        std::vector<Loader> loader;
        size_t dialogs;
        size_t fetches;
    };
    std::vector<Snapshot> snapshots;
    // The end of an ad list is seen through its tracking event. The counts are copied at that
    // moment, because reading them later would show only the totals and not the order.
    tracking->OnDelivery([&](const TrackingRecorder::Delivery& d) {
        if (d.event == "DEEPLINKADSHOWN")
            snapshots.push_back(
                {app->LoaderRequests(), app->DialogRequests().size(), server->Http().CountOn(PLACEMENTS)});
    });
    auto command = Make<HandlePromoTransactionCommand>(
        Transaction(R"({"transactionType":"vexlo_tokens","responseData":{"tokens":100,"header_copy":"H",
            "body_copy":"B","button_copy":"OK"}})",
                    "LOCAL-PROMO-1"),
        true);
    command->SetWillDisposeOnComplete(false);
    command->Execute();

    // The promo event first, with its parameters in order.
    ASSERT_FALSE(tracking->Deliveries().empty());
    // Read straight after Execute with no frame in between, so the promo event has to be sent
    // synchronously.
    const auto& promo = tracking->Deliveries().front();
    EXPECT_EQ(promo.event, "PROMO_SUCCESS");
    EXPECT_EQ(promo.params, (TrackingRecorder::Params{{"Error Description", ""},
                                                      {"Promo-Key", "LOCAL-PROMO-1"},
                                                      {"Media-Source", ""},
                                                      {"Campaign", ""},
                                                      {"UserState", "Unrecognized"}}));

    WaitUntil([&] { return app->DialogRequests().size() == 1; });
    // By the time the dialog is requested the first list has ended. Its snapshot must show the
    // loader up, one fetch made and no dialog yet.
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].loader, std::vector<Loader>{Loader::Show});
    EXPECT_EQ(snapshots[0].dialogs, 0u);
    EXPECT_EQ(snapshots[0].fetches, 1u);
    EXPECT_EQ(app->LoaderRequests(), (std::vector<Loader>{Loader::Show, Loader::Hide}));
    // An empty section is still asked for.
    const auto fetch = server->Http().ReceivedOn(PLACEMENTS).at(0);
    // Becomes true only if the parameter is present and empty; it stays false if the parameter is
    // left out.
    bool sentSection = false;
    for (const auto& [k, v] : fetch.query)
        if (k == "placementSection") sentSection = v.empty();
    EXPECT_TRUE(sentSection);

    WaitUntil([] { return CloseDialog(); });
    WaitUntil([&] { return snapshots.size() == 2; });
    // The second list ends while the loader is up again, so the snapshot has a second Show without
    // its Hide.
    EXPECT_EQ(snapshots[1].loader, (std::vector<Loader>{Loader::Show, Loader::Hide, Loader::Show}));
    WaitUntil([&] { return command->State() == Tarsil::Command::CommandStateEnum::COMPLETE; });
    EXPECT_EQ(app->LoaderRequests(),
              (std::vector<Loader>{Loader::Show, Loader::Hide, Loader::Show, Loader::Hide}));
    // The second round of ads brings no further dialog.
    EXPECT_EQ(app->DialogRequests().size(), 1u);
    command->Dispose();
}

// With ads off there is neither a loader nor a fetch, and the command ends a fixed time after the
// dialog has gone.
TEST_F(PromoCommandsTest, WithoutAdsTheDialogShowsAtOnceAndTheCommandEndsOneAndAHalfSecondsAfterIt) {
    auto app = AppContent::Instance();
    auto command = Make<HandlePromoTransactionCommand>(
        Transaction(R"({"transactionType":"message","responseData":{"header_copy":"H"}})"), false);
    command->SetWillDisposeOnComplete(false);
    command->Execute();
    // Checked before any frame passes, so the dialog must be requested within Execute.
    ASSERT_EQ(app->DialogRequests().size(), 1u);
    EXPECT_TRUE(app->LoaderRequests().empty());
    std::shared_ptr<Tarsil::Content::AbstractContentController> dialog;
    WaitUntil([&] {
        dialog = Active(Vexlo::Lotto::Data::UIConstants::LAYER_UGUI_ERROR);
        // Waits until the dialog has its content and has finished moving in, so that it is closed
        // from a settled state.
        return dialog && dialog->GetContent<Tarsil::Content::AbstractContent>() && !dialog->IsInTransition();
    });
    bool gone = false;
    // The delay counts from the end of the play-out and not from the request to close, so the test
    // waits for this event before it advances the time.
    dialog->OnPlayOutComplete.Add(dialog.get(), [&] { gone = true; });
    dialog->ClearSelf();
    WaitUntil([&] { return gone; });
    // Brackets the delay of 1.5 seconds: at 1.4 the command still runs, and at 1.4 + 0.15 = 1.55
    // it has completed.
    Advance(1.4);
    EXPECT_EQ(command->State(), Tarsil::Command::CommandStateEnum::EXECUTING);
    Advance(0.15);
    EXPECT_EQ(command->State(), Tarsil::Command::CommandStateEnum::COMPLETE);
    EXPECT_EQ(server->Http().CountOn(PLACEMENTS), 0u);
    command->Dispose();
}

// A server error must not hold up the sequence: the dialog still comes and both ad lists still
// report their end.
TEST_F(PromoCommandsTest, AFailedFetchShowsNoAdButStillTheDialog) {
    server->SetCase("api/2.0/user/get-ad-placements", "server-error");
    auto app = AppContent::Instance();
    auto command = Make<HandlePromoTransactionCommand>(
        Transaction(
            R"({"transactionType":"message","responseData":{"header_copy":"H","placementSection":"promo"}})"),
        true);
    command->Execute();
    WaitUntil([&] { return app->DialogRequests().size() == 1; });
    const auto fetch = server->Http().ReceivedOn(PLACEMENTS).at(0);
    for (const auto& [k, v] : fetch.query)
        if (k == "placementSection") {
            // The section named in the transaction's responseData is the one asked for.
            EXPECT_EQ(v, "promo");
        }
    WaitUntil([] { return CloseDialog(); });
    // One promo event and one event for each of the two ad lists. The command's own state is not
    // read here, as disposal on completion was not turned off.
    WaitUntil([&] { return tracking->Events().size() == 3; });
    EXPECT_EQ(tracking->Events(),
              (std::vector<std::string>{"PROMO_SUCCESS", "DEEPLINKADSHOWN", "DEEPLINKADSHOWN"}));
}

// Runs the placement step by itself with a given section: one fetch, with the loader shown before
// and hidden by the time the command completes.
TEST_F(PromoCommandsTest, ASectionsAdsShowBehindTheLoaderAndTheCommandEnds) {
    auto command = Make<ShowPlacementFromSectionCommand>("promo");
    command->SetWillDisposeOnComplete(false);
    command->Execute();
    WaitUntil([&] { return command->State() == Tarsil::Command::CommandStateEnum::COMPLETE; });
    EXPECT_EQ(server->Http().CountOn(PLACEMENTS), 1u);
    EXPECT_EQ(AppContent::Instance()->LoaderRequests(), (std::vector<Loader>{Loader::Show, Loader::Hide}));
    command->Dispose();
}

}  // namespace
