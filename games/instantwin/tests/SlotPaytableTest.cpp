/*
 * Runs the slot paytable request, the payout and how-to-play modals and the path-game base's image
 * helpers inside an initialised app content, with a dev server answering the network calls. Load()
 * executes the service command and copies its rows and images into the fixture. The modal tests
 * build their rows and machine by hand instead, and OpenModal() turns them into a shown, loaded
 * modal. SetUp has to run before any of this, as it initialises the app content and the cache
 * group that the images name. Completion is awaited by running frames until a flag is set or a
 * modal is disposed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "devserver/Answer.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/command/SequentialCommand.h"
#include "framework/data/SerializationUtil.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/slots/CashValueVO.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/SlotPayoutModalController.h"
#include "games/instantwin/slots/SlotReelSpriteSheetVO.h"
#include "games/instantwin/slots/SlotsPaytableServiceCommand.h"
#include "games/instantwin/slots/ViewSlotMachineController.h"
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "path/data/CachedImageVO.h"
#include "path/data/CachedSpriteSheetVO.h"
#include "path/data/SlotPaytableDataVO.h"
#include "rewards/modals/HowToPlayModalController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using ScreenTesting::AppContent;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::Data::CachedImageVO;
using Vexlo::Lotto::Data::SlotPaytableDataVO;
using Vexlo::Lotto::Game::SlotMachineVO;
using Vexlo::Lotto::Game::SlotMachine::CashValueVO;
using Vexlo::Lotto::Game::SlotMachine::SlotPayoutModalController;
using Vexlo::Lotto::Game::SlotMachine::SlotPayoutModalControllerInitData;
using Vexlo::Lotto::Game::SlotMachine::SlotsPaytableServiceCommand;
using Vexlo::Lotto::UI::HowToPlayModalController;
using Vexlo::Lotto::UI::HowToPlayModalInitData;

class SlotPaytableTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        AppContent::Instance()->Init();
        // The service command, the hand-made images and the game screen in these tests all name
        // this same group, so a changed name has to change in all of them. The arguments are the
        // largest int64 value and a span of thirty days.
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            "CG_KenoSlotMachines", std::numeric_limits<int64_t>::max(),
            Tarsil::System::TimeSpan::FromDays(30), false);
    }
    // Both handlers are added before Execute, so a command that completes at once is still
    // noticed. The lists are cleared first, so that a failed call cannot pass on the rows of an
    // earlier Load. The returned command keeps handlers that refer to this call's locals: read
    // from it, but do not execute it again.
    std::shared_ptr<SlotsPaytableServiceCommand> Load() {
        auto command = Make<SlotsPaytableServiceCommand>(7, "CG_KenoSlotMachines");
        bool done = false;
        command->OnComplete().Add([&] { done = true; });
        data.clear();
        images.clear();
        // Captures the raw pointer because a shared one, stored in the command's own event, would
        // make the command keep itself alive. The local shared pointer holds it through the wait.
        command->OnComplete().Add([&, raw = command.get()] {
            data = raw->Data();
            images = raw->CachedImageVOs();
        });
        command->Execute();
        RunUntilNetwork([&] { return done; });
        EXPECT_TRUE(done);
        return command;
    }
    // Goes through the JSON deserializer rather than setting fields, so a test can leave out parts
    // of a record, such as the symbols or the markup type, and see how the modal copes with their
    // absence.
    static std::shared_ptr<SlotPaytableDataVO> Row(const std::string& json) {
        return Tarsil::Data::SerializationUtil::DeserializeFromJSONString<SlotPaytableDataVO>(json);
    }
    // Sets the two fields by which the modal picks its table: tournament with 3 reels gives the
    // three-reel table, tournament with 4 the five-reel one, and casual with 3 the casual
    // five-reel one.
    static std::shared_ptr<SlotMachineVO> Machine(bool tournament, int reels) {
        auto machine = Make<SlotMachineVO>();
        machine->IsTournament = tournament;
        machine->ReelCount = reels;
        return machine;
    }
    // Returns once the modal is loaded, which is not yet at rest: call Settle() before tapping its
    // buttons.
    std::shared_ptr<SlotPayoutModalController> OpenModal(
        std::vector<std::shared_ptr<SlotPaytableDataVO>> rows, std::shared_ptr<SlotMachineVO> machine,
        int cash = 0, std::vector<std::shared_ptr<CachedImageVO>> sheets = {}) {
        // Rows and sheets are matched by index, so the default sheet fills up the list to one per
        // row. One row without sheets gets {sheet}; two rows with two sheets, or no rows at all,
        // add nothing.
        while (sheets.size() < rows.size())
            sheets.push_back(sheet);
        auto value = Make<CashValueVO>();
        value->CashPrizeAmount = cash;
        auto modal = Make<SlotPayoutModalController>(
            std::make_shared<SlotPayoutModalControllerInitData>(rows, sheets, value, machine));
        // The counter belongs to the fixture, so it adds up over all modals a test opens and is
        // not reset between them.
        modal->OnDismiss.Add([this] { ++dismissals; });
        Manager()->Show(modal);
        WaitLoaded(modal);
        return modal;
    }
    // A disposed modal ends the wait as well, so this also returns for one that has already
    // closed.
    void Settle(const std::shared_ptr<Tarsil::Content::AbstractContentController>& modal) {
        WaitUntil([&] { return modal->IsDisposed() || !modal->IsInTransition(); });
        Frames(2);
    }
    static std::string Pays(const std::shared_ptr<Vexlo::Lotto::Game::SlotMachine::PayTableElement>& slot) {
        return slot->m_PayLabel->text();
    }

    // Filled by Load(). The images list is as long as the rows list, with the same pointer
    // repeated for rows that use the same sheet.
    std::vector<std::shared_ptr<SlotPaytableDataVO>> data;
    std::vector<std::shared_ptr<CachedImageVO>> images;
    // Made while the fixture is being constructed, which is before SetUp initialises the app
    // content. The modal test replaces it with one made afterwards.
    std::shared_ptr<CachedImageVO> sheet = [] {
        auto image = Make<CachedImageVO>("sheet.png", "CG_KenoSlotMachines");
        return image;
    }();
    int dismissals = 0;
};

// Five rows name two sheets: rows 0 to 2 the first, rows 3 and 4 the second. The comparisons are
// of pointers, so equal copies would fail, and the server's log shows one request per picture
// instead of one per row.
TEST_F(SlotPaytableTest, RowsOfTwoSheetsStartTwoDownloadsAndShareAnEntryPerSheet) {
    Load();
    ASSERT_EQ(data.size(), 5u);
    ASSERT_EQ(images.size(), 5u);
    EXPECT_EQ(images[0], images[1]);
    EXPECT_EQ(images[0], images[2]);
    EXPECT_EQ(images[3], images[4]);
    EXPECT_NE(images[0], images[3]);
    EXPECT_EQ(server->Http().ReceivedOn("/media/slots/reels.png").size(), 1u);
    EXPECT_EQ(server->Http().ReceivedOn("/media/slots/paytable.png").size(), 1u);
    ASSERT_NE(images[0]->Image(), nullptr);
    EXPECT_EQ(images[0]->Image()->width(), 64);
    const auto calls = server->Http().ReceivedOn("/api/1.0/paytable-data");
    ASSERT_EQ(calls.size(), 1u);
    // The 7 is the machine id that Load() gives to the command.
    EXPECT_EQ(calls[0].Query("machine-id"), "7");
}

// Load() itself checks that completion was raised, so both failures must still complete the
// command; a caller waiting for it would otherwise hang. The last check looks at the server's log
// after both loads, so neither may have asked for the sheet.
TEST_F(SlotPaytableTest, ACode100OrAFailedCallCompletesAtOnceWithEmptyLists) {
    server->SetCase("/api/1.0/paytable-data", "none");
    Load();
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(images.empty());
    server->SetCase("/api/1.0/paytable-data", "");
    server->Http().ScriptNext("/api/1.0/paytable-data", Answer::Status(500, "down"));
    Load();
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(images.empty());
    EXPECT_TRUE(server->Http().ReceivedOn("/media/slots/reels.png").empty());
}

TEST_F(SlotPaytableTest, ThreeReelPaysTextsByMarkupType) {
    // A row is a markup type with its match count and pay, so {"singleThree", {3, 50}} reads as
    // three of a kind paying 50.
    struct Case {
        std::vector<std::pair<std::string, std::pair<int, int>>> rows;
        std::string text;
    };
    const Case cases[] = {
        {{{"singleThree", {3, 50}}}, "3x = \n50"},
        {{{"singleThreeAny", {3, 5}}}, "ANY 3\n5"},
        {{{"singleThreeWithCash", {3, 100}}}, "3x = 100"},
        {{{"multipleThree", {3, 10}}, {"multipleThree", {3, 10}}, {"multipleThree", {2, 5}}},
         "3x = 10\n2x = 5\n"},
        {{{"singleThree", {3, 50}}, {"somethingElse", {2, 5}}}, ""},
        {{{"", {3, 50}}}, ""},
    };
    // The text is overwritten by each row's call, so the last call decides, while the lines list
    // carries earlier rows forward. For multipleThree the first row gives "3x = 10", its repeat
    // adds nothing and the third appends "2x = 5". An unknown type gives an empty text, even after
    // a valid row. The list must start empty for each case, or lines would leak into the next.
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        std::string text;
        for (const auto& [markup, row] : c.rows)
            text = SlotPayoutModalController::ThreeReelText(markup, row.first, row.second, lines);
        EXPECT_EQ(text, c.text) << c.rows.front().first;
    }
}

TEST_F(SlotPaytableTest, TheModalFillsItsMachinesTableAndShowsTheCashAward) {
    sheet = Make<CachedImageVO>("sheet.png", "CG_KenoSlotMachines");
    // A three-reel tournament machine: its own table, slots without a record hidden.
    auto three = OpenModal({Row(R"({"spriteSheet": {"spriteWidth": 32, "spriteHeight": 16},
        "payTables": [{"pay": 10, "matchCount": 3, "markupType": "multipleThree"},
                      {"pay": 10, "matchCount": 3, "markupType": "multipleThree"},
                      {"pay": 5, "matchCount": 2, "markupType": "multipleThree"}],
        "spriteSheetSymbols": [{"positionX": 0, "positionY": 0}, {"positionX": 32, "positionY": 16}]})")},
                           Machine(true, 3));
    const auto& c = three->Content();
    EXPECT_EQ(three->Type(), SlotPayoutModalController::Tournament3Reel);
    EXPECT_TRUE(c->ThreeSlotPayTable->activeSelf());
    EXPECT_FALSE(c->FiveSlotPayTable->activeSelf());
    EXPECT_EQ(Pays(c->ThreeSlotPayTableElements[0]), "3x = 10\n2x = 5\n");
    EXPECT_FALSE(c->ThreeSlotPayTableElements[1]->SceneObject()->activeSelf());
    EXPECT_TRUE(c->ThreeSlotPayTableElements[2]->SceneObject()->activeSelf()) << "later slots as laid out";
    // Both cash labels are filled whichever table is showing, the three-reel one with the bare
    // number and the five-reel one with its surrounding text.
    EXPECT_EQ(c->CashBonus_3Slot->text(), "0");
    EXPECT_EQ(c->CashBonus_5Slot->text(), "+ 0 CASH!");
    // The last symbol's cell, as the UV share of the 1 x 1 placeholder sheet.
    EXPECT_EQ(c->ThreeSlotPayTableElements[0]->m_Image->uvRect().x, 32);
    // Closing from outside does not raise OnDismiss, so the count of 2 further down comes from the
    // two back taps alone.
    three->Close();
    WaitUntil([&] { return three->IsDisposed(); });
    EXPECT_EQ(dismissals, 0) << "closed by the screen, not dismissed";

    struct Case {
        bool tournament;
        int reels;
        SlotPayoutModalController::PaytableType type;
    };
    // Three reels alone do not select the three-reel table: a casual machine with 3 gets a
    // five-reel table too.
    for (const auto& k : {Case{false, 3, SlotPayoutModalController::Casual5Reel},
                          Case{true, 4, SlotPayoutModalController::Tournament5Reel}}) {
        auto modal = OpenModal({Row(R"({"spriteSheet": {"spriteWidth": 32, "spriteHeight": 16},
            "payTables": [{"pay": 100, "matchCount": 5}, {"pay": 20, "matchCount": 4}]})")},
                               Machine(k.tournament, k.reels), 25);
        const auto& m = modal->Content();
        EXPECT_EQ(modal->Type(), k.type);
        // Tournament and casual five-reel tables have separate slot lists, though they share the
        // cash label and the pay-line page.
        const auto& slots = k.tournament ? m->FiveSlotPayTableElements : m->FiveSlotCasualPayTableElements;
        // These records carry no markup type, and the five-reel text does without one: a line per
        // entry, in the order given.
        EXPECT_EQ(Pays(slots[0]), "5x = 100\n4x = 20\n");
        EXPECT_EQ(slots[0]->m_Image->uvRect().x, 0) << "no symbols: the sheet's corner";
        EXPECT_FALSE(slots[1]->SceneObject()->activeSelf());
        EXPECT_EQ(m->CashBonus_5Slot->text(), "+ 25 CASH!");
        Settle(modal);
        // Next twice stays on the pay lines; back closes.
        Tap(m->NextBtn);
        Tap(m->NextBtn);
        EXPECT_TRUE(m->PaylinesPage->activeSelf());
        EXPECT_FALSE(m->PaytablePage->activeSelf());
        EXPECT_TRUE(m->Paylines5->activeSelf());
        EXPECT_FALSE(m->Paylines3->activeSelf());
        Tap(m->BackBtn);
        // Disposal is awaited before the next pass opens its own modal, so two are never up
        // together and the dismissal has been counted.
        WaitUntil([&] { return modal->IsDisposed(); });
    }
    EXPECT_EQ(dismissals, 2);

    // Each three-reel record takes its own sheet.
    auto second = Make<CachedImageVO>("other.png", "CG_KenoSlotMachines");
    const auto row = R"({"payTables": [{"pay": 1, "matchCount": 3, "markupType": "singleThreeWithCash"}]})";
    // Two sheets for two records means no padding, so record 0 must show the first and record 1
    // the second.
    auto own = OpenModal({Row(row), Row(row)}, Machine(true, 3), 0, {sheet, second});
    EXPECT_EQ(own->Content()->ThreeSlotPayTableElements[0]->m_Image->texture(), sheet->Image());
    EXPECT_EQ(own->Content()->ThreeSlotPayTableElements[1]->m_Image->texture(), second->Image());
    // Without this the two checks above would also hold if both images were one shared texture.
    EXPECT_NE(sheet->Image(), second->Image());
    own->Close();
    WaitUntil([&] { return own->IsDisposed(); });

    // With no records there is nothing to fill a table from, and the modal shows its error label
    // instead.
    auto empty = OpenModal({}, Machine(false, 5));
    EXPECT_TRUE(empty->Content()->LoadingErrorLbl->sceneObject()->activeSelf());
}

// Runs once for each mode, with a fresh modal and counter, and expects one container on and the
// other off.
TEST_F(SlotPaytableTest, HowToPlayShowsOnePagePerModeAndDismissesOnce) {
    for (bool tournament : {true, false}) {
        auto modal = Make<HowToPlayModalController>(std::make_shared<HowToPlayModalInitData>(tournament));
        int dismissed = 0;
        modal->OnDismiss.Add([&] { ++dismissed; });
        Manager()->Show(modal);
        WaitLoaded(modal);
        const auto& c = modal->Content();
        EXPECT_EQ(c->m_TournamentContainer->activeSelf(), tournament);
        EXPECT_EQ(c->m_CasualContainer->activeSelf(), !tournament);
        // Not listening during the slide-in.
        EXPECT_FALSE(modal->ButtonsListen());
        Settle(modal);
        // An assertion rather than an expectation: with buttons that do not listen, nothing would
        // dismiss the modal and the wait below would be pointless.
        ASSERT_TRUE(modal->ButtonsListen());
        // Both buttons in one frame: one clear, one dismissal.
        Engine::Testing::UIDriver::Press(*c->m_CloseBtn->SceneObject(), 0);
        // The numbers 0 and 1 keep the two presses apart, and each release below repeats its own,
        // so both buttons are held at once and let go in the same frame.
        Engine::Testing::UIDriver::Press(*c->m_BackToGameBtn->SceneObject(), 1);
        Frames(1);
        Engine::Testing::UIDriver::Release(*c->m_CloseBtn->SceneObject(), 0);
        Engine::Testing::UIDriver::Release(*c->m_BackToGameBtn->SceneObject(), 1);
        Frames(1);
        WaitUntil([&] { return modal->IsDisposed(); });
        EXPECT_EQ(dismissed, 1);
    }
}

// The path-game base's sprite-sheet fetch (image, then frame map, under a key of the screen's) and its
// cached-image helpers, which read the texture manager.
TEST_F(SlotPaytableTest, TheGameBaseFetchesSpriteSheetsByKeyAndAppliesTheTextureManagersImages) {
    auto machine = Make<SlotMachineVO>();
    // The screen is never handed to the manager, as just its fetching and lookup are used, so the
    // test disposes it itself at the end.
    auto screen = Make<Vexlo::Lotto::Game::SlotMachine::ViewSlotMachineController>(
        std::make_shared<Vexlo::Lotto::Game::SlotMachine::ViewSlotMachineInitData>(
            1, 1, "CG_KenoSlotMachines", machine, -1, true));
    EXPECT_FALSE(screen->HasCachedSpriteSheet("sheet")) << "nothing fetched yet";
    auto preload = Make<Tarsil::Command::SequentialCommand>();
    const std::string media = server->BaseURL() + "media/slots/";
    // Fetching takes the sequence as an argument, and the downloads run when that sequence is
    // executed below. Both fetches use the same picture; the second has a frame map the server
    // lacks, which must leave its key uncached yet not stop the sequence from completing.
    screen->FetchCachedSpriteSheet(preload, "sheet", media + "reels.png", media + "reels.json");
    screen->FetchCachedSpriteSheet(preload, "no-map", media + "reels.png", media + "missing.json");
    bool done = false;
    preload->OnComplete().Add([&] { done = true; });
    preload->Execute();
    RunUntilNetwork([&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_TRUE(screen->HasCachedSpriteSheet("sheet"));
    const auto sheet = screen->RetrieveCachedSpriteSheet("sheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->ImageVO->Image()->width(), 64);
    EXPECT_EQ(sheet->JsonVO->Json->Sprites.size(), 3u);
    EXPECT_FALSE(screen->HasCachedSpriteSheet("no-map")) << "an image without its frame map";
    EXPECT_EQ(screen->RetrieveCachedSpriteSheet("never"), nullptr);

    // The static helpers below look pictures up by URL in the texture manager, not by the screen's
    // sheet keys, so the picture is loaded there first.
    auto textures = AppContent::Instance()->TextureManager();
    auto load = textures->LoadTexture(media + "reels.png", "CG_KenoSlotMachines");
    bool loaded = false;
    load->OnComplete().Add([&] { loaded = true; });
    load->Execute();
    RunUntilNetwork([&] { return loaded; });
    auto object = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>("Raw");
    auto raw = object->AddComponent<Engine::UI::RawImage>();
    using Base = Vexlo::Lotto::Path::ViewPathGameController;
    Base::ApplyCachedImage(media + "reels.png", raw);
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(raw->texture()->width(), 64);
    std::shared_ptr<Engine::Texture2D> handed;
    Base::ApplyCachedImage(media + "reels.png",
                           std::function<void(const std::shared_ptr<Engine::Texture2D>&)>(
                               [&](const std::shared_ptr<Engine::Texture2D>& t) { handed = t; }));
    // The same texture object, not a copy, reaches the raw image, the callback and the material.
    EXPECT_EQ(handed, raw->texture());
    auto material = std::make_shared<Engine::Material>();
    Base::ApplyCachedImage(media + "reels.png", material);
    EXPECT_EQ(material->mainTexture(), raw->texture());
    // A URL the manager does not hold gives its placeholder.
    Base::ApplyCachedImage(media + "unknown.png", raw);
    // The raw image still held the 64-wide sheet, so a width of 1 shows that the placeholder was
    // written over it.
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(raw->texture()->width(), 1);
    screen->Dispose();
}

}  // namespace
