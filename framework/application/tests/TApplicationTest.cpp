/*
 * Runs the application object and the restart helper in a test engine and checks what they leave
 * behind. The application fixture writes two small libraries, packs them and points the engine at
 * the result, so that startup loads real bundles. Tests then create the application directly or
 * from a parsed scene, advance frames by hand and read counters, destroyed flags, log lines and
 * event listeners. The restart test needs no libraries and depends on exact frame times.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "framework/application/TApplication.h"
#include "framework/application/TInAppRestartHelper.h"
#include "tools/packer/BundlePacker.h"

namespace {

using Tarsil::AssetManagement::AssetManager;
using Tarsil::Core::TApplication;
using Tarsil::Core::TInAppRestartHelper;

// An application that adds one built-in library to the persistent ones and notes what was in
// memory when Init ran.
class DemoApplication : public TApplication {
public:
    int initCount = 0;
    // Sampled inside Init, because a check made after the wait could not tell whether the assets
    // arrived before or after Init.
    bool persistentAssetsAtInit = false;

protected:
    void ConfigureRequiredLibraries(std::vector<std::string>& requiredLibraries) override {
        requiredLibraries.push_back("LibraryPersistent");
    }
    void Init() override {
        // The base Init runs first; the startup test also expects its log line.
        TApplication::Init();
        ++initCount;
        auto assets = AssetManager::Instance();
        // One asset comes from each library, so the flag is true only if both are loaded.
        persistentAssetsAtInit = assets->HasAssetVO("Persistent.txt") && assets->HasAssetVO("Internal.txt");
    }
};

// The scene test names this string as a component type and sets KeepAliveSceneObjects, a field
// that comes from the base named here.
const bool s_Registered =
    Engine::ComponentRegistry::Register<DemoApplication, TApplication>("Tests.Application.DemoApplication");

class TApplicationTest : public Engine::Testing::EngineTest {
protected:
    // The order matters: the library files must be on disk before the packer reads them, and the
    // resource root is the packer's output folder.
    void SetUp() override {
        EngineTest::SetUp();
        const std::string root = dir.str() + "/gamedata/libraries";
        Write(root + "/LibraryProcessedPrefabs/library.json",
              R"({"Packages": {"PackageTInternal": {"Type": 0}}})");
        Write(root + "/LibraryProcessedPrefabs/PackageTInternal/Internal.txt", "internal");
        Write(root + "/LibraryPersistent/library.json", R"({"Packages": {"PackageCommon": {"Type": 0}}})");
        Write(root + "/LibraryPersistent/PackageCommon/Persistent.txt", "kept");
        Vexlo::Tools::BundlePacker::Pack({dir.str() + "/gamedata", dir.str() + "/out", "ANDROID"});
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
    }
    void TearDown() override {
        // Some tests dispose the application themselves, so it is disposed here only if that has
        // not happened yet.
        if (app && !app->IsDisposed()) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    static void Write(const std::string& path, const std::string& text) {
        Engine::Testing::WriteFile(path, Engine::Testing::BytesOf(text));
    }

    // The application object of the first scene; its creation starts the run.
    std::shared_ptr<DemoApplication> Start() {
        app = Engine::SceneObject::Create("Application")->AddComponent<DemoApplication>();
        return app;
    }
    void WaitForInit() {
        // Frames run until Init has counted itself; loading ends at no fixed frame, so the tests
        // do not assume a number.
        RunUntil([&] { return app->initCount > 0; });
    }

    Engine::Testing::TempDir dir;
    std::shared_ptr<DemoApplication> app;
};

// The cases sit on both sides of the limit: 1439 still gives 1 and 1440 gives 2. Swapped sides
// such as 900 x 1440 show that the longer side decides, whichever it is.
TEST_F(TApplicationTest, TheAssetModeFollowsTheLongerScreenSide) {
    struct Case {
        int width, height;
        float multiplier;
    };
    for (const Case& k : {Case{1280, 800, 1.0f}, Case{800, 1280, 1.0f}, Case{1439, 900, 1.0f},
                          Case{1440, 900, 2.0f}, Case{900, 1440, 2.0f}}) {
        SCOPED_TRACE(std::to_string(k.width) + " x " + std::to_string(k.height));
        Engine::Screen::SetResolution(k.width, k.height);
        Start();
        auto mode = AssetManager::Instance()->CurrentAssetMode();
        ASSERT_NE(mode, nullptr);
        EXPECT_FLOAT_EQ(mode->AssetMultiplier, k.multiplier);
        // The first fallback entry is compared as well, since the multiplier alone would not show
        // that the matching package order was chosen. 1.5 merely separates the two expected
        // multipliers, 1 and 2.
        EXPECT_EQ(mode->PackageFallbackOrder[0],
                  k.multiplier > 1.5f
                      ? Tarsil::AssetManagement::AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_2X[0]
                      : Tarsil::AssetManagement::AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X[0]);
        // Each pass must end without an asset manager, or the next application would meet the mode
        // set by the previous one.
        app->Dispose();
        EXPECT_EQ(AssetManager::ExistingInstance(), nullptr)
            << "the application takes the asset manager with it";
        Frames(1);
    }
}

TEST_F(TApplicationTest, InitRunsOnceThePersistentLibrariesAreInMemory) {
    Start();
    // No frame has run since creation, so a count of 0 shows that Init is not called from within
    // the creation itself.
    EXPECT_EQ(app->initCount, 0) << "not before the libraries are loaded";
    // The framework's own library comes first, and the one added by the override follows it.
    EXPECT_EQ(app->RequiredLibraries(),
              (std::vector<std::string>{"LibraryProcessedPrefabs", "LibraryPersistent"}));
    WaitForInit();
    EXPECT_EQ(app->initCount, 1);
    EXPECT_TRUE(app->persistentAssetsAtInit);
    EXPECT_TRUE(
        Engine::Log::Contains("[APP STARTUP] - Current Asset Mode is [AssetModeVO] - AssetMultiplier: 1"));
    EXPECT_TRUE(Engine::Log::Contains("[APP STARTUP] - Init"));
}

TEST_F(TApplicationTest, TheFirstScenesKeptObjectsOutliveSceneLoads) {
    // Three roots cover the three outcomes: the application keeps itself, "Cameras" is kept
    // because the field lists it, and "Loose" is listed nowhere and goes with its scene.
    auto scene = Engine::PrefabDocument::Parse("SceneFirst", R"({"roots": [
        {"name": "Application", "components": [{"type": "Tests.Application.DemoApplication",
                                                "fields": {"KeepAliveSceneObjects": ["Cameras"]}}]},
        {"name": "Cameras"}, {"name": "Loose"}]})",
                                               Engine::PrefabDocument::Kind::Scene, nullptr);
    auto roots = scene->Build(nullptr, "");
    ASSERT_EQ(roots.size(), 3u);
    app = roots[0]->GetComponent<DemoApplication>();
    ASSERT_NE(app, nullptr);
    Engine::SceneManager::Register("SceneOther", [] {});
    Engine::SceneManager::LoadSceneAsync("SceneOther");
    // The load is asynchronous, so frames must pass before the old scene's objects are judged.
    Frames(2);
    EXPECT_FALSE(roots[0]->IsDestroyed());
    EXPECT_FALSE(roots[1]->IsDestroyed());
    EXPECT_TRUE(roots[2]->IsDestroyed());
    // The kept object survives scene loads and TearDown disposes only the application, so the test
    // removes this one itself.
    roots[1]->Destroy();
}

TEST_F(TApplicationTest, EngineCallbacksRaiseTheFiveEventsOnceEach) {
    Start();
    std::map<std::string, int> raised;
    std::vector<Engine::Object*> senders;
    auto count = [&](const char* name) {
        // The name is captured by value, because the parameter is gone by the time the listener
        // runs; the map and the sender list outlive the calls and are captured by reference.
        return [&, name](Engine::Object* sender, const Engine::EventArgs&) {
            ++raised[name];
            senders.push_back(sender);
        };
    };
    TApplication::OnAppPaused.Add(count("paused"));
    TApplication::OnAppResumed.Add(count("resumed"));
    TApplication::OnAppGainedFocus.Add(count("gained"));
    TApplication::OnAppLostFocus.Add(count("lost"));
    TApplication::OnAppQuitting.Add(count("quitting"));
    // Listeners without arguments share this counter across two events. It reads 1 after the focus
    // loss and 2 after the pause, so each callback raises its own event and not the other's.
    int both = 0;
    TApplication::OnAppLostFocus.Add([&] { ++both; });
    TApplication::OnAppPaused.Add([&] { ++both; });

    Engine::Runtime::SetApplicationFocus(false);
    EXPECT_EQ(both, 1);
    Engine::Runtime::SetApplicationPaused(true);
    EXPECT_EQ(both, 2);
    Engine::Runtime::SetApplicationPaused(false);
    Engine::Runtime::SetApplicationFocus(true);
    Engine::Runtime::Quit();
    // Comparing the whole map catches a missing event as well as one raised twice.
    EXPECT_EQ(raised, (std::map<std::string, int>{
                          {"paused", 1}, {"resumed", 1}, {"gained", 1}, {"lost", 1}, {"quitting", 1}}));
    for (auto* sender : senders)
        EXPECT_EQ(sender, app.get());

    // Disposed, the application silences the events: listeners must be added again after a restart.
    app->Dispose();
    // The events are static and would otherwise carry their listeners past the application's end.
    EXPECT_FALSE(TApplication::OnAppPaused.HasListeners());
    EXPECT_FALSE(TApplication::OnAppQuitting.HasListeners());
}

class TInAppRestartHelperTest : public Engine::Testing::EngineTest {};

TEST_F(TInAppRestartHelperTest, SparesWhiteListedRootsInAnyCaseAndLoadsTheStartSceneOnceAfterTheDelay) {
    // Scene registrations outlive the test: the builder counts in a static.
    static int loads;
    // The static keeps its value if the test runs again in the same process, so it is zeroed here.
    loads = 0;
    Engine::SceneManager::Register("SceneStart", [] {
        ++loads;
        Engine::SceneObject::Create("Start");
    });
    std::map<std::string, std::shared_ptr<Engine::SceneObject>> roots;
    // The map keys differ by letter case, so the three spellings of "keep" are three separate
    // objects, all matched by the single entry "kEEp".
    for (const char* name : {"Keep", "KEEP", "keep", "Other", "Leftover"})
        roots[name] = Engine::SceneObject::Create(name);
    // The child shares its name with a root that is destroyed, which shows that its position in
    // the tree spares it and not its name.
    auto child = Engine::SceneObject::Create("Other", roots["Keep"]->transform());
    auto sleeping = Engine::SceneObject::Create("Sleeping");
    sleeping->SetActive(false);

    auto helper = Engine::SceneObject::Create("Restart")->AddComponent<TInAppRestartHelper>();
    helper->SceneToLoadName = "SceneStart";
    helper->DelayTime = 1.0f;
    helper->WhiteList = {"kEEp"};

    // This frame runs the clearing and also counts its 0.25 seconds towards the delay.
    Frames(1, 0.25);
    for (const char* name : {"Keep", "KEEP", "keep"})
        EXPECT_FALSE(roots[name]->IsDestroyed()) << name;
    EXPECT_FALSE(child->IsDestroyed()) << "only top-level objects are judged";
    EXPECT_TRUE(roots["Other"]->IsDestroyed());
    EXPECT_TRUE(roots["Leftover"]->IsDestroyed());
    EXPECT_FALSE(sleeping->IsDestroyed()) << "an inactive object is not listed";
    EXPECT_FALSE(helper->IsDestroyed());

    Frames(3, 0.25);  // exactly one second: not yet more than the delay
    EXPECT_FALSE(helper->IsDelayComplete());
    // The fifth frame brings the total to 1.25, the first value above the delay. Multiples of 0.25
    // are exact in binary, so no rounding blurs the limit.
    Frames(1, 0.25);
    EXPECT_TRUE(helper->IsDelayComplete());
    // The extra frames let the asynchronous load finish and would expose a second load if the
    // helper asked again.
    Frames(5, 0.25);
    EXPECT_EQ(loads, 1);
    EXPECT_NE(Engine::SceneObject::Find("Start"), nullptr);
}

}  // namespace
