/*
 * Plays tier changes on the badge of a real navigation bar and checks what shows, how the flip is
 * timed, what is saved and what a tap asks for. The fixture keeps a saved player and the bar's own
 * controller; a test gives the player a last badge, passes the controller a new tier, then moves
 * time forward with Advance. Which change flips depends on that pair of old and new tier, so the
 * order of calls within a test matters. Saving is seen only through the file on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/util/ColorConstants.h"
#include "rewards/vip/VIPBadgeController.h"
#include "server/data/LocalUserVO.h"
#include "shell/navbar/tests/NavBarTestSupport.h"

using namespace NavBarTesting;
using Vexlo::Common::VIP::VIPBadgeController;
using Badge = Vexlo::Common::VIP::Data::VIPConstants::BadgeType;

namespace {

// One frame at 60 per second, about 0.0167 s; it serves as the tolerance around the moments of the
// flip.
constexpr double kFrame = 1.0 / 60.0;

// The top bar's badge on the bar's layout, with a saved player whose last badge the test sets and
// whose file the badge writes when the tier changes.
class VipBadgeTest : public NavBarTest {
protected:
    // The saved player is in place before the bar opens. The file is removed last, so that one
    // already on disk is not taken by Saved() for a write of the test itself. A failed ASSERT here
    // keeps the test body from running with a null badge.
    void SetUp() override {
        NavBarTest::SetUp();
        local = Make<Vexlo::Lotto::Data::LocalUserVO>();
        app->PendingLocalLoadUserData = local;
        user().SetFullName("Mary Ann Smith");
        SetLevel(false);
        OpenBar();
        badge = content().VipBadgeController();
        ASSERT_TRUE(badge);
        ASSERT_EQ(badge->m_VIPBtn, content().VIPButton) << "the badge's button is the bar's VIP button";
        std::filesystem::remove(SavedFile());
    }
    void TearDown() override {
        badge.reset();
        NavBarTest::TearDown();
    }
    // Asked of the app each time, so the test looks at the same path the app uses.
    std::string SavedFile() const { return app->GetLocalUserDataFilePath(); }
    // The write goes through the disk worker: frames until the file is there, or a short wall bound.
    bool Saved() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (!std::filesystem::exists(SavedFile()) && std::chrono::steady_clock::now() < limit)
            RunUntilNetwork([this, limit] {
                return std::filesystem::exists(SavedFile()) || std::chrono::steady_clock::now() >= limit;
            });
        // Finding the file also uses it up: it is deleted, so the next call answers for a later
        // write only. A false answer costs the whole 500 ms.
        const bool saved = std::filesystem::exists(SavedFile());
        std::filesystem::remove(SavedFile());
        return saved;
    }
    // Which badge shows: the base one, VIP, Elite or none.
    std::string Showing() const {
        // The names are joined, so two badges on at once give "basevip", which matches no expected
        // value.
        std::string shown;
        if (IsOn(badge->m_vipLevelPlayerRect)) shown += "base";
        if (IsOn(badge->m_vipLevelVIPRect)) shown += "vip";
        if (IsOn(badge->m_vipLevelVIPEliteRect)) shown += "elite";
        return shown.empty() ? "none" : shown;
    }
    // A controller without a sequence counts as not flipping.
    bool Flipping() const { return badge->FlipSequence() && badge->FlipSequence()->IsActive(); }
    // The last badge goes in first, because SetVIPLevel stores the new tier over it.
    void Set(Badge last, Badge tier) {
        local->SetLastBadgeId(last);
        badge->SetVIPLevel(tier);
    }

    std::shared_ptr<Vexlo::Lotto::Data::LocalUserVO> local;
    std::shared_ptr<VIPBadgeController> badge;
};

TEST_F(VipBadgeTest, TheFirstLobbyWithANewTierSavesItAndFlipsOnce) {
    Set(Badge::NonPlayer, Badge::VIP);
    EXPECT_EQ(local->LastBadgeId(), Badge::VIP) << "stored before anything animates";
    // The base badge stays until the flip is edge-on, although the new tier is already stored.
    EXPECT_EQ(Showing(), "base");
    EXPECT_EQ(badge->m_vipLevelRegularLbl->text(), "MA");
    const auto& base = badge->m_vipLevelPlayerRect;
    // The sequence starts on the frame after it is made: each moment is checked two frames either side.
    const double margin = 2 * kFrame;
    // The advances add up to 0.467, 0.8, 1.033 and 1.1 s here, then to 1.766, 1.831 and 1.898 s
    // for the shine and the end.
    Advance(0.5 - margin);
    EXPECT_FLOAT_EQ(base->localScale().x, 1.0f) << "the flip waits 0.5 s";
    Advance(0.3 + margin);
    EXPECT_GT(base->localScale().x, 1.05f) << "the base badge has grown";
    Advance(0.3 - 2 * margin);
    EXPECT_EQ(Showing(), "base") << "turning edge-on";
    Advance(2 * margin);
    EXPECT_EQ(Showing(), "vip") << "replaced edge-on at 1.1 s";
    Advance(0.6 + 0.066);
    EXPECT_GT(badge->m_BadgeShine->color().a, 0.5f) << "the shine is up";
    Advance(0.132 - 2 * margin);
    EXPECT_TRUE(Flipping());
    Advance(2 * margin);
    EXPECT_FALSE(Flipping()) << "over at 1.898 s";
    EXPECT_FLOAT_EQ(badge->m_BadgeShine->color().a, 0.0f);
    EXPECT_NEAR(badge->m_vipLevelVIPRect->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(badge->m_vipLevelVIPRect->localEulerAngles().y, 0.0f, 0.01f);
    EXPECT_TRUE(Saved());

    // The same tier again: no save, no flip.
    badge->SetVIPLevel(Badge::VIP);
    EXPECT_EQ(Showing(), "vip");
    EXPECT_FALSE(Flipping());
    // The Saved() above deleted the first file, so false means that no second write came.
    EXPECT_FALSE(Saved());
}

TEST_F(VipBadgeTest, NoneAndAnUnknownPlayerHideTheButtonButKeepTheTier) {
    Set(Badge::None, Badge::VIPElite);
    EXPECT_EQ(Showing(), "elite") << "no last badge: shown at once";
    EXPECT_FALSE(Flipping());
    EXPECT_TRUE(Saved());

    Set(Badge::VIPElite, Badge::None);
    EXPECT_EQ(local->LastBadgeId(), Badge::None);
    EXPECT_FALSE(IsOn(content().VIPButton));
    // A tier does not turn the button back on, as the next test checks, so it is done by hand.
    content().VIPButton->SceneObject()->SetActive(true);
    // Set is not used here: the last badge must be the None that the previous call stored. From
    // None the new tier shows without a flip.
    badge->SetVIPLevel(Badge::VIPElite);
    EXPECT_EQ(local->LastBadgeId(), Badge::VIPElite);
    EXPECT_EQ(Showing(), "elite");
    EXPECT_FALSE(Flipping());

    bar->ShowNavBar();
    int requests = 0;
    badge->OnRequestShowModal.Add([&requests] { ++requests; });
    user().SetGMT("");
    Set(Badge::VIPElite, Badge::VIP);
    EXPECT_EQ(local->LastBadgeId(), Badge::VIP) << "the tier is stored all the same";
    EXPECT_FALSE(IsOn(content().VIPButton));
    // Shown again by hand, a tap still asks for nothing without a GMT id.
    content().VIPButton->SceneObject()->SetActive(true);
    Tap(content().VIPButton);
    EXPECT_EQ(requests, 0) << "a player without a GMT id asks for nothing";
    user().SetGMT("G1");
    Tap(content().VIPButton);
    EXPECT_EQ(requests, 1);
    // Both taps reach the bar, while the badge's own request was raised only by the second.
    EXPECT_EQ(vipRequests.size(), 2u) << "the bar answers its VIP button itself, once a tap";
    lastVIPModal->Finish();
}

TEST_F(VipBadgeTest, ABasicTierChangeFlipsTheBaseBadgeOnItselfAndTheButtonIsNeverShownByIt) {
    // Switched off first, so that a badge that turned the button on would be noticed.
    content().VIPButton->SceneObject()->SetActive(false);
    Set(Badge::NonPlayer, Badge::Player);
    EXPECT_FALSE(IsOn(content().VIPButton)) << "the bar decides the button's visibility";
    EXPECT_TRUE(Flipping());
    // At 1.0 s the flip is between the growth seen at 0.8 s and the swap at 1.1 s. Base is both
    // the old and the new badge here.
    Advance(1.0);
    EXPECT_GT(badge->m_vipLevelPlayerRect->localEulerAngles().y, 45.0f) << "the base badge turns itself";
    // The name changes before the swap, so a final "J" proves that the label is filled at the turn
    // and not at the start.
    user().SetFullName("Jo");
    Advance(1.0);
    EXPECT_FALSE(Flipping());
    EXPECT_EQ(Showing(), "base");
    EXPECT_EQ(badge->m_vipLevelRegularLbl->text(), "J") << "refreshed when it turned";
}

TEST_F(VipBadgeTest, TiersOutsideTheTableShowNothingAndNeverFlip) {
    Set(Badge::VIP, static_cast<Badge>(7));
    EXPECT_EQ(Showing(), "none");
    EXPECT_FALSE(Flipping());
    Set(static_cast<Badge>(9), Badge::VIP);
    EXPECT_EQ(Showing(), "vip") << "from a tier past the table: the new tier at once";
    EXPECT_FALSE(Flipping());
    // Longer than the 1.898 s of a whole flip, so one that started late would show up.
    Advance(2.0);
    EXPECT_EQ(Showing(), "vip");
}

TEST_F(VipBadgeTest, TheBaseBadgeShowsInitialsAndTheLevelsColour) {
    const Engine::Color grey = Vexlo::Lotto::Data::ColorConstants::VIP_BADGE_COLOR_NONPLAYER;
    EXPECT_EQ(grey, (Engine::Color{152 / 255.0f, 152 / 255.0f, 152 / 255.0f, 1}));
    // At most two initials: the third word is ignored, outer spaces are dropped and letters are
    // raised. In "A  B" the double space leaves an empty second part, so only "A" remains.
    const struct {
        const char* name;
        const char* initials;
    } names[] = {{"Mary Ann Smith", "MA"}, {"Jo", "J"}, {"A  B", "A"}, {"  jo  ", "J"}, {"", "?"}};
    for (const auto& n : names) {
        user().SetFullName(n.name);
        badge->UpdateBaseBadgeContents();
        EXPECT_EQ(badge->m_vipLevelRegularLbl->text(), n.initials) << n.name;
    }
    const auto& disc = badge->m_vipLevelPlayerImage;
    user().SetFullName("Mary Ann Smith");
    user().SetUserType(GOLD);
    badge->UpdateBaseBadgeContents();
    EXPECT_EQ(disc->color(), (Engine::Color{1, 0, 0, 1})) << "the level's colour";
    app->RewardsDetailsData()->LevelDetails->HexColor = "not a colour";
    // Blue is a marker that the badge would not choose itself: if it stays, the colour was not
    // written; if it goes, it was.
    disc->SetColor({0, 0, 1, 1});
    badge->UpdateBaseBadgeContents();
    EXPECT_EQ(disc->color(), (Engine::Color{0, 0, 1, 1})) << "a bad colour leaves the tint";
    user().SetUserType(2);
    badge->UpdateBaseBadgeContents();
    EXPECT_EQ(disc->color(), grey);
    EXPECT_EQ(badge->m_vipLevelRegularLbl->text(), "MA");
    // These types get "?" although the name is still Mary Ann Smith, so the user type outranks the
    // name.
    for (const int32_t type : {0, 3, -1}) {
        user().SetUserType(type);
        disc->SetColor({0, 0, 1, 1});
        badge->UpdateBaseBadgeContents();
        EXPECT_EQ(badge->m_vipLevelRegularLbl->text(), "?") << type;
        EXPECT_EQ(disc->color(), grey) << type;
    }
    EXPECT_TRUE(VIPBadgeController::IsBasicUser(Badge::NonPlayer));
    EXPECT_TRUE(VIPBadgeController::IsBasicUser(Badge::Player));
    EXPECT_FALSE(VIPBadgeController::IsBasicUser(Badge::VIP));
}

}  // namespace
