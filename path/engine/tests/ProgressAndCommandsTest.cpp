/*
 * Checks the unlock progress store, the completion bonus and the commands that show a screen and
 * wait for it to play out. Each screen command gets its screen from a replaceable factory in
 * PathScreens or from its constructor, shows or closes it, and completes when the screen raises
 * its play-out event. FakeScreen raises that event only when told to, so the tests can look at the
 * state in between. Where no screen is available, the commands must complete inside Execute, since
 * nothing would ever signal them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "lobby/records/UnlockProgressVO.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/CloseGameViewCommand.h"
#include "path/engine/PathCompletionBonusVO.h"
#include "path/engine/PathScreens.h"
#include "path/engine/ShowCreatePasswordCommand.h"
#include "path/engine/ShowPathProgressCommand.h"
#include "path/load/PrizeDataVO.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::PrizeDataVO;
using Vexlo::Lotto::Data::PrizeType;
using Vexlo::Lotto::Data::UnlockProgressVO;
using namespace Vexlo::Lotto::Path;

// A screen that records its showing and plays out when the test says so.
class FakeScreen : public Tarsil::Core::TAbstractDisposable,
                   public ICreatePasswordDialog,
                   public IPathGameView {
public:
    Engine::Event<>& OnPlayOutComplete() override { return m_OnPlayOut; }
    void Show() override { ++shows; }
    // Only counts the call. The play-out stays a separate step, which lets a test see that the
    // command is still waiting.
    void CloseGame() override { ++closes; }
    bool DidSetPassword() const override { return didSetPassword; }
    void PlayOut() { m_OnPlayOut.Invoke(this); }

    int shows = 0, closes = 0;
    // Must be set before PlayOut, because the command reports the answer as it completes.
    bool didSetPassword = false;

private:
    Engine::Event<> m_OnPlayOut;
};

class ProgressAndCommandsTest : public Engine::Testing::EngineTest {
protected:
    // The application's own store, which the progress command reads; records put in a separate
    // store would not reach it.
    std::shared_ptr<AppLobbyTileProgressController> Store() {
        return AppContent::Instance()->AppLobbyTileProgressController;
    }
};

TEST_F(ProgressAndCommandsTest, TheStoreKeepsTheFirstRecordCleanAndUpdatesKnownNamesInPlace) {
    AppLobbyTileProgressController store;
    auto first = Make<UnlockProgressVO>("tile-1", 2, 5);
    first->SetPreviousValue(1);
    store.UpdateProgress(first);
    // A record seen for the first time counts as known and not as changed, even though its value 2
    // differs from its previous value 1.
    EXPECT_FALSE(first->IsDirty());
    EXPECT_EQ(store.GetProgress("tile-1"), first);

    struct Case {
        int32_t value, max;
        bool unlocked;
    };
    // The stored Max of 5 decides, not the incoming one. So 4 of 9 stays locked, 5 of 9 is
    // unlocked because 5 reaches the stored 5, and a fall back to 3 locks it again.
    const Case cases[] = {{4, 9, false}, {5, 9, true}, {3, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Cleaned before each update so that the dirty flag checked below comes from this update
        // and not from the one before.
        first->MarkClean();
        store.UpdateProgress({Make<UnlockProgressVO>("tile-1", c.value, c.max)});
        const auto stored = store.GetProgress("tile-1");
        ASSERT_EQ(stored, first) << "the stored record stays";
        EXPECT_EQ(stored->Value(), c.value);
        EXPECT_EQ(stored->Max(), 5) << "keeps its Max";
        // An update leaves the previous value alone; it moves only when SetPreviousProgress is
        // called.
        EXPECT_EQ(stored->PreviousValue(), 1);
        EXPECT_TRUE(stored->IsDirty());
        EXPECT_EQ(stored->IsUnlocked(), c.unlocked);
    }

    store.UpdateProgress(Make<UnlockProgressVO>("tile-2", 1, 3));
    auto seen = Make<UnlockProgressVO>("tile-3", 7, 8);
    // The name is unknown, so the record itself is added, with its own value 7 as the previous
    // one. For the known tile-1 below, only the previous value of the stored record changes.
    store.SetPreviousProgress(seen);
    EXPECT_EQ(seen->PreviousValue(), 7);
    store.SetPreviousProgress(Make<UnlockProgressVO>("tile-1", 4, 5));
    EXPECT_EQ(first->PreviousValue(), 4);
    std::vector<std::string> names;
    for (const auto& record : store.GetProgress())
        names.push_back(record->Name());
    // Records come back in the order they were first added, including tile-3, which came in
    // through SetPreviousProgress.
    EXPECT_EQ(names, (std::vector<std::string>{"tile-1", "tile-2", "tile-3"}));

    EXPECT_EQ(store.GetProgress("x"), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("No Progresss found for name: 'x'"));
}

TEST_F(ProgressAndCommandsTest, TheBonusSumsEveryPrizeTypeAndTellsDoublesAndValues) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<PrizeDataVO>> prizes;
        uint64_t total;
        bool doubled, hasValue;
    };
    // The total adds up amounts whatever their type: 100 tokens and 50 cash give 150. Doubling is
    // a flag of its own, so a doubled zero reports doubled but no value. The last case, 5000000000
    // plus 1, needs a 64-bit sum.
    const Case cases[] = {
        {"none", {}, 0, false, false},
        {"tokens and cash",
         {Make<PrizeDataVO>(100, PrizeType::Tokens), Make<PrizeDataVO>(50, PrizeType::Cash)},
         150,
         false,
         true},
        {"a doubled zero",
         {Make<PrizeDataVO>(0, PrizeType::Tokens, true), Make<PrizeDataVO>(0, PrizeType::None)},
         0,
         true,
         false},
        {"past 32 bits",
         {Make<PrizeDataVO>(5000000000ull, PrizeType::Tokens), Make<PrizeDataVO>(1, PrizeType::None)},
         5000000001ull,
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bonus = Make<PathCompletionBonusVO>("Tile");
        for (const auto& prize : c.prizes)
            bonus->AddBonus(prize);
        EXPECT_EQ(bonus->GetTokenBonus(), c.total);
        EXPECT_EQ(bonus->CheckDoubleTokenBonus(), c.doubled);
        EXPECT_EQ(bonus->HasBonusValue(), c.hasValue);
    }
}

TEST_F(ProgressAndCommandsTest, ThePathProgressShowsOneBannerPerChangedRecordInTurn) {
    // Holds the screens as well as the names, because the test has to play each one out after the
    // command has asked for it.
    auto banners = std::make_shared<std::vector<std::pair<std::shared_ptr<FakeScreen>, std::string>>>();
    PathScreens::ProgressBanner = [banners](const std::shared_ptr<UnlockProgressVO>& record) {
        auto screen = Make<FakeScreen>();
        banners->emplace_back(screen, record->Name());
        return std::shared_ptr<IPathScreen>(screen);
    };
    auto store = Store();
    auto a = Make<UnlockProgressVO>("a", 1, 5), b = Make<UnlockProgressVO>("b", 1, 5),
         c = Make<UnlockProgressVO>("c", 1, 5);
    // First-time records are clean, so the command that follows finds nothing to show and
    // completes within Execute.
    store->UpdateProgress({a, b, c});

    // Nothing changed yet: nothing shows.
    bool done = false;
    auto quiet = Make<ShowPathProgressCommand>();
    quiet->OnComplete().Add([&done] { done = true; });
    quiet->Execute();
    EXPECT_TRUE(done);
    EXPECT_TRUE(banners->empty());

    // Only a and c change. The unchanged b between them must be passed over without a banner.
    store->UpdateProgress({Make<UnlockProgressVO>("a", 3, 5), Make<UnlockProgressVO>("c", 5, 5)});
    done = false;
    auto command = Make<ShowPathProgressCommand>();
    command->OnComplete().Add([&done] { done = true; });
    command->Execute();
    // Two records are changed but only one banner is up: the next is not made until this one has
    // played out.
    ASSERT_EQ(banners->size(), 1u);
    EXPECT_EQ((*banners)[0].second, "a");
    EXPECT_EQ((*banners)[0].first->shows, 1);
    EXPECT_FALSE(a->IsDirty()) << "marked clean as its banner shows";
    EXPECT_EQ(a->PreviousValue(), 0) << "the seen value waits for the play-out";
    (*banners)[0].first->PlayOut();
    EXPECT_EQ(a->PreviousValue(), 3);
    // Playing out the first banner brings up the second in the same call, and the command is done
    // only after the last one.
    ASSERT_EQ(banners->size(), 2u);
    EXPECT_EQ((*banners)[1].second, "c");
    EXPECT_FALSE(done);
    (*banners)[1].first->PlayOut();
    EXPECT_TRUE(done);
    EXPECT_EQ(c->PreviousValue(), 5);
    EXPECT_FALSE(c->IsDirty());
    // This record had no banner, so its current value 1 has not been noted as seen.
    EXPECT_EQ(b->PreviousValue(), 0);

    // Without a banner to show, a changed record is marked clean and the command goes on.
    PathScreens::ProgressBanner = [](const std::shared_ptr<UnlockProgressVO>&) { return nullptr; };
    // The value goes from 1 to 2, which marks the record changed and gives the command something
    // it cannot show.
    store->UpdateProgress(Make<UnlockProgressVO>("b", 2, 5));
    done = false;
    auto unseen = Make<ShowPathProgressCommand>();
    unseen->OnComplete().Add([&done] { done = true; });
    unseen->Execute();
    EXPECT_TRUE(done);
    EXPECT_FALSE(b->IsDirty());

    done = false;
    auto null = Make<NullShowPathProgressCommand>();
    null->OnComplete().Add([&done] { done = true; });
    null->Execute();
    EXPECT_TRUE(done);
}

TEST_F(ProgressAndCommandsTest, ThePasswordCommandPicksItsLayoutAndReportsTheDialogsAnswer) {
    struct Asked {
        CreatePasswordMode mode;
        uint64_t tokens;
        std::string layout;
        std::shared_ptr<FakeScreen> dialog;
    };
    auto asked = std::make_shared<std::vector<Asked>>();
    // Keeps what the command asked for, along with the dialog, so that the test can check the
    // choice and then answer it.
    PathScreens::CreatePasswordDialog = [asked](CreatePasswordMode mode, uint64_t tokens,
                                                const std::string& layout) {
        auto dialog = Make<FakeScreen>();
        asked->push_back({mode, tokens, layout, dialog});
        return std::shared_ptr<ICreatePasswordDialog>(dialog);
    };
    struct Case {
        const char* name;
        std::shared_ptr<ShowCreatePasswordCommand> command;
        const char* layout;
        bool accepted;
    };
    // The last argument selects the layout: true gives the gift pack one, "portrait" the portrait
    // one, and both false and "landscape" the plain one.
    const Case cases[] = {
        {"game, landscape", Make<ShowCreatePasswordCommand>(CreatePasswordMode::LottoCard, 500u, false),
         "ViewCreatePassword_TProc", true},
        {"gift pack", Make<ShowCreatePasswordCommand>(CreatePasswordMode::InstantWin, 500u, true),
         "ViewCreatePasswordGiftPack_TProc", false},
        {"portrait", Make<ShowCreatePasswordCommand>(CreatePasswordMode::LottoCard, 500u, "portrait"),
         "ViewCreatePasswordPortrait_TProc", true},
        {"landscape text", Make<ShowCreatePasswordCommand>(CreatePasswordMode::LottoCard, 500u, "landscape"),
         "ViewCreatePassword_TProc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects exactly one request at index 0.
        asked->clear();
        bool done = false, didSet = false;
        auto command = c.command;
        // The listener takes a raw pointer because a shared one, stored in the command's own
        // event, would keep the command alive for good. The case table owns the command while the
        // listener runs.
        command->OnComplete().Add([&done, &didSet, raw = command.get()] {
            done = true;
            didSet = raw->DidSetPassword();
        });
        command->Execute();
        ASSERT_EQ(asked->size(), 1u);
        EXPECT_EQ((*asked)[0].layout, c.layout);
        EXPECT_EQ((*asked)[0].tokens, 500u);
        EXPECT_EQ((*asked)[0].dialog->shows, 1);
        // Showing the dialog is not enough to complete; the command waits for the play-out, where
        // it picks up the answer.
        EXPECT_FALSE(done);
        (*asked)[0].dialog->didSetPassword = c.accepted;
        (*asked)[0].dialog->PlayOut();
        EXPECT_TRUE(done);
        EXPECT_EQ(didSet, c.accepted);
    }
    // The layout is known from construction on, without executing the command.
    EXPECT_EQ(Make<ShowCreatePasswordCommand>(CreatePasswordMode::InstantWin, 1u, true)->Layout(),
              "ViewCreatePasswordGiftPack_TProc");

    // No dialog to show: it completes at once without a password.
    PathScreens::CreatePasswordDialog = [](CreatePasswordMode, uint64_t, const std::string&) {
        return nullptr;
    };
    bool done = false;
    auto none = Make<ShowCreatePasswordCommand>(CreatePasswordMode::LottoCard, 1u, false);
    none->OnComplete().Add([&done] { done = true; });
    none->Execute();
    EXPECT_TRUE(done);
}

TEST_F(ProgressAndCommandsTest, CloseGameViewWaitsForThePlayOutAndCompletesAtOnceWithoutAScreen) {
    auto screen = Make<FakeScreen>();
    bool done = false;
    auto command = Make<CloseGameViewCommand>(screen);
    command->OnComplete().Add([&done] { done = true; });
    command->Execute();
    // The close request goes out at once, while completion waits for the screen to play out.
    EXPECT_EQ(screen->closes, 1);
    EXPECT_FALSE(done);
    screen->PlayOut();
    EXPECT_TRUE(done);
    // The command removes its listener when done, so a screen that lives longer does not call into
    // a finished command.
    EXPECT_FALSE(screen->OnPlayOutComplete().HasListeners());

    // The plus signs turn the lambdas into plain function pointers of one type. Without them each
    // lambda has its own type, and the braced list could not be deduced.
    for (auto make :
         {+[] {
              return std::shared_ptr<Tarsil::Command::AbstractCommand>(Make<CloseGameViewCommand>(nullptr));
          },
          +[] {
              return std::shared_ptr<Tarsil::Command::AbstractCommand>(Make<NullWatchCheckKenoPathCommand>());
          }}) {
        bool at = false;
        auto c = make();
        c->OnComplete().Add([&at] { at = true; });
        c->Execute();
        EXPECT_TRUE(at);
    }
}

}  // namespace
