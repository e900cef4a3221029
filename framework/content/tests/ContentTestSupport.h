/*
 * Provides the fixture and the recording screens with which the content tests run the real load
 * path. SetUp writes small libraries as text, packs them into bundles, serves them from a local
 * server and points the asset manager at it, then creates a view and a modal group. Screens made
 * by the fixture write their steps into its journal, which Steps() filters by screen name. Time
 * passes only as the tests ask: Wait runs frames of zero length until a condition holds, so
 * network and disk work can finish while engine timers stand still.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "devserver/GameServer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "engine/threading/ThreadPool.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/AbstractContent.h"
#include "framework/content/AbstractContentController.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentGroupDataVO.h"
#include "framework/content/ContentManager.h"
#include "framework/content/SingleGroupMode.h"
#include "tools/packer/BundlePacker.h"

namespace ContentTesting {

using namespace Tarsil::Content;

// The content component of the test layouts.
class DemoContent : public AbstractContent {};
// Not registered below and used by no layout; it serves as a type that GetContent must fail to
// match.
class OtherContent : public AbstractContent {};
// Registration runs during static initialisation, before any test loads a layout. The string has
// to equal the component type written in Demo_TProc.prefab, or the layout would yield no
// DemoContent.
inline const bool s_DemoRegistered =
    Engine::ComponentRegistry::Register<DemoContent, AbstractContent>("Tests.Content.DemoContent");

// A screen that writes each step of its life into a shared journal as "<name>:<step>". Play-in
// and play-out complete at once unless held; a held one completes on FinishPlayIn/FinishPlayOut.
class JournalController : public AbstractContentController {
public:
    // The journal is kept by reference and written to even during disposal, so it must outlive the
    // screen. The default layout and library are ones that SetUp packs.
    JournalController(std::string name, std::vector<std::string>& journal, std::string group = "UGUI VIEW",
                      std::string prefab = "Demo_TProc.prefab",
                      std::vector<std::string> libraries = {"LibraryScreens"})
        : AbstractContentController(std::move(group), std::move(prefab), std::move(libraries)),
          m_Name(std::move(name)),
          m_Journal(journal) {}

    // These switches are read when the step runs, so they must be set before it. Left false,
    // play-in and play-out complete within the same call.
    bool holdPlayIn = false;
    bool holdPlayOut = false;
    bool closeInInitAfterPrefabLoad = false;

    void FinishPlayIn() { AbstractContentController::PlayInComplete(); }
    void FinishPlayOut() { AbstractContentController::PlayOutComplete(); }
    // False before the load has started as well as after the assets are ready, so run a frame
    // after Show before waiting for it to turn false.
    bool IsPreparing() const { return m_ContentRequiredAssetsCommand != nullptr; }
    float DownloadProgress() const { return m_LibraryDownloadToDiskProgress; }
    float LoadProgress() const { return m_LibraryLoadIntoMemoryProgress; }
    float PrefabProgress() const { return m_ContentPrefabLoadProgress; }

    // Follows the four events from outside, as flows do.
    void Watch() {
        // Without these handlers the journal holds only the overridden hooks, such as Preload,
        // PlayIn and Dispose.
        OnLoadContentSuccess.Add(this, [this] { Write("OnLoadContentSuccess"); });
        OnPlayInComplete.Add(this, [this] { Write("OnPlayInComplete"); });
        OnPlayOutComplete.Add(this, [this] { Write("OnPlayOutComplete"); });
        OnRequestClear.Add(this, [this] { Write("OnRequestClear"); });
    }

    void InitAfterPrefabLoadComplete() override {
        Write("InitAfterPrefabLoadComplete");
        // The step is written before the close, so it stands in the journal ahead of whatever the
        // close sets off.
        if (closeInInitAfterPrefabLoad) Close();
    }

protected:
    void PreloadContentHook(const std::shared_ptr<Tarsil::Command::SequentialCommand>& sequence,
                            const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& handle) override {
        // The hook only records that it was called and adds nothing to the load sequence.
        Write("Preload");
    }
    void PlayIn() override {
        Write("PlayIn");
        // PlayIn is written first because completing raises OnPlayInComplete at once; the other
        // way round, the journal would show the end before the start.
        if (!holdPlayIn) FinishPlayIn();
    }
    void InitAfterPlayInComplete() override { Write("InitAfterPlayInComplete"); }
    void PlayOut() override {
        Write("PlayOut");
        if (!holdPlayOut) FinishPlayOut();
    }
    void DisposeSelf() override {
        // Written before the base class tears down, so the line marks the start of the disposal.
        Write("Dispose");
        AbstractContentController::DisposeSelf();
    }

private:
    void Write(const std::string& step) { m_Journal.push_back(m_Name + ":" + step); }

    std::string m_Name;
    std::vector<std::string>& m_Journal;
};

// Another class, for the same-class rule.
class OtherController : public JournalController {
public:
    using JournalController::JournalController;
};

// Screen libraries packed in a fresh folder and served by the local game server:
//   LibraryScreens  PackageCommon (bundle): Demo_TProc.prefab, a DemoContent root placed off zero
//                   with a title label; Bare_TProc.prefab, a layout without a content component;
//                   Refused_TProc.prefab, a document with a key no layout has
//   LibraryBroken   PackageCommon (bundle), whose bundle the server does not have
class ContentTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::string root = dir.str() + "/gamedata/libraries";
        Write(root + "/LibraryScreens/library.json",
              R"({"Packages": {"PackageCommon": {"Type": 1, "Version": 1}}})");
        Write(root + "/LibraryScreens/PackageCommon/Demo_TProc.prefab", R"({"name": "Demo_TProc",
            "transform": {"type": "Engine.UI.RectTransform", "fields": {"localPosition": [5, 6, 7],
                          "localEulerAngles": [0, 0, 30], "localScale": [2, 2, 2]}},
            "components": [{"type": "Tests.Content.DemoContent"}],
            "children": [{"name": "Title", "components": [{"type": "Engine.UI.Label", "fields": {"text": "Hello"}}]},
                         {"name": "Body", "children": [{"name": "Line", "components": [
                             {"type": "Engine.UI.Label", "fields": {"text": "Second"}}]}]}]})");
        Write(root + "/LibraryScreens/PackageCommon/Bare_TProc.prefab", R"({"name": "Bare_TProc"})");
        Write(root + "/LibraryScreens/PackageCommon/Refused_TProc.prefab",
              R"({"name": "Refused_TProc", "colour": 1})");
        Write(root + "/LibraryBroken/library.json",
              R"({"Packages": {"PackageCommon": {"Type": 1, "Version": 1}}})");
        Write(root + "/LibraryBroken/PackageCommon/Broken_TProc.prefab", R"({"name": "Broken_TProc"})");
        Vexlo::Tools::BundlePacker::Pack({dir.str() + "/gamedata", dir.str() + "/out", "ANDROID"});
        // The bundle is removed only after packing, so the library is still packed as usual and
        // fails when its bundle is fetched. The file name joins library, package, platform and
        // version, here 1 as in library.json.
        std::filesystem::remove(dir.str() +
                                "/out/bundles/ANDROID/LibraryBroken_PackageCommon_ANDROID_1.bundle");

        // The data path lies in this test's own folder, so bundles stored by another test cannot
        // stand in for a download.
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
        server.SetBundleFolder(dir.str() + "/out/bundles");
        // A failed start leaves SetUp here with no manager, which is why TearDown tests the
        // pointer. The base address used below also needs the running server.
        ASSERT_TRUE(server.Start());
        auto assets = Tarsil::AssetManagement::AssetManager::Instance();
        auto mode = Make<Tarsil::AssetManagement::AssetModeVO>();
        mode->AssetMultiplier = 1.0f;
        mode->PackageFallbackOrder = Tarsil::AssetManagement::AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X;
        assets->InitAssetMode(mode);
        assets->SetDefaultLibraryAssetBundlesURL(server.BaseURL() + "bundles/ANDROID/");

        manager = Make<ContentManager>();
        for (const auto& [id, depth] :
             std::vector<std::pair<std::string, float>>{{"UGUI VIEW", 0}, {"UGUI MODAL", -5}})
            manager->CreateNewContentGroup(
                ContentGroupDataVO::Create(id, ContentGroupMode::SINGLE, nullptr, {0, 0, depth}));
    }
    void TearDown() override {
        // A test may already have disposed and released the manager. The server stops last, after
        // the screens that might still be loading from it have gone.
        if (manager) manager->Dispose();
        manager.reset();
        EngineTest::TearDown();
        server.Stop();
    }

    static void Write(const std::string& path, const std::string& text) {
        Engine::Testing::WriteFile(path, Engine::Testing::BytesOf(text));
    }

    // Frames of no engine time until the predicate holds, waiting for sockets and disk jobs.
    static void Wait(const std::function<bool()>& predicate, double wallSeconds = 10) {
        // The limit is measured on the wall clock, because engine time does not move in this loop.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() >= limit) {
                // This records a failure but does not end the test, so the caller carries on after
                // a timeout and must check pointers it relies on.
                ADD_FAILURE() << "condition not met within " << wallSeconds << " s";
                return;
            }
            Engine::WebRequest::WaitForNetwork(0.002);
            // A step of zero runs a frame without advancing engine time. Delays such as the two
            // seconds before a bundle closes therefore do not elapse here; tests use Advance for
            // those.
            Engine::Runtime::Step(0);
        }
    }

    std::shared_ptr<JournalController> Screen(const std::string& name,
                                              const std::string& group = "UGUI VIEW") {
        auto c = Make<JournalController>(name, journal, group);
        c->Watch();
        return c;
    }
    std::shared_ptr<SingleGroupMode> Mode(const std::string& group = "UGUI VIEW") const {
        // Gives null for a group whose mode is not a SingleGroupMode. The group itself must exist,
        // since the lookup result is used unchecked.
        return std::dynamic_pointer_cast<SingleGroupMode>(manager->GetContentGroup(group)->GroupMode());
    }
    std::shared_ptr<AbstractContentController> Active(const std::string& group = "UGUI VIEW") const {
        return manager->GetContentGroup(group)->ActiveController();
    }
    // Until the group's screen has been played in (or the group is empty again).
    void WaitShown(const std::shared_ptr<JournalController>& c) {
        // Disposal ends the wait too, so a screen that fails does not use up the whole time limit.
        // The caller has to check which of the two happened.
        Wait([&] { return c->IsDisposed() || c->GetContent<AbstractContent>() != nullptr; });
    }
    // The journal lines of one screen, without its name.
    std::vector<std::string> Steps(const std::string& name) const {
        // The colon belongs to the prefix: for the name A, the line A:PlayIn gives PlayIn, while
        // AB:PlayIn is passed over. Screens with the same name are merged, so tests that reuse a
        // name clear the journal first.
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.rfind(name + ":", 0) == 0) out.push_back(line.substr(name.size() + 1));
        return out;
    }

    Engine::Testing::TempDir dir;
    Vexlo::DevServer::GameServer server;
    std::shared_ptr<ContentManager> manager;
    // Screens still write here while the manager disposes them, so TearDown releases the manager
    // before the members are destroyed.
    std::vector<std::string> journal;
};

}  // namespace ContentTesting
