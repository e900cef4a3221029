#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/GameServer.h"
#include "engine/core/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Settings.h"
#include "lobby/RichTextEscape.h"
#include "lobby/giftpack/ShowGiftPackReceivedModalCommand.h"
#include "lobby/giftpack/ViewGiftPackReceivedContent.h"
#include "lobby/giftpack/ViewGiftPackReceivedController.h"
#include "server/data/LocalUserVO.h"
#include "shell/app/LoadLocalUserDataCommand.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace ScreenTesting;
using Vexlo::Lotto::Data::LocalUserVO;
using Vexlo::Lotto::GiftPack::ShowGiftPackReceivedModalCommand;
using Vexlo::Lotto::GiftPack::ViewGiftPackReceivedController;

constexpr char GROUP[] = "UGUI VIEW";
// Where the layout puts the tag and the button.
constexpr float TAG_Y = 120.0f;
constexpr float BUTTON_Y = -360.0f;

class GiftPackReceivedTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "tst-Key-7Qm2Xw9");
        auto app = AppContent::Instance();
        app->Init();
        local = Make<LocalUserVO>();
        local->SetFullName(std::string("pat smith"));
        app->PendingLocalLoadUserData = local;
    }

    // Runs the command; frames until its screen has its layout (or the command has ended).
    std::shared_ptr<ViewGiftPackReceivedController> Start(const std::string& sender, bool& done) {
        auto command = Make<ShowGiftPackReceivedModalCommand>(sender);
        command->OnComplete().Add([&done] { done = true; });
        command->Execute();
        std::shared_ptr<ViewGiftPackReceivedController> shown;
        WaitUntil([&] {
            shown = std::dynamic_pointer_cast<ViewGiftPackReceivedController>(Active(GROUP));
            return done || (shown && shown->Content());
        });
        return shown && shown->Content() ? shown : nullptr;
    }
    static float Y(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
        return rect->anchoredPosition().y;
    }

    std::shared_ptr<LocalUserVO> local;
};

TEST_F(GiftPackReceivedTest, TheTagNamesTheSenderAndThePlayerInCapitals) {
    struct Case {
        const char* sender;
        const char* giver;
    };
    const Case cases[] = {{"jamie lee", "JAMIE LEE"}, {"", "FROM YOUR FRIEND"}, {"Ann", "ANN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        auto screen = Manager()->Show(Make<ViewGiftPackReceivedController>(c.sender), true);
        WaitLoaded(screen);
        EXPECT_EQ(screen->Content()->m_giverName->text(), c.giver);
        EXPECT_EQ(screen->Content()->m_receiverName->text(), "PAT");
        Manager()->Clear(GROUP);
        Advance(1);
        EXPECT_TRUE(screen->IsDisposed());
    }
}

TEST_F(GiftPackReceivedTest, NamesFromOutsideOpenNoMarkupOnTheTag) {
    local->SetFullName(std::string("<i>kim</i> lee"));
    auto screen = Manager()->Show(Make<ViewGiftPackReceivedController>("<color=red>jo</color>"), true);
    WaitLoaded(screen);
    EXPECT_EQ(screen->Content()->m_giverName->text(),
              Vexlo::Lotto::AppLobby::EscapeRichText("<COLOR=RED>JO</COLOR>"));
    EXPECT_EQ(screen->Content()->m_receiverName->text(),
              Vexlo::Lotto::AppLobby::EscapeRichText("<I>KIM</I>"));
    Manager()->Clear(GROUP);
    Advance(1);
}

TEST_F(GiftPackReceivedTest, TheTagAndButtonArriveAfterASecondAndTheButtonWorksOnlyOnceTheyHave) {
    bool done = false;
    auto screen = Start("jamie", done);
    ASSERT_TRUE(screen);
    auto ui = screen->Content();
    Frames(1, 0);
    EXPECT_FLOAT_EQ(Y(ui->m_giftTag), 1080);
    EXPECT_FLOAT_EQ(Y(ui->m_openButtonRect), -1080);
    Advance(0.9);
    EXPECT_FLOAT_EQ(Y(ui->m_giftTag), 1080) << "the pause before they move";
    Tap(ui->OpenGiftBtn);
    Advance(0.3);
    EXPECT_LT(Y(ui->m_giftTag), 1080);
    EXPECT_GT(Y(ui->m_openButtonRect), -1080);
    Tap(ui->OpenGiftBtn);
    // A tap takes two frames: about 1.6 s have passed now.
    Advance(0.35);
    EXPECT_FLOAT_EQ(Y(ui->m_giftTag), TAG_Y);
    EXPECT_FLOAT_EQ(Y(ui->m_openButtonRect), BUTTON_Y);
    EXPECT_EQ(Active(GROUP), screen) << "the presses before the arrival did nothing";
    EXPECT_FALSE(done);

    Tap(ui->OpenGiftBtn);
    Advance(0.1);
    EXPECT_GT(Y(ui->m_giftTag), TAG_Y) << "leaving upwards";
    EXPECT_LT(Y(ui->m_openButtonRect), BUTTON_Y) << "and downwards";
    Advance(0.5);
    EXPECT_TRUE(screen->IsDisposed());
    EXPECT_TRUE(done);
}

TEST_F(GiftPackReceivedTest, TheScreenShowsOnceForTheSavedRecordAndLaterCommandsEndAtOnce) {
    bool first = false;
    auto screen = Start("jamie", first);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(local->DidSeeGiftReceivedModal) << "marked before it shows";
    Advance(1.6);
    Tap(screen->Content()->OpenGiftBtn);
    Advance(0.5);
    ASSERT_TRUE(first);

    // What was saved says so too.
    AppContent::Instance()->PendingLocalLoadUserData = Make<LocalUserVO>();
    bool loaded = false;
    auto load = Make<Vexlo::Lotto::Command::LoadLocalUserDataCommand>();
    load->OnComplete().Add([&] { loaded = true; });
    load->Execute();
    RunUntilNetwork([&] { return loaded; });
    ASSERT_TRUE(AppContent::Instance()->PendingLocalLoadUserData);
    EXPECT_TRUE(AppContent::Instance()->PendingLocalLoadUserData->DidSeeGiftReceivedModal);
    EXPECT_EQ(AppContent::Instance()->PendingLocalLoadUserData->FirstName(), "pat");

    bool second = false;
    auto command = Make<ShowGiftPackReceivedModalCommand>("jamie");
    command->OnComplete().Add([&] { second = true; });
    command->Execute();
    EXPECT_TRUE(second);
    Advance(1);
    EXPECT_EQ(Active(GROUP), nullptr);
}

}  // namespace
