/*
 * Checks the keno path and card records in three groups. Progress bars and card answers are parsed
 * from JSON tables of cases, where each case lists the expected state beside its text. The
 * live-draw notices are built directly and need the app's locale manager, default copy and user
 * name in place first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "framework/locale/LocaleManager.h"
#include "games/keno/records/CompleteKenoMiniPathSRVO.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "games/keno/records/ProgressBarVO.h"
#include "games/keno/records/SubmitKenoCardSRVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "shell/context/AppContent.h"

using Tarsil::Data::SerializationUtil;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using namespace Vexlo::Lotto::Data;

namespace {

class KenoPathAndCardRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(KenoPathAndCardRecordsTest, ProgressBarsReadItemsAndTypeAndNeverUnlockByThemselves) {
    struct Case {
        const char* json;
        size_t items;
        std::string type;
    };
    // A missing, null or empty type reads as an empty text, and missing or null items as an empty
    // list.
    const Case cases[] = {
        {"{}", 0, ""},
        {R"({"type": ""})", 0, ""},
        {R"({"type": null, "items": null})", 0, ""},
        {R"({"type": "Daytime", "items": [{"type": "Card", "completed": true, "label": "1"}, {"type": "MiniPath"}]})",
         2, "Daytime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto bar = SerializationUtil::DeserializeFromJSONString<ProgressBarVO>(c.json);
        EXPECT_EQ(bar->Items.size(), c.items);
        EXPECT_EQ(bar->Type, c.type);
        // One item is completed in its JSON, and even that must not unlock it.
        for (const auto& item : bar->Items)
            EXPECT_FALSE(item->IsUnlocked);
    }
    // A bar that was made without any JSON starts empty as well.
    EXPECT_TRUE(Make<ProgressBarVO>()->Items.empty());

    auto bar = SerializationUtil::DeserializeFromJSONString<ProgressBarVO>(R"({"items": [{"type": "Card",
        "completed": true, "label": "one"}]})");
    auto& card = bar->Items[0];
    EXPECT_EQ(card->Type, ProgressBarElementVO::TYPE_CARD);
    EXPECT_EQ(card->Label, "one");
    EXPECT_TRUE(card->IsCompleted);
    // Set by hand, because no key fills it; ToString and Reset can then be checked with both flags
    // true.
    card->IsUnlocked = true;
    EXPECT_EQ(card->ToString(), "[ProgressBarElementVO] Type=Card, IsUnlocked=True, IsCompleted=True");
    card->Reset();
    EXPECT_FALSE(card->IsCompleted);
    EXPECT_FALSE(card->IsUnlocked);
}

TEST_F(KenoPathAndCardRecordsTest, APlayedCardCarriesItsEntriesOnlyWithoutAnError) {
    struct Case {
        const char* json;
        bool hasLists;
        size_t entries, stored;
        bool duplicates, maintenance, liveDraw, cheating;
    };
    // Code 0 without any list keys still gives two empty lists, while code 315 drops the entry
    // that its JSON carries. Each error code turns on exactly one of the four flags.
    const Case cases[] = {
        {R"({"errorCode": 0, "contestEntries": [{"name": "Weekly Award Sweeps", "count": 2}],
             "storedContestEntries": [{"name": "Car", "count": 7}, {}]})",
         true, 1, 2, false, false, false, false},
        {R"({"errorCode": 0})", true, 0, 0, false, false, false, false},
        {R"({"errorCode": 315, "contestEntries": [{}]})", false, 0, 0, true, false, false, false},
        {R"({"errorCode": 104})", false, 0, 0, false, true, false, false},
        {R"({"errorCode": 312})", false, 0, 0, false, false, true, false},
        {R"({"errorCode": 106})", false, 0, 0, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<SubmitKenoCardSRVO>(c.json);
        EXPECT_EQ(vo->ContestEntries.has_value(), c.hasLists);
        EXPECT_EQ(vo->StoredContestEntries.has_value(), c.hasLists);
        // Sizes are compared only where lists are expected, because an error answer has no list to
        // dereference.
        if (c.hasLists) {
            EXPECT_EQ(vo->ContestEntries->size(), c.entries);
            EXPECT_EQ(vo->StoredContestEntries->size(), c.stored);
        }
        EXPECT_EQ(vo->HadDuplicatesError(), c.duplicates);
        EXPECT_EQ(vo->HadMaintenanceError(), c.maintenance);
        EXPECT_EQ(vo->HadLiveDrawError(), c.liveDraw);
        EXPECT_EQ(vo->HadCheatingError(), c.cheating);
    }
    // This answer has no "errorCode" at all and still counts as a success, so its lists are read.
    auto played = SerializationUtil::DeserializeFromJSONString<SubmitKenoCardSRVO>(
        R"({"contestEntries": [{"name": "Weekly Award Sweeps", "count": 2}], "storedContestEntries": [{"count": 7}]})");
    // The JSON names no type, so the entry itself has to supply this one.
    EXPECT_EQ((*played->ContestEntries)[0]->Type, KenoContestEntryVO::TYPE_EXTRA_ENTRY);
    EXPECT_EQ((*played->StoredContestEntries)[0]->Count, 7);

    // Code 104 means maintenance for a mini-path answer too, not just for a played card.
    auto mini =
        SerializationUtil::DeserializeFromJSONString<CompleteKenoMiniPathSRVO>(R"({"errorCode": 104})");
    EXPECT_TRUE(mini->HadMaintenanceError());
}

TEST_F(KenoPathAndCardRecordsTest, DrawRecordsAndTheStandardNotices) {
    const DateTime at(2020, 6, 15, 17, 0, 0, DateTimeKind::Utc);
    auto draw = Make<KenoLiveDrawVO>(at, true, false);
    EXPECT_EQ(draw->DrawingDate, at);
    EXPECT_TRUE(draw->IsLiveDraw);
    EXPECT_FALSE(draw->IsCash);

    // The notices' texts depend on the default copy and the user's name, so both are set up before
    // a notice is created.
    auto app = Vexlo::Lotto::AppContent::Instance();
    app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
    CopyConstants::InitDefaultCopy(app->LocaleManager);
    app->PendingLocalLoadUserData->SetFullName("Ann Lee");

    // The two callbacks add 1 and 10, so the total shows which of them ran and how often.
    int redirected = 0;
    auto played = KenoLiveDrawNotificationVO::CreateKenoPathOneOrMoreCardsPlayed([&] { ++redirected; });
    EXPECT_TRUE(played->Redirect);
    EXPECT_FALSE(played->Dismiss);
    EXPECT_EQ(played->NotificationHeaderCopy, "Keno Live Drawing");
    EXPECT_EQ(played->NotificationMessageCopy, "The Keno Live Draw will begin shortly!");
    EXPECT_EQ(played->NotificationRedirectButtonCopy, "Let's Go!");
    // Zero here against 10 in the no-cards notice: only the latter carries an automatic redirect
    // delay.
    EXPECT_EQ(played->AutoRedirectAfterSeconds, 0);
    EXPECT_EQ(played->ToString(), "[KenoLiveDrawNotificationVO: Redirect=True, Dismiss=False]");

    auto none = KenoLiveDrawNotificationVO::CreateKenoPathNoCardsPlayed([&] { redirected += 10; });
    EXPECT_EQ(none->NotificationHeaderCopy, "Keno Live Drawing");
    // The greeting uses just the first name, "Ann" out of "Ann Lee". The escaped bytes are an en
    // dash in UTF-8.
    EXPECT_EQ(none->NotificationMessageCopy,
              "Looks like you didn't play, Ann!\nThat's okay \xE2\x80\x93 The next round begins shortly!");
    EXPECT_EQ(none->NotificationRedirectButtonCopy, "Back to Lobby");
    EXPECT_EQ(none->AutoRedirectAfterSeconds, 10);
    played->RedirectCallback();
    none->RedirectCallback();
    // 1 + 10 = 11 holds only if each callback ran once, and neither ran while its notice was being
    // created.
    EXPECT_EQ(redirected, 11);
}

}  // namespace
