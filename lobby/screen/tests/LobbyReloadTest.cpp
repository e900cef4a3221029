// The lobby reloaded again and again, as it is when its timed tiles end while a player leaves the
// app open: what one lobby made must go with it, so the counts after many reloads are those
// after the first few.

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "devserver/Server.h"
#include "engine/core/Object.h"
#include "lobby/screen/tests/LobbyTestSupport.h"

namespace {

using namespace LobbyTesting;

struct Counts {
    std::map<std::string, int> objects;  // live engine objects by class
    size_t cacheEntries = 0;             // memory-cache entries
    int64_t texturesHeld = 0;            // users of the texture manager's pictures
    int64_t listeners = 0;               // listeners held by events and the subscriber

    std::string Difference(const Counts& later) const {
        std::ostringstream out;
        std::map<std::string, int> all = objects;
        for (const auto& [name, n] : later.objects)
            all.try_emplace(name, 0);
        for (const auto& [name, n] : all) {
            const int before = objects.count(name) ? objects.at(name) : 0;
            const int after = later.objects.count(name) ? later.objects.at(name) : 0;
            if (before != after) out << "  " << name << ": " << before << " -> " << after << "\n";
        }
        return out.str();
    }
};

class LobbyReloadTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        m_Serial = Engine::LiveObjects::Serial();
        std::ifstream in(Vexlo::DevServer::Server::DefaultFixtureFolder() + "/api/2.0/lotto/load-lobby.json");
        m_Lobby.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The fixture's shown timed tile ends 3 hours after each answer; here 20 seconds after.
        const std::string ending = R"("endTime": "{now+10800s}")";
        const auto at = m_Lobby.find(ending);
        ASSERT_NE(at, std::string::npos) << "the lobby fixture has no shown timed tile";
        m_Lobby.replace(at, ending.size(), R"("endTime": "{now+20s}")");
    }

    // The next lobby answer: its timed tile ends 20 s from now on the device's clock.
    void ScriptTimedLobby() {
        SyncServerClock();
        ScriptLobby(m_Lobby);
    }

    // Until the shown lobby's tile has ended and the lobby that replaced it has run its entrance
    // chain, and the disk cache has written what it fetched.
    std::shared_ptr<ViewAppLobbyController> AwaitReload(
        const std::shared_ptr<ViewAppLobbyController>& shown) {
        std::weak_ptr<ViewAppLobbyController> previous = shown;
        Settle(
            [&] {
                auto lobby = Lobby();
                return lobby && lobby != previous.lock() && lobby->AreListenersOn();
            },
            60.0);
        Settle([] {
            return Engine::ThreadPool::PendingCount() == 0 &&
                   Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->PendingRequestCount() ==
                       0;
        });
        Frames(2);
        return Lobby();
    }

    Counts Count() const {
        Counts c;
        for (const auto& name : Engine::LiveObjects::Since(m_Serial))
            ++c.objects[name];
        auto app = AppContent::Instance();
        c.cacheEntries = app->MemoryCacheManager() ? app->MemoryCacheManager()->EntryCount() : 0;
        c.texturesHeld = app->TextureManager() ? app->TextureManager()->HeldCount() : 0;
        c.listeners = Engine::LiveListeners::Count();
        return c;
    }

    uint64_t m_Serial = 0;
    std::string m_Lobby;
};

TEST_F(LobbyReloadTest, TwentyReloadsOnATimedTilesEndKeepNoMoreThanTwo) {
    if (!Engine::LiveObjects::Tracking()) GTEST_SKIP() << "this build does not track live objects";
    ScriptTimedLobby();
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    RunUntil([&] { return lobby->AreListenersOn(); }, 10.0);

    Counts second;
    for (int reload = 1; reload <= 20; ++reload) {
        ScriptTimedLobby();
        lobby = AwaitReload(lobby);
        ASSERT_TRUE(lobby && lobby->AreListenersOn()) << "reload " << reload;
        if (reload == 2) second = Count();
    }
    EXPECT_EQ(server->Http().CountOn("api/2.0/lotto/load-lobby"), 21u);
    EXPECT_TRUE(Engine::Log::Contains("NOW OVER"));

    const Counts twentieth = Count();
    EXPECT_EQ(twentieth.objects, second.objects) << "live objects that grew:\n"
                                                 << second.Difference(twentieth);
    EXPECT_EQ(twentieth.cacheEntries, second.cacheEntries);
    EXPECT_EQ(twentieth.texturesHeld, second.texturesHeld);
    EXPECT_EQ(twentieth.listeners, second.listeners);
}

}  // namespace
