#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "framework/core/RunMonitor.h"
#include "lobby/screen/ViewAppLobbyController.h"
#include "shell/app/tests/AppBootFixture.h"

using namespace AppBoot;

namespace {

class BootToLobbyTest : public AppBootTest {};

// After the sign-in hand-off the post-login checks run and ask for the lobby, which loads its tiles
// from the local game server and comes on screen.
TEST_F(BootToLobbyTest, ANewGuestLandsInTheLobby) {
    Start();
    RunUntilNetwork([] { return Tarsil::Core::RunMonitor::Reached("lobby-asked"); }, 30);
    ASSERT_TRUE(Tarsil::Core::RunMonitor::Reached("lobby-asked"));
    for (int i = 0; i < 40 && !Tarsil::Core::RunMonitor::Reached("lobby"); ++i) {
        Advance(0.25);
        RunUntilNetwork([] { return true; });
    }
    ASSERT_TRUE(Tarsil::Core::RunMonitor::Reached("lobby"));
    auto lobby =
        std::dynamic_pointer_cast<Vexlo::Lotto::AppLobby::ViewAppLobbyController>(Active("UGUI VIEW"));
    ASSERT_TRUE(lobby) << "the lobby is the view";
    EXPECT_EQ(server->Http().ReceivedOn("/api/2.0/lotto/load-lobby").size(), 1u);
    EXPECT_EQ(server->Http().ReceivedOn("/api/2.0/lotto/load-lobby-layout").size(), 1u);
    EXPECT_TRUE(Active("UGUI NAVBAR")) << "the navigation bar is up";
    EXPECT_TRUE(AppContent::Instance()->KenoController()) << "the keno clock runs from the hand-off";
}

}  // namespace
