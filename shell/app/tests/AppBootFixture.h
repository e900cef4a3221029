/*
 * Prepares a start of the whole app against the local game server and lets a test look at what is
 * on screen. SetUp sets folders, settings and the build number only; the test then calls Start,
 * which loads the first scene and waits for the preloader. The static lookups search the scene or
 * the app context anew on each call and answer null, or an empty text, while their object does not
 * exist, so they can be polled between frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "assets/management/AssetManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Label.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Settings.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "server/net/ServerConstants.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/QuibboApplication.h"
#include "shell/context/AppContent.h"
#include "shell/screens/ViewPreloaderContent.h"
#include "shell/screens/ViewPreloaderController.h"

namespace AppBoot {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::QuibboApplication;
using Vexlo::Lotto::UI::ViewPreloaderController;

// The app started as the executable starts it: the first scene of the build's built-in resources,
// whose application object builds the app; the production address points at the local game
// server, the data folder is fresh.
class AppBootTest : public Vexlo::Testing::GameServerFixture {
protected:
    static constexpr char BUILD_NUMBER[] = "1.0.0";

    void SetUp() override {
        // The base comes first because the server's address is needed below.
        GameServerFixture::SetUp();
        Engine::FileSystem::SetPersistentDataPath(dir.str());
        Engine::Resources::SetRootPath(std::string(VEXLO_BINARY_DIR) + "/Resources");
        using Vexlo::Lotto::Data::ServerConstants;
        // Both addresses and the file key are in place before Start loads the scene, so the app
        // finds them from its first frame.
        Tarsil::Core::Settings::Set(ServerConstants::SETTING_ENVIRONMENT_PROD, server->BaseURL());
        Tarsil::Core::Settings::Set(ServerConstants::SETTING_SLOT_SERVICE_ENV_PROD, server->BaseURL());
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "TestLocalFileKey");
        std::dynamic_pointer_cast<Platform::Android::AndroidBridgeStandIn>(
            Platform::Android::AndroidBridge::Current())
            ->SetStaticStringAnswer("com.tarsil.utils.BuildNumberUtil", "getBuildNumber", BUILD_NUMBER);
        Engine::SceneDocument::RegisterAll();
    }

    // Loads the first scene and runs frames until the preloader's layout is up.
    void Start() {
        // The load is asynchronous: the preloader appears only while the frames below run.
        Engine::SceneManager::LoadSceneAsync("SceneMain");
        RunUntilNetwork([] {
            auto p = Preloader();
            return p && p->Content();
        });
        // The wait also ends at its time limit, so the condition is checked again. A failure here
        // leaves only Start, not the calling test.
        ASSERT_TRUE(Preloader() && Preloader()->Content()) << "the preloader shows";
    }

    static std::shared_ptr<QuibboApplication> Application() {
        auto object = Engine::SceneObject::Find("QuibboApplication");
        return object ? object->GetComponent<QuibboApplication>() : nullptr;
    }
    static std::shared_ptr<Tarsil::Content::AbstractContentController> Active(const std::string& group) {
        auto app = AppContent::Instance();
        if (!app->ContentManager) return nullptr;
        auto g = app->ContentManager->GetContentGroup(group);
        return g ? g->ActiveController() : nullptr;
    }
    // Null as well when another controller is active in the view group, so it also tells whether
    // the preloader is still the current view.
    static std::shared_ptr<ViewPreloaderController> Preloader() {
        return std::dynamic_pointer_cast<ViewPreloaderController>(Active("UGUI VIEW"));
    }
    static std::string LoadingText() {
        auto p = Preloader();
        return p && p->Content() && p->Content()->LoadingLbl ? p->Content()->LoadingLbl->text() : "";
    }

    // A member, so the data folder lasts through TearDown; each test gets its own, as gtest builds
    // a new fixture object for each.
    Engine::Testing::TempDir dir;
};

}  // namespace AppBoot
