#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "devserver/GameServer.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"
#include "framework/locale/LocaleManager.h"
#include "framework/net/RESTService.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Testing {

// The local game server on loopback with a fresh random shared key, the app context pointing at
// it, the default copy loaded and a signed-in player "G-1" with e-mail hash "E-1".
class GameServerFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device rd;
        std::string key;
        for (int i = 0; i < 15; ++i)
            key += alphabet[rd() % 62];
        Tarsil::Core::Settings::Set(Lotto::Data::ServerConstants::SETTING_SHARED_KEY, key);
        server = std::make_unique<DevServer::GameServer>();
        ASSERT_TRUE(server->Start(0));
        auto app = Lotto::AppContent::Instance();
        app->Environment = server->BaseURL();
        app->SlotServicesEnvironment = server->BaseURL();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        SignIn();
    }

    static void SignIn() {
        auto user = Make<Lotto::Data::UserDataVO>(false);
        user->SetGMT("G-1");
        user->SetEmailHash("E-1");
        Lotto::AppContent::Instance()->SetUserData(user);
    }

    void TearDown() override {
        // The engine's reset closes the client's kept-alive connections, so the server stops at once.
        EngineTest::TearDown();
        server->Stop();
    }

    struct Outcome {
        bool succeeded = false;
        bool failed = false;
        bool done() const { return succeeded || failed; }
    };

    // Calls the service through the queue and runs frames until it has raised its event.
    template <typename T>
    Outcome CallAndWait(const std::shared_ptr<T>& service, double limitSeconds = 10.0) {
        auto outcome = std::make_shared<Outcome>();
        service->Call(
            [outcome](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                outcome->succeeded = true;
            },
            [outcome](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { outcome->failed = true; });
        RunUntilNetwork([outcome] { return outcome->done(); }, limitSeconds);
        return *outcome;
    }

    void StartWith(const DevServer::GameServer::Options& options) { server->SetOptions(options); }

    std::unique_ptr<DevServer::GameServer> server;
};

}  // namespace Vexlo::Testing
