/*
 * Runs the VIP modal as the app does, through ShowVIPModalCommand, against the test server and a
 * clock the tests advance by hand. Each test puts a status and config into the shared app context,
 * starts the command, waits for the modal's content or its play-in, and then looks at the content,
 * the requests received or the command's completion. Because the modal is loaded and animated over
 * several frames, a test must wait for the right stage before it looks. The last fixture runs
 * without the screen setup and checks only which commands are created by default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/SerializationUtil.h"
#include "framework/net/RESTQueue.h"
#include "lobby/entrance/EntranceScreens.h"
#include "platform/webview/INativeWebView.h"
#include "platform/webview/NativeWebViewStandIn.h"
#include "rewards/util/ColorConstants.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "rewards/vip/ShowVIPModalCommand.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "rewards/vip/VipModalContent.h"
#include "rewards/vip/VipModalController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/navbar/NavBarServices.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Vexlo::Common::VIP::Data::VIPStatusDataVO;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Command::ShowVIPModalCommand;
using Vexlo::Lotto::Data::ColorConstants;
using Vexlo::Lotto::UI::VipModalContent;
using Vexlo::Lotto::UI::VipModalController;
using Alert = VIPStatusDataVO::AlertType;

constexpr char ALERT_SHOWN[] = "api/2.0/vip/alert-shown";
constexpr char BENEFIT_PAGE[] = "https://vip.test/benefits";

// Compares red, green and blue to within 0.001, which absorbs the rounding of values such as
// 206/255. Alpha is left out, so two colours that differ only in opacity count as the same.
bool SameColor(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class VipModalTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        // The base setup comes first, since the lines below write into the app context and its
        // user data.
        ScreenTest::SetUp();
        auto data = Make<Vexlo::Lotto::Data::AppDataVO>();
        data->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        data->Config->SetIsNewVIPActive(true);
        data->Config->SetVIPModalAutoCloseDelay(6);
        data->Config->SetVIPBenefitPage(BENEFIT_PAGE);
        AppContent::Instance()->AppData = data;
        // The starting status stays within tier 2 and moves from 40 to 70 percent; most tests
        // replace it with their own.
        SetStatus(R"({"badge": 2, "alert": 2, "msg": {"badge": 2, "progress": 70,
                      "detail": {"type": "default", "header": "Level up!", "body": "Keep going"}},
                      "prev": {"badge": 2, "progress": 40}})");
    }
    void TearDown() override {
        // A test that stops at a failed assertion can leave its modal open. The group is cleared
        // and a second passes, twice the 0.5 s of SLIDE_SECONDS, before the base takes the screen
        // down.
        if (auto manager = Manager()) manager->Clear("UGUI MODAL");
        Advance(1.0);
        ScreenTest::TearDown();
    }

    static std::shared_ptr<VIPStatusDataVO> SetStatus(const std::string& json) {
        auto status = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<VIPStatusDataVO>(json);
        AppContent::Instance()->UserData()->SetVIPStatus(status);
        return status;
    }
    static std::shared_ptr<VIPStatusDataVO> Status() {
        return AppContent::Instance()->UserData()->VIPStatus();
    }
    // Null when the group has no active modal or one of another type, so waits can poll it from
    // the first frame.
    static std::shared_ptr<VipModalController> Modal() {
        return std::dynamic_pointer_cast<VipModalController>(Active("UGUI MODAL"));
    }

    struct Run {
        std::shared_ptr<ShowVIPModalCommand> command;
        // The flag is shared because Run is returned by value while the listener stays with the
        // command; a reference to a local flag would dangle once Start returns.
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
    };
    Run Start(bool ack, bool force, bool autoClose) {
        Run run;
        run.command = Make<ShowVIPModalCommand>(ack, force, autoClose);
        // The listener is added before Execute: with nothing to show, the command completes inside
        // that call, and a later listener would miss it.
        run.command->OnComplete().Add([done = run.done] { *done = true; });
        run.command->Execute();
        return run;
    }
    // Starts the command and waits until its modal has played in.
    Run StartShown(bool ack, bool force, bool autoClose) {
        Run run = Start(ack, force, autoClose);
        // The controller is active before its prefab has loaded, so the wait also asks for the
        // content, which is set only after the load.
        RunUntilNetwork([] { return Modal() && Modal()->Content(); });
        auto modal = Modal();
        EXPECT_TRUE(modal);
        if (!modal) return run;
        auto played = std::make_shared<bool>(false);
        // This has to be added between the arrival of the content and the end of the play-in, or
        // the event would already be over and the wait would run to its 3 s limit.
        modal->OnPlayInComplete.Add([played] { *played = true; });
        RunUntil([played] { return *played; }, 3.0);
        EXPECT_TRUE(*played);
        return run;
    }
    // Closes the modal if it is still there, waits for the command to complete after the play-out,
    // and only then lets go of the command.
    void Finish(Run& run) {
        if (auto modal = Modal()) modal->Close();
        RunUntil([&] { return *run.done; }, 3.0);
        EXPECT_TRUE(*run.done);
        run.command.reset();
    }
};

// Forcing skips just the question of the alert. The rows that do not show are forced as well,
// except "no alert", so they prove that an active scheme, a known player and a message are
// required even for a tap.
TEST_F(VipModalTest, ShowsOnlyForANewVipPlayerWithAMessageWhoseAlertAsksOrWhenForced) {
    struct Case {
        const char* name;
        bool vipActive;
        const char* gmt;
        const char* status;
        bool force;
        bool shows;
    };
    const char* withAlert = R"({"alert": 1, "msg": {"badge": 2, "progress": 10}})";
    const char* quiet = R"({"alert": 0, "msg": {"badge": 2, "progress": 10}})";
    const Case cases[] = {
        {"popup alert", true, "G-1", withAlert, false, true},
        {"acknowledged alert", true, "G-1", R"({"alert": 2, "msg": {"badge": 2}})", false, true},
        {"no alert", true, "G-1", quiet, false, false},
        {"no alert, forced by a tap", true, "G-1", quiet, true, true},
        {"new VIP scheme off", false, "G-1", withAlert, true, false},
        {"player the server does not know", true, "", withAlert, true, false},
        {"no message", true, "G-1", R"({"alert": 2, "badge": 3})", true, false},
    };
    for (const auto& c : cases) {
        AppContent::Instance()->AppData->Config->SetIsNewVIPActive(c.vipActive);
        AppContent::Instance()->UserData()->SetGMT(c.gmt);
        SetStatus(c.status);
        Run run = Start(false, c.force, false);
        if (!c.shows) {
            // A command with nothing to show is done as soon as Execute returns and has made no
            // controller. The two frames then give a modal that was wrongly requested the time to
            // turn up.
            EXPECT_TRUE(*run.done) << c.name;
            EXPECT_FALSE(run.command->ViewController()) << c.name;
            Frames(2);
            EXPECT_FALSE(Modal()) << c.name;
            continue;
        }
        RunUntilNetwork([] { return Modal() && Modal()->Content(); });
        ASSERT_TRUE(Modal()) << c.name;
        // The modal on screen must be the one the command holds, because CloseModal works through
        // it.
        EXPECT_EQ(Modal(), run.command->ViewController()) << c.name;
        EXPECT_FALSE(*run.done) << c.name;
        Finish(run);
    }
}

// With ack set, the end of the play-in clears the alert in the user's status and sends one POST to
// alert-shown. Without it the alert stays as it is and nothing is sent, so a tap on the badge does
// not use up the entrance run's alert.
TEST_F(VipModalTest, AnAcknowledgedAlertIsReportedOnceAfterPlayInAndNotShownAgain) {
    struct Case {
        const char* name;
        bool ack;
        size_t calls;
        Alert after;
    };
    const Case cases[] = {
        {"entrance run", true, 1, Alert::None},
        {"a tap on the badge", false, 0, Alert::AckPopup},
    };
    for (const auto& c : cases) {
        // Requests of the previous row are dropped so that each row counts from zero.
        server->Http().ClearReceived();
        SetStatus(R"({"alert": 2, "msg": {"badge": 2, "progress": 10}})");
        Run run = Start(c.ack, !c.ack, false);
        RunUntilNetwork([] { return Modal() && Modal()->Content(); });
        // Nothing goes out before the modal is in.
        EXPECT_EQ(Status()->Alert(), Alert::AckPopup) << c.name;
        EXPECT_FALSE(Tarsil::Net::RESTQueue::sz_ActiveQueuedService) << c.name;
        auto played = std::make_shared<bool>(false);
        Modal()->OnPlayInComplete.Add([played] { *played = true; });
        RunUntil([played] { return *played; }, 3.0);
        // The alert is checked before the server's request is waited for: it is cleared locally
        // with the play-in and does not depend on the reply.
        EXPECT_EQ(Status()->Alert(), c.after) << c.name;
        EXPECT_EQ(Tarsil::Net::RESTQueue::sz_ActiveQueuedService != nullptr, c.calls > 0) << c.name;
        if (c.calls > 0) RunUntilNetwork([&] { return server->Http().CountOn(ALERT_SHOWN) >= c.calls; });
        Finish(run);
        // Once the queue is empty no further request is on its way, so the exact count below also
        // catches a report sent twice.
        RunUntilNetwork([] { return !Tarsil::Net::RESTQueue::sz_ActiveQueuedService; });
        const auto received = server->Http().ReceivedOn(ALERT_SHOWN);
        ASSERT_EQ(received.size(), c.calls) << c.name;
        for (const auto& request : received) {
            EXPECT_EQ(request.method, "POST") << c.name;
            // Form body and query are put into one list, as the check is about the values that
            // arrive and not about which part of the request carries them.
            auto fields = request.FormFields();
            fields.insert(fields.end(), request.query.begin(), request.query.end());
            const auto has = [&fields](const std::string& key, bool (*ok)(const std::string&)) {
                for (const auto& field : fields)
                    if (field.first == key && ok(field.second)) return true;
                return false;
            };
            EXPECT_TRUE(has("gmt", [](const std::string& v) { return v == "G-1"; })) << c.name;
            EXPECT_TRUE(has("requestId", [](const std::string& v) { return !v.empty(); })) << c.name;
        }
    }
    // The acknowledged alert is spent: the next entrance run shows nothing and calls nobody.
    SetStatus(R"({"alert": 2, "msg": {"badge": 2, "progress": 10}})");
    Run first = StartShown(true, false, false);
    Finish(first);
    // The status is not set again here. The first run has cleared its alert, so this unforced run
    // finds nothing to show and completes within Start.
    Run second = Start(true, false, true);
    EXPECT_TRUE(*second.done);
    EXPECT_FALSE(Modal());
}

// The delay counts from the end of the play-in. The modal must still be open 5.9 s after it and
// closing at 6.1 s, which brackets the configured 6 s. In the last two rows the delay is -1, once
// because the command does not ask for auto close and once because the config says so.
TEST_F(VipModalTest, AutoCloseRunsOnTheClockFromThePlayInAndTheCloseButtonCancelsIt) {
    struct Case {
        const char* name;
        bool autoClose;
        float configured;
        bool tapClose;
        bool closedBySixPointOne;
    };
    const Case cases[] = {
        {"auto close after 6 s", true, 6.0f, false, true},
        {"close button first", true, 6.0f, true, true},
        {"a tap's modal stays", false, 6.0f, false, false},
        {"no delay configured", true, -1.0f, false, false},
    };
    for (const auto& c : cases) {
        AppContent::Instance()->AppData->Config->SetVIPModalAutoCloseDelay(c.configured);
        SetStatus(R"({"alert": 1, "msg": {"badge": 2, "progress": 10}})");
        Run run = StartShown(true, false, c.autoClose);
        auto modal = Modal();
        ASSERT_TRUE(modal) << c.name;
        auto content = modal->Content();
        EXPECT_FLOAT_EQ(content->AutoCloseDelay(), c.autoClose ? c.configured : -1.0f) << c.name;
        int closings = 0;
        // Counts how often the content announces its closing: once for the timer or the button,
        // and not at all while the modal stays open.
        content->OnClosingVIP.Add([&closings] { ++closings; });
        if (c.tapClose) {
            Advance(1.0);
            Tap(content->m_closeButton);
            // The pending state is asked directly, because the modal is gone well before the 6 s
            // are over and a timer left running would not show here.
            EXPECT_FALSE(content->IsAutoClosePending()) << c.name;
            EXPECT_TRUE(modal->IsClearRequested()) << c.name;
        } else {
            Advance(5.9);
            EXPECT_FALSE(modal->IsClearRequested()) << c.name;
            Advance(0.2);
        }
        EXPECT_EQ(modal->IsClearRequested(), c.closedBySixPointOne) << c.name;
        EXPECT_EQ(closings, c.closedBySixPointOne ? 1 : 0) << c.name;
        if (c.closedBySixPointOne) {
            // The command ends with the play-out, not with the close.
            EXPECT_FALSE(*run.done) << c.name;
            RunUntil([&] { return *run.done; }, 3.0);
            EXPECT_TRUE(*run.done) << c.name;
            // Still one after the play-out: closing does not announce itself a second time when
            // the modal is disposed.
            EXPECT_EQ(closings, 1) << c.name;
        } else {
            Finish(run);
        }
    }
}

// CloseModal is called in three states: with the modal shown, with its layout still loading, and
// with nothing shown at all. Whoever started the command can thus wait for its completion in every
// one of them.
TEST_F(VipModalTest, CloseModalClosesAShownModalAndOtherwiseCompletes) {
    // Shown: the command completes once the modal has played out.
    Run shown = StartShown(false, true, false);
    // Holding the controller keeps the object alive after its group has let it go, so IsDisposed
    // can still be read.
    auto modal = Modal();
    shown.command->CloseModal();
    EXPECT_TRUE(modal->IsClearRequested());
    EXPECT_FALSE(*shown.done);
    RunUntil([&] { return *shown.done; }, 3.0);
    EXPECT_TRUE(modal->IsDisposed());
    modal.reset();

    // Asked before the layout has arrived: the modal goes and the command completes.
    Run loading = Start(false, true, false);
    auto early = loading.command->ViewController();
    ASSERT_TRUE(early);
    // No frame has run since Start, so the controller exists but its content does not; this is the
    // state the early close is about.
    ASSERT_FALSE(early->Content());
    loading.command->CloseModal();
    RunUntilNetwork([&] { return *loading.done; });
    EXPECT_TRUE(*loading.done);
    EXPECT_TRUE(early->IsDisposed());
    early.reset();

    // Nothing to show: completed at once; a later CloseModal changes nothing.
    AppContent::Instance()->AppData->Config->SetIsNewVIPActive(false);
    Run none = Start(false, true, false);
    // The command is already complete at this point, so the CloseModal that follows has no modal
    // to act on and must not bring one up.
    EXPECT_TRUE(*none.done);
    none.command->CloseModal();
    EXPECT_FALSE(Modal());
}

// Fills are progress divided by 100: a previous progress of 40 starts the ring at 0.4, a new one
// of 70 ends it at 0.7. A row animates only when tier or progress differs between the two. The
// level-down look is expected in the row whose message type is "warning".
TEST_F(VipModalTest, TheBadgeAndRingMoveFromThePreviousTierAndProgressToTheNewOnes) {
    using B = Vexlo::Common::VIP::Data::VIPConstants::BadgeType;
    struct Case {
        const char* name;
        const char* status;
        float startFill;
        B startBadge;
        bool animates;
        float endFill;
        B endBadge;
        bool levelDownLook;
    };
    const Case cases[] = {
        {"progress within VIP",
         R"({"msg": {"badge": 2, "progress": 70}, "prev": {"badge": 2, "progress": 40}})", 0.4f, B::VIP, true,
         0.7f, B::VIP, false},
        {"level up to VIP Elite",
         R"({"msg": {"badge": 3, "progress": 10, "detail": {"type": "default"}}, "prev": {"badge": 2, "progress": 80}})",
         0.8f, B::VIP, true, 0.1f, B::VIPElite, false},
        {"level down to VIP",
         R"({"msg": {"badge": 2, "progress": 60, "detail": {"type": "warning"}}, "prev": {"badge": 3, "progress": 30}})",
         0.3f, B::VIPElite, true, 0.6f, B::VIP, true},
        {"VIP completed",
         R"({"msg": {"badge": 2, "progress": 100, "detail": {"type": "default"}}, "prev": {"badge": 2, "progress": 90}})",
         0.9f, B::VIP, true, 1.0f, B::VIP, false},
        {"no previous level", R"({"msg": {"badge": 3, "progress": 50}})", 0.5f, B::VIPElite, false, 0.5f,
         B::VIPElite, false},
        {"player tier", R"({"msg": {"badge": 1, "progress": 20}, "prev": {"badge": 1, "progress": 20}})",
         0.2f, B::Player, false, 0.2f, B::Player, false},
    };
    for (const auto& c : cases) {
        std::string json = c.status;
        // Puts the alert right behind the opening brace, so {"msg": ...} becomes {"alert": 1,
        // "msg": ...}. The unforced command would not show the modal without it.
        json.insert(1, R"("alert": 1, )");
        SetStatus(json);
        Run run = Start(false, false, false);
        RunUntilNetwork([] { return Modal() && Modal()->Content(); });
        auto modal = Modal();
        ASSERT_TRUE(modal) << c.name;
        auto content = modal->Content();
        // Lists the visible badges instead of asking for one, so two badges shown at once, or
        // none, fail as well. Tier 1 is not asked for because it shares the icon of tier 0.
        const auto shownBadge = [&] {
            std::vector<int> shown;
            for (int tier : {0, 2, 3})
                if (content->BadgeIcon(tier)->sceneObject()->activeSelf()) shown.push_back(tier);
            return shown;
        };
        // Read as soon as the content is there, within the 0.5 s the ring waits before it moves,
        // so this is still the previous state.
        EXPECT_NEAR(content->m_badgeRing->fillAmount(), c.startFill, 1e-4) << c.name;
        // Tier 1 is mapped to 0 to match the shared icon; tiers 0, 2 and 3 keep their own number.
        const int start = static_cast<int>(c.startBadge) == 1 ? 0 : static_cast<int>(c.startBadge);
        EXPECT_EQ(shownBadge(), std::vector<int>{start}) << c.name;
        EXPECT_EQ(content->BadgeSequence() != nullptr, c.animates) << c.name;
        // Theme: gold headline for a level up, orange-red headline and icons for a level down.
        EXPECT_TRUE(SameColor(content->m_mainText->color(), c.levelDownLook
                                                                ? ColorConstants::VIP_DECELERATION_COLOR
                                                                : ColorConstants::VIP_ACCELERATION_COLOR))
            << c.name;
        EXPECT_EQ(content->m_backgroundLevelDown->sceneObject()->activeSelf(), c.levelDownLook) << c.name;
        EXPECT_EQ(content->m_backgroundLevelUp->sceneObject()->activeSelf(), !c.levelDownLook) << c.name;
        if (c.name == std::string("level down to VIP")) {
            // The ring first empties (0.5 s wait, 2 s fill), before the badge changes.
            Advance(2.55);
            // Wait and fill end at 2.5 s, so at 2.55 s the ring has gone from 0.3 to 0 while the
            // badge is still that of tier 3.
            EXPECT_NEAR(content->m_badgeRing->fillAmount(), 0.0f, 1e-3) << c.name;
            EXPECT_EQ(shownBadge(), std::vector<int>{3}) << c.name;
        }
        // Ten more seconds outlast the whole sequence. What follows is the resting state, with the
        // ring fully opaque again after any fade on the way.
        Advance(10.0);
        EXPECT_NEAR(content->m_badgeRing->fillAmount(), c.endFill, 1e-3) << c.name;
        EXPECT_NEAR(content->m_badgeRing->color().a, 1.0f, 1e-3) << c.name;
        const int end = static_cast<int>(c.endBadge) == 1 ? 0 : static_cast<int>(c.endBadge);
        EXPECT_EQ(shownBadge(), std::vector<int>{end}) << c.name;
        EXPECT_FALSE(content->m_registerButton->SceneObject()->activeSelf()) << c.name;
        Finish(run);
    }
}

// The type "complete-reg" turns the layout over to registration: button on, with its text taken
// from the locale copy, and all badges, the ring and its background off. Header and body come from
// the message as usual.
TEST_F(VipModalTest, ARegistrationMessageShowsItsButtonInPlaceOfTheBadge) {
    SetStatus(
        R"({"alert": 1, "msg": {"badge": 0, "detail": {"type": "complete-reg", "header": "Join", "body": "Now"}}})");
    Run run = StartShown(false, false, false);
    auto content = Modal()->Content();
    EXPECT_TRUE(content->m_registerButton->SceneObject()->activeSelf());
    EXPECT_EQ(content->m_registerButtonText->text(), "Complete Registration");
    EXPECT_EQ(content->m_mainText->text(), "Join");
    EXPECT_EQ(content->m_subText->text(), "Now");
    for (int tier : {0, 2, 3})
        EXPECT_FALSE(content->BadgeIcon(tier)->sceneObject()->activeSelf()) << tier;
    EXPECT_FALSE(content->m_badgeRing->sceneObject()->activeSelf());
    EXPECT_FALSE(content->m_badgeRingBg->sceneObject()->activeSelf());
    Finish(run);
}

TEST_F(VipModalTest, TheBaseBadgeShowsThePlayersInitialsAndLevelColour) {
    struct Case {
        const char* fullName;
        const char* initials;
    };
    // Words are split at single spaces, so the double space in "a  b" makes the second word empty
    // and only "A" remains. A letter of two bytes, as in the sixth name, is taken whole and keeps
    // its case. After "<" a zero-width space (U+200B) is expected, which keeps the label from
    // reading "<X" as the start of a tag.
    const Case cases[] = {{"Mary Ann Smith", "MA"},
                          {"Jo", "J"},
                          {"a  b", "A"},
                          {"   ", "?"},
                          {"", "?"},
                          {"\xC3\xA9mile zola", "\xC3\xA9Z"},
                          {"<b> x",
                           "<\xE2\x80\x8B"
                           "X"}};
    // The name "gold" leads to the third entry of the colour table, the one each row expects as
    // the badge's tint.
    auto rewards =
        Tarsil::Data::SerializationUtil::DeserializeFromJSONString<Vexlo::Lotto::Data::RewardsDetailsVO>(
            R"({"level_details": {"name": "gold", "hex_color": "#CEAB49"}})");
    AppContent::Instance()->SetRewardsDetailsData(rewards);
    for (const auto& c : cases) {
        AppContent::Instance()->UserData()->SetFullName(c.fullName);
        SetStatus(R"({"alert": 1, "msg": {"badge": 0, "progress": 10}})");
        Run run = StartShown(false, false, false);
        auto content = Modal()->Content();
        EXPECT_EQ(content->m_playerNameText->text(), c.initials) << c.fullName;
        EXPECT_TRUE(SameColor(content->m_badgeImageRegular->color(),
                              ColorConstants::VIP_BADGE_LEVEL_COLORS[2].second))
            << c.fullName;
        Finish(run);
    }
    // #CEAB49 is 206, 171, 73 in decimal. The table is matched with case, so "Gold" is not found
    // and gets the non-player colour.
    EXPECT_TRUE(SameColor(VipModalContent::SetBaseBadgeTintByLevelName("gold"),
                          {206 / 255.f, 171 / 255.f, 73 / 255.f}));
    EXPECT_TRUE(SameColor(VipModalContent::SetBaseBadgeTintByLevelName("Gold"),
                          ColorConstants::VIP_BADGE_COLOR_NONPLAYER));
}

// The OAT goes before the GMT, and the address follows as "em" or, with no id, opens the query.
// One modal serves all rows, which shows that Help reads the user and the address at each tap and
// not when the modal is built.
TEST_F(VipModalTest, HelpOpensTheBenefitPageWithThePlayersIdAndTheDevicesAddress) {
    struct Case {
        const char* oat;
        const char* gmt;
        const char* email;
        std::string url;
    };
    const std::string page = BENEFIT_PAGE;
    const Case cases[] = {
        {"", "G-1", "me@x.test", page + "?e=G-1&em=me%40x.test"},
        {"OAT-9", "G-1", "", page + "?e=OAT-9"},
        {"", "", "me@x.test", page + "?em=me%40x.test"},
        // Values are escaped: none can add a parameter or end the query.
        {"O&e=evil", "G-1", "a+b@x.test&em=evil#top",
         page + "?e=O%26e%3Devil&em=a%2Bb%40x.test%26em%3Devil%23top"},
        {"", "G 1/2?", "", page + "?e=G%201%2F2%3F"},
    };
    // This web view records the addresses it is given, so the test can compare them without
    // opening a page.
    auto view = Make<Platform::WebView::NativeWebViewStandIn>();
    Platform::WebView::NativeWebView::SetCurrent(view);
    Run run = StartShown(false, true, false);
    auto content = Modal()->Content();
    size_t opened = 0;
    for (const auto& c : cases) {
        auto user = AppContent::Instance()->UserData();
        user->SetOAT(c.oat);
        user->SetGMT(c.gmt);
        auto local = Make<Vexlo::Lotto::Data::LocalUserVO>();
        local->EmailAddress = c.email;
        AppContent::Instance()->PendingLocalLoadUserData = local;
        Tap(content->m_helpButton);
        // One more page per tap: a missing or doubled call fails here before the address is
        // compared.
        ASSERT_EQ(view->Opened().size(), ++opened) << c.url;
        EXPECT_EQ(view->Opened().back(), c.url);
    }
    // Puts back the usual id in place of the one the last row set, before the modal closes.
    AppContent::Instance()->UserData()->SetGMT("G-1");
    Finish(run);
}

// The arguments are those of a tap: no acknowledgement, forced, no auto close. The test holds the
// command only through the bar's own interface, so it also shows that CloseModal and completion
// work from there.
TEST_F(VipModalTest, TheNavigationBarsRequestShowsThisModalByDefault) {
    using Vexlo::Lotto::UI::Lobby::NavBarServices;
    auto command = NavBarServices::CreateShowVIPModalCommand(false, true, false);
    ASSERT_TRUE(std::dynamic_pointer_cast<ShowVIPModalCommand>(command));
    auto done = std::make_shared<bool>(false);
    command->OnComplete().Add([done] { *done = true; });
    command->Execute();
    RunUntilNetwork([] { return Modal() && Modal()->Content(); });
    ASSERT_TRUE(Modal());
    // The shelf closes the modal it opened through the command.
    command->CloseModal();
    RunUntil([done] { return *done; }, 3.0);
    EXPECT_TRUE(*done);
    command.reset();
}

// The lobby's and the bar's VIP command come back after an engine reset that followed a test's
// replacements.
class VipModalDefaultsTest : public Engine::Testing::EngineTest {};

TEST_F(VipModalDefaultsTest, AnEngineResetPutsTheDefaultVipCommandsBack) {
    using Vexlo::Lotto::AppLobby::EntranceScreens;
    using Vexlo::Lotto::UI::Lobby::NavBarServices;
    // Both places where the command can be replaced are emptied first, so whatever is found after
    // the reset was put there by the reset itself.
    EntranceScreens::VIPModalCommand() = nullptr;
    NavBarServices::SetVIPModalFactory(nullptr);
    Engine::Runtime::Reset();
    // An assertion that stops the test, since calling an empty function on the next line would
    // throw.
    ASSERT_TRUE(EntranceScreens::VIPModalCommand());
    auto entrance = EntranceScreens::VIPModalCommand()(true, false, true);
    // The type alone is checked; neither command is executed, so no app context or server is
    // needed.
    EXPECT_TRUE(std::dynamic_pointer_cast<ShowVIPModalCommand>(entrance));
    auto bar = NavBarServices::CreateShowVIPModalCommand(false, true, false);
    EXPECT_TRUE(std::dynamic_pointer_cast<ShowVIPModalCommand>(bar));
    entrance.reset();
    bar.reset();
}

}  // namespace
