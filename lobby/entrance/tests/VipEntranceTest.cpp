#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lobby/screen/tests/LobbyTestSupport.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "rewards/vip/VipModalContent.h"
#include "rewards/vip/VipModalController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"

namespace {

using namespace LobbyTesting;
using Vexlo::Common::VIP::Data::VIPStatusDataVO;
using Vexlo::Lotto::UI::VipModalController;

constexpr char ALERT_SHOWN[] = "api/2.0/vip/alert-shown";

// The lobby's own entrance chain, with the VIP modal it runs by default.
class VipEntranceTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        auto data = Make<Vexlo::Lotto::Data::AppDataVO>();
        data->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        data->Config->SetIsNewVIPActive(true);
        data->Config->SetVIPModalAutoCloseDelay(6);
        AppContent::Instance()->AppData = data;
    }
    void TearDown() override {
        if (auto manager = Manager()) manager->Clear("UGUI MODAL");
        LobbyTest::TearDown();
    }
    static std::shared_ptr<VipModalController> Vip() {
        return std::dynamic_pointer_cast<VipModalController>(Active("UGUI MODAL"));
    }
    // Shows the lobby with this VIP status in its answer; true once the show has completed.
    std::shared_ptr<bool> Show(const std::string& vipStatus) {
        ScriptLobby(LobbyAnswer("[" + Tile(1, "Opened", "powerMatch", "directLink") + "]", false,
                                ", \"vipStatus\": " + vipStatus));
        auto done = std::make_shared<bool>(false);
        auto command = Make<ShowAppLobbyCommand>();
        command->OnComplete().Add([done] { *done = true; });
        SyncServerClock();
        command->Execute();
        command.reset();
        Settle([] { return Lobby() && Lobby()->AreTilesAttached(); });
        return done;
    }
};

TEST_F(VipEntranceTest, AnAlertInTheLobbyAnswerShowsTheModalAndTheChainGoesOnWhenItCloses) {
    auto done = Show(R"({"badge": 3, "alert": 2, "msg": {"badge": 3, "progress": 10,
        "detail": {"type": "default", "header": "VIP Elite!", "body": "Welcome up"}},
        "prev": {"badge": 2, "progress": 80}})");
    auto lobby = Lobby();
    ASSERT_TRUE(lobby);
    Settle([] { return Vip() && Vip()->Content(); });
    auto modal = Vip();
    ASSERT_TRUE(modal);
    EXPECT_EQ(modal->Content()->m_mainText->text(), "VIP Elite!");
    // The entrance run acknowledges the alert once the modal is in.
    Settle([&] { return server->Http().CountOn(ALERT_SHOWN) == 1; });
    EXPECT_EQ(AppContent::Instance()->UserData()->VIPStatus()->Alert(), VIPStatusDataVO::AlertType::None);
    // The chain waits for the modal: no clicks yet, the show not done.
    EXPECT_FALSE(*done);
    EXPECT_FALSE(lobby->AreListenersOn());
    // It closes by itself after the configured 6 s; then the chain ends and the tiles take clicks.
    Settle([&] { return modal->IsClearRequested(); });
    Settle([&] { return *done; });
    EXPECT_TRUE(*done);
    EXPECT_TRUE(modal->IsDisposed());
    EXPECT_TRUE(lobby->AreListenersOn());
    EXPECT_EQ(server->Http().CountOn(ALERT_SHOWN), 1u);
}

TEST_F(VipEntranceTest, AStatusWithoutAnAlertShowsNothingAndTheChainEnds) {
    auto done = Show(R"({"badge": 2, "alert": 0, "msg": {"badge": 2, "progress": 10}})");
    Settle([&] { return *done; });
    EXPECT_TRUE(*done);
    EXPECT_FALSE(Vip());
    EXPECT_TRUE(Lobby()->AreListenersOn());
    EXPECT_EQ(server->Http().CountOn(ALERT_SHOWN), 0u);
}

}  // namespace
