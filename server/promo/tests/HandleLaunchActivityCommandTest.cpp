/*
 * Runs launch activities through HandleLaunchActivityCommand and checks the resulting state, the
 * tracked event and the place the player is led to. The fixture puts recorders where the lobby,
 * the Keno path, the tile path, the live drawing view and the marketing service would be reached.
 * Run builds an activity and executes the command, and the tests then read the returned state and
 * the recorders. The recorders are shared with the closures that fill them and keep their contents
 * between runs, so tests that loop over cases clear what they compare.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/promo/PromoLaunchActivityVO.h"
#include "ads/promo/PromoResponseVO.h"
#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/BaseMediatorClient.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/core/LaunchURLUtil.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "path/engine/PathDataVO.h"
#include "results/keno/KenoWinnersPromptController.h"
#include "rewards/prompts/TokenLeaderboardPromptController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/TrackingConstants.h"
#include "server/promo/HandleLaunchActivityCommand.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/deeplink/DeeplinkProcessingState.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Tarsil::Data::Value;
using Tarsil::System::DateTime;
using Vexlo::Common::Promo::PromoLaunchActivityVO;
using Vexlo::Common::Promo::PromoResponseVO;
using Vexlo::Lotto::DeeplinkProcessingState;
using Vexlo::Lotto::Command::HandleLaunchActivityCommand;
using Vexlo::Lotto::Data::PathDataVO;

namespace {

using Params = std::vector<std::pair<std::string, Value>>;

// The promo events the marketing service is sent: the event with its key and error description.
struct Tracked {
    std::string event;
    std::string promoKey;
    std::string description;
    // Lets a whole log be compared with a vector literal, so one expectation fixes the number, the
    // order and the contents of the events.
    bool operator==(const Tracked&) const = default;
};

// Takes the place of a real tracking SDK: the manager calls TrackEvent, and the test reads the
// entries from the log it shares with this object.
class RecordingService : public Tarsil::Core::TAbstractDisposable,
                         public Vexlo::Common::Tracking::ITrackableSDK {
public:
    explicit RecordingService(std::shared_ptr<std::vector<Tracked>> log) : m_Log(std::move(log)) {}
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>& params) override {
        // A null table, a missing key and a value that yields no string all become an empty text,
        // so a description of "" in an expectation covers all three.
        auto text = [&](const char* key) {
            const Value* v = params ? params->Find(key) : nullptr;
            const std::string* s = v ? v->TryGet<std::string>() : nullptr;
            return s ? *s : std::string();
        };
        // No event is filtered out, so an unexpected extra event makes the comparisons fail as
        // well.
        m_Log->push_back({event, text("Promo-Key"), text("Error Description")});
    }
    std::string ToString() const override { return "Tests.RecordingService"; }

private:
    std::shared_ptr<std::vector<Tracked>> m_Log;
};

// SetUp routes the ways out of the command into counters and lists, and TearDown takes the
// mediator client and the tracking manager down before the base class cleans up.
class HandleLaunchActivityCommandTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        app = AppContent::Instance();
        app->Init();
        // The check-my-numbers screens' images, as the application object makes it.
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            "CG_LottoCards", Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        tracking = Make<Vexlo::Common::Tracking::TrackingManager>();
        // The recorder is registered under the key of the marketing SDK, so events the manager
        // routes to that key end up in the tracked list.
        tracking->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM,
                                       Make<RecordingService>(tracked));
        app->TrackingManager = tracking;
        // The factory belongs to the class and not to this app object. The lambda therefore holds
        // the counter's shared_ptr by value and does not touch the fixture.
        AppContent::SetAppLobbyCommandFactory([lobbies = lobbies](const std::vector<int32_t>&, int32_t) {
            // The count goes up when the lobby command is executed; making the command alone
            // leaves it at zero.
            return std::shared_ptr<Tarsil::Command::ICommand>(
                Make<Tarsil::Command::ExecuteActionCommand>([lobbies] { ++*lobbies; }));
        });
        AppContent::SetKenoPathStarter([kenoPaths = kenoPaths] { ++*kenoPaths; });
        AppContent::SetTilePathStarter(
            [tilePaths = tilePaths](const std::shared_ptr<PathDataVO>& path) { tilePaths->push_back(path); });
        drawings = Make<Vexlo::Lotto::Mediator::BaseMediatorClient>();
        // The pointer form of any_cast yields null for a payload of another type. Such a message
        // adds no date and throws nothing, so a wrong payload shows up as a missing entry.
        drawings->AddMessageHandler("SHOW_KENO_LIVE_DRAW_VIEW", [dates = drawingDates](const auto& data) {
            if (const auto* record =
                    std::any_cast<std::shared_ptr<Vexlo::Lotto::Data::KenoLiveDrawVO>>(&data))
                dates->push_back((*record)->DrawingDate);
            return true;
        });
        app->KenoPathMediator()->Register(drawings);
    }
    void TearDown() override {
        // The faked launch URL is static state; it is cleared here so that the next test does not
        // start with it.
        Tarsil::DeepLink::LaunchURLUtil::ClearFakedLaunchURL();
        // The client is unregistered while it is still usable, and disposed only afterwards.
        app->KenoPathMediator()->Unregister(drawings.get());
        drawings->Dispose();
        tracking->Dispose();
        ScreenTest::TearDown();
    }

    // Runs one activity of the promo "P7" against a fresh state.
    std::shared_ptr<DeeplinkProcessingState> Run(const std::string& type, const Params& params) {
        // The promo key is fixed, which is why the expected events in all tests carry "P7".
        auto response = Make<PromoResponseVO>("P7");
        auto activity = Make<PromoLaunchActivityVO>();
        activity->Type = type;
        for (const auto& [key, value] : params)
            activity->Params.Set(key, value);
        activity->PromoResponseVO = response;
        auto state = std::make_shared<DeeplinkProcessingState>();
        auto command = Make<HandleLaunchActivityCommand>(activity, state);
        command->Execute();
        // The command has to finish inside Execute, without a frame passing. That is why callers
        // may read the state and the tracked events as soon as Run returns.
        EXPECT_TRUE(command->IsDisposed()) << "complete before Execute returns";
        return state;
    }

    // True once the active controller of the prompt group is a T and has its content. An empty
    // group or another prompt gives false, so this can be polled while a prompt is still loading.
    template <typename T>
    bool PromptShows() {
        auto screen = std::dynamic_pointer_cast<T>(Active("UGUI PROMPT"));
        return screen && screen->Content();
    }

    std::shared_ptr<AppContent> app;
    std::shared_ptr<Vexlo::Common::Tracking::TrackingManager> tracking;
    std::shared_ptr<Vexlo::Lotto::Mediator::BaseMediatorClient> drawings;
    // Made together with the fixture, before SetUp copies the pointers into its closures. Empty
    // the contents between cases; assigning a new pointer would leave the closures writing to the
    // old object.
    std::shared_ptr<std::vector<Tracked>> tracked = std::make_shared<std::vector<Tracked>>();
    std::shared_ptr<int> lobbies = std::make_shared<int>(0);
    std::shared_ptr<int> kenoPaths = std::make_shared<int>(0);
    std::shared_ptr<std::vector<std::shared_ptr<PathDataVO>>> tilePaths =
        std::make_shared<std::vector<std::shared_ptr<PathDataVO>>>();
    std::shared_ptr<std::vector<DateTime>> drawingDates = std::make_shared<std::vector<DateTime>>();
};

// Every case must give a failed state, the error image and exactly one PROMO_FAIL event, whichever
// check turned the activity down.
TEST_F(HandleLaunchActivityCommandTest, BadActivitiesAreTrackedAndFailTheStateWithTheirImage) {
    struct Case {
        const char* name;
        std::string type;
        Params params;
        std::string description;
    };
    const Params image = {{"errorImagePath", Value("promo/error.png")}};
    // Takes its list by value and appends the image, so the shared image list stays as it is and
    // each case has an image to report.
    auto with = [&image](Params p) {
        p.insert(p.end(), image.begin(), image.end());
        return p;
    };
    // Types and locations match by exact letters: "DeepLink" and "MainMenu" fail although
    // "deeplink" and "mainmenu" work. A missing, a null and an empty location share one
    // description, while an unknown one is quoted back.
    const Case cases[] = {
        {"lotto card", "lottoCard", image, "Unsupported Promo"},
        {"lotto path", "lottoPath", image, "Unsupported Promo"},
        {"no type", "", image, "Unsupported Promo"},
        {"type in other letters", "DeepLink", with({{"location", Value("mainmenu")}}), "Unsupported Promo"},
        {"no location", "deeplink", image, "Invalid location"},
        {"null location", "deeplink", with({{"location", Value()}}), "Invalid location"},
        {"empty location", "deeplink", with({{"location", Value("")}}), "Invalid location"},
        {"location in other letters", "deeplink", with({{"location", Value("MainMenu")}}),
         "Unrecognized Deeplink: MainMenu"},
        {"unknown location", "deeplink", with({{"location", Value("casino")}}),
         "Unrecognized Deeplink: casino"},
        {"drawing date that does not read", "deeplink",
         with({{"location", Value("kenolivedrawing")}, {"dateTime", Value("soon")}}),
         "Invalid dateTime: soon"},
        {"no tile id", "lottoTile", image, "Missing tile id"},
        {"tile id that is no number", "lottoTile", with({{"lobbyTileId", Value("twelve")}}),
         "Invalid tile id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracked->clear();
        const auto state = Run(c.type, c.params);
        EXPECT_FALSE(state->DidSucceed());
        EXPECT_EQ(state->ErrorImagePath(), std::optional<std::string>("promo/error.png"));
        EXPECT_EQ(*tracked, (std::vector<Tracked>{{"PROMO_FAIL", "P7", c.description}}));
    }
    // Gives work put off to a later frame the chance to run. The counters are not reset between
    // the cases, so a single stray start from any of them fails the checks below.
    Frames(5);
    EXPECT_EQ(*lobbies, 0);
    EXPECT_EQ(*kenoPaths, 0);
    EXPECT_TRUE(tilePaths->empty());
    EXPECT_TRUE(drawingDates->empty());
    EXPECT_EQ(Active("UGUI PROMPT"), nullptr);
}

// Success is tracked when the command ends, while the place itself may appear some frames later,
// so each case brings its own test of arrival.
TEST_F(HandleLaunchActivityCommandTest, EachDeepLinkLocationLeadsToItsPlace) {
    struct Case {
        const char* location;
        std::function<bool(HandleLaunchActivityCommandTest&)> arrived;
    };
    // "mainmenukeno" and "kenopath" lead to the same starter, and only the reset before each case
    // lets both expect a count of 1.
    const Case cases[] = {
        {"mainmenu", [](HandleLaunchActivityCommandTest& t) { return *t.lobbies == 1; }},
        {"mainmenukeno", [](HandleLaunchActivityCommandTest& t) { return *t.kenoPaths == 1; }},
        {"kenopath", [](HandleLaunchActivityCommandTest& t) { return *t.kenoPaths == 1; }},
        {"tokenleaderboard",
         [](HandleLaunchActivityCommandTest& t) {
             return t.PromptShows<Vexlo::Lotto::UI::TokenLeaderboardPromptController>();
         }},
        {"kenorecentwinners",
         [](HandleLaunchActivityCommandTest& t) {
             return t.PromptShows<Vexlo::Lotto::UI::KenoWinnersPromptController>();
         }},
        {"kenolivedrawing", [](HandleLaunchActivityCommandTest& t) { return t.drawingDates->size() == 1; }},
        // Without a lotto tile in the lobby the check-my-numbers flow stops at its first step; last, as
        // what it shows stays.
        {"checknumbers",
         [](HandleLaunchActivityCommandTest&) {
             return Engine::Log::Contains("VevazEdede tile data not found.");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        tracked->clear();
        // Without this, a log line from an earlier case could satisfy the "checknumbers" case,
        // which recognises its arrival by log text.
        Engine::Log::Clear();
        *lobbies = *kenoPaths = 0;
        drawingDates->clear();
        const auto state = Run("deeplink", {{"location", Value(c.location)}});
        EXPECT_TRUE(state->DidSucceed());
        // The optional holds an empty string here; an optional without a value would not be equal
        // to it.
        EXPECT_EQ(state->ErrorImagePath(), std::optional<std::string>("")) << "no image given";
        EXPECT_EQ(*tracked, (std::vector<Tracked>{{"PROMO_SUCCESS", "P7", ""}}));
        WaitUntil([&] { return c.arrived(*this); });
        // Asks again after the wait, so the case is judged by the arrival itself and not by the
        // wait having ended.
        EXPECT_TRUE(c.arrived(*this));
        // A prompt left open would still be the active one in the next case, so it is closed and
        // given time to go.
        if (auto prompt = std::dynamic_pointer_cast<Vexlo::Lotto::UI::AbstractPromptController>(
                Active("UGUI PROMPT"))) {
            prompt->ClearSelf();
            Advance(1);
        }
    }
}

// Covers both sources of the date: a dateTime parameter is used as given, and without one the
// current time is taken.
TEST_F(HandleLaunchActivityCommandTest, ALiveDrawingReplaysItsDateOrNow) {
    Run("deeplink", {{"location", Value("kenolivedrawing")}, {"dateTime", Value("12/24/2026 8:20:00 PM")}});
    DateTime expected;
    // The expected value goes through the same kind of parsing as plain text, so the test needs no
    // date built by hand.
    ASSERT_TRUE(DateTime::TryParse("12/24/2026 8:20:00 PM", expected));
    ASSERT_EQ(drawingDates->size(), 1u);
    EXPECT_EQ((*drawingDates)[0], expected);

    // The exact moment can't be known, so it is enclosed between two clock readings. The bounds
    // are inclusive because readings close together can be equal.
    const DateTime before = DateTime::Now();
    Run("deeplink", {{"location", Value("kenolivedrawing")}});
    const DateTime after = DateTime::Now();
    // The list is not cleared after the first run, so the new date is the second entry.
    ASSERT_EQ(drawingDates->size(), 2u);
    EXPECT_GE((*drawingDates)[1], before);
    EXPECT_LE((*drawingDates)[1], after);
}

// Checks what the started path takes from the tile and from the launch URL, and that an unknown
// tile still starts a path.
TEST_F(HandleLaunchActivityCommandTest, ATileLinkStartsTheTilesPathAsADeepLink) {
    auto landing = Make<Vexlo::Lotto::Data::AppLobbyTileDataVO>(40, "landingPage", "lottoPath", "tile40.png");
    landing->Name = "Gift Box";
    landing->LogoImagePath = "logo40.png";
    landing->Orientation = "portrait";
    auto plain = Make<Vexlo::Lotto::Data::AppLobbyTileDataVO>(41, "lottoTile", "lottoPath", "tile41.png");
    plain->Name = "Lotto Classic";
    app->StoreTileData({landing, plain});
    // The sgpt value is what each path must carry as its SharedToken, also when no tile is found.
    Tarsil::DeepLink::LaunchURLUtil::OverrideWithFakedLaunchURL("vexlo://open?promo=P7&sgpt=TOKEN-9");

    struct Case {
        const char* name;
        Value id;
        // No value means that the name is left unchecked, as for the id that no tile has.
        std::optional<std::string> pathName;
        bool giftPack;
    };
    // The id may come as a number or as text: 40 and "41" both find their tile. The landingPage
    // tile gives a gift pack path, the lottoTile one does not. Id 99 counts as a success too and
    // leaves only a log line.
    const Case cases[] = {
        {"a landing page, its id as a number", Value(int64_t{40}), "Gift Box", true},
        {"a plain tile, its id as text", Value("41"), "Lotto Classic", false},
        {"an id no tile has", Value(int64_t{99}), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracked->clear();
        tilePaths->clear();
        const auto state = Run("lottoTile", {{"lobbyTileId", c.id}, {"errorImagePath", Value("img.png")}});
        EXPECT_TRUE(state->DidSucceed());
        EXPECT_EQ(state->ErrorImagePath(), std::optional<std::string>("img.png"));
        EXPECT_EQ(*tracked, (std::vector<Tracked>{{"PROMO_SUCCESS", "P7", ""}}));
        // Must stop the test when it fails, since the next line reads the first element.
        ASSERT_EQ(tilePaths->size(), 1u);
        const auto& path = *(*tilePaths)[0];
        EXPECT_TRUE(path.IsDeepLink);
        EXPECT_EQ(path.IsGiftPack, c.giftPack);
        EXPECT_EQ(path.SharedToken, "TOKEN-9");
        if (c.pathName) {
            EXPECT_EQ(path.PathName, c.pathName);
        }
    }
    EXPECT_TRUE(Engine::Log::Contains("Did not find data for tile id: 99"));
}

}  // namespace
