/*
 * Test fixture that runs asset libraries end to end, with bundles packed from small source trees
 * and fetched from a local server. SetUp builds and packs the trees, points the engine at the
 * output and starts the server. A test then calls Manager to pick the size variant and the bundle
 * address, and drives library handles with Download and Load. Both of those run frames through
 * Wait until a handle's event sets a flag, so a test reads as straight-line code.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "assets/management/AssetManagerUtil.h"
#include "assets/management/AssetModeVO.h"
#include "assets/management/LibraryHandle.h"
#include "assets/management/PackageHandle.h"
#include "devserver/GameServer.h"
#include "engine/assets/AsyncLoading.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "engine/threading/ThreadPool.h"
#include "tools/packer/BundlePacker.h"

namespace AssetLibraryTesting {

using namespace Tarsil::AssetManagement;
using Engine::Testing::BytesOf;

// Both arguments go into the JSON unescaped, so they must not contain quotes or backslashes. The
// sprite path is resolved by whoever loads the layout, so its form depends on the kind of package.
inline std::string View(const std::string& sprite, const std::string& name = "View_TProc") {
    return R"({"name": ")" + name + R"(", "transform": {"type": "Engine.UI.RectTransform"},
        "components": [{"type": "Engine.UI.Image", "fields": {"sprite": ")" +
           sprite +
           R"("}}], "children": [{"name": "Caption", "components": [{"type": "Engine.UI.Label"}]}]})";
}

// Two libraries packed from an authoring tree in a fresh folder, the app's data folder beside them,
// and the local game server serving the packed bundles:
//   LibraryDemo   Package1X, Package2X (View_TProc.prefab, Art/Ball1X.png or Art/Ball2X.png), PackageCommon
//                 (Shared.txt, Click.wav), PackageTInternal (Local_TProc.prefab), PackageOther (Other.txt)
//   LibraryMore   PackageCommon (Shared.txt, More.txt)
class AssetLibraryTest : public Engine::Testing::EngineTest {
protected:
    // The order counts: the source files must exist before Pack reads them, and the server gets
    // its folder before it starts.
    void SetUp() override {
        EngineTest::SetUp();
        const std::string lib = dir.str() + "/gamedata/libraries/LibraryDemo";
        Write(lib + "/library.json", R"({"Packages": {"Package1X": {"Type": 1, "Version": 3},
            "Package2X": {"Type": 1, "Version": 3}, "PackageCommon": {"Type": 1, "Version": 1},
            "PackageTInternal": {"Type": 0}, "PackageOther": {"Type": 1, "Version": 1}}})");
        Write(lib + "/Package1X/View_TProc.prefab", View("Art/Ball1X.png"));
        // The two variants differ in size, 2 by 2 here and 4 by 4 in Package2X, so a loaded sprite
        // shows which package it came from.
        Engine::Testing::WriteFile(lib + "/Package1X/Art/Ball1X.png",
                                   Engine::Testing::SolidPng(2, 2, 0xFF0000FF));
        Write(lib + "/Package2X/View_TProc.prefab", View("Art/Ball2X.png"));
        Engine::Testing::WriteFile(lib + "/Package2X/Art/Ball2X.png",
                                   Engine::Testing::SolidPng(4, 4, 0x00FF00FF));
        Write(lib + "/PackageCommon/Shared.txt", "demo");
        // Just the four letters of a RIFF tag, with no header or samples after them, so there is
        // no sound to decode.
        Engine::Testing::WriteFile(lib + "/PackageCommon/Click.wav", {'R', 'I', 'F', 'F'});
        // This layout names its sprite by library, package and file, unlike the bundled layouts
        // above, whose sprite paths start inside their own package.
        Write(lib + "/PackageTInternal/Local_TProc.prefab",
              View("LibraryDemo/PackageTInternal/Dot.png", "Local_TProc"));
        Engine::Testing::WriteFile(lib + "/PackageTInternal/Dot.png",
                                   Engine::Testing::SolidPng(1, 1, 0xFFFFFFFF));
        Write(lib + "/PackageOther/Other.txt", "other");
        const std::string more = dir.str() + "/gamedata/libraries/LibraryMore";
        Write(more + "/library.json", R"({"Packages": {"PackageCommon": {"Type": 1, "Version": 5}}})");
        // Same asset name as in LibraryDemo but with other text: "demo" or "more" tells which
        // library answered when both are loaded under a merge rule.
        Write(more + "/PackageCommon/Shared.txt", "more");
        Write(more + "/PackageCommon/More.txt", "more only");
        MakeSpriteLibrary(dir.str() + "/gamedata/libraries/LibrarySprites");
        Vexlo::Tools::BundlePacker::Pack({dir.str() + "/gamedata", dir.str() + "/out", "ANDROID"});

        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
        server.SetBundleFolder(dir.str() + "/out/bundles");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        // The server stops last, so it still answers while the engine is being torn down.
        EngineTest::TearDown();
        server.Stop();
    }

    // LibrarySprites: a sprite lookup per size variant (BG_TUSpriteLookup.prefab: "Ball" and "Star", and
    // "b" and "a" whose sprites are named "A" and "B") and a layout of swappers in PackageCommon.
    static void MakeSpriteLibrary(const std::string& lib) {
        Write(lib + "/library.json", R"({"Packages": {"Package1X": {"Type": 1, "Version": 1},
            "Package2X": {"Type": 1, "Version": 1}, "PackageCommon": {"Type": 1, "Version": 1}}})");
        for (const std::string v : {"1X", "2X"}) {
            // Ball is square and Star twice as wide, so dimensions identify both sprite and
            // variant: 1X gives 2 by 2 and 4 by 2, 2X gives 4 by 4 and 8 by 4.
            const int size = v == "1X" ? 2 : 4;
            Engine::Testing::WriteFile(lib + "/Package" + v + "/Ball" + v + ".png",
                                       Engine::Testing::SolidPng(size, size, 0xFF0000FF));
            Engine::Testing::WriteFile(lib + "/Package" + v + "/Star" + v + ".png",
                                       Engine::Testing::SolidPng(size * 2, size, 0xFFFF00FF));
            Engine::Testing::WriteFile(lib + "/Package" + v + "/Letters/A" + v + ".png",
                                       Engine::Testing::SolidPng(1, 1, 0xAAAAAAFF));
            Engine::Testing::WriteFile(lib + "/Package" + v + "/Letters/B" + v + ".png",
                                       Engine::Testing::SolidPng(1, 2, 0xBBBBBBFF));
            // Keys and values pair by position, so "b" gets the A sprite and "a" the B sprite. The
            // crossed pairs, listed out of key order, reveal a reordering that moves keys without
            // their sprites. The file name carries the variant, while the layout below asks for
            // BG_TUSpriteLookup.prefab without it.
            Write(
                lib + "/Package" + v + "/BG" + v + "_TUSpriteLookup.prefab",
                R"({"name": "BG_TUSpriteLookup", "components": [{"type": "Tarsil.UGUI.AssetManagement.SpriteAtlasLookup",
                      "fields": {"m_SpriteLookup": {"m_Keys": ["Ball", "Star", "b", "a"], "m_Values": ["Ball)" +
                    v + R"(.png", "Star)" + v + R"(.png", "Letters/A)" + v + R"(.png", "Letters/B)" + v +
                    R"(.png"]}}}]})");
        }
        Write(lib + "/PackageCommon/Screen_TProc.prefab", R"({"name": "Screen_TProc", "components": [
              {"type": "Engine.UI.CanvasScaler"},
              {"type": "Tarsil.UGUI.AssetManagement.CanvasScalerPlatformSwapper", "fields": {"OriginalPixelsPerUnit": 100}}],
            "children": [{"name": "Star", "components": [{"type": "Engine.UI.Image"},
              {"type": "Tarsil.UGUI.AssetManagement.ImageAssetPlatformSwapper",
               "fields": {"SpriteName": "Star", "SpriteAtlasLookupName": "BG_TUSpriteLookup.prefab"}}]}]})");
        // Names a sprite lookup that this library does not contain, to exercise the failing case.
        Write(lib + "/PackageCommon/Broken_TProc.prefab", R"({"name": "Broken_TProc", "components": [
              {"type": "Engine.UI.Image"}, {"type": "Tarsil.UGUI.AssetManagement.ImageAssetPlatformSwapper",
               "fields": {"SpriteName": "Star", "SpriteAtlasLookupName": "Nowhere_TUSpriteLookup.prefab"}}]})");
    }

    static void Write(const std::string& path, const std::string& text) {
        Engine::Testing::WriteFile(path, BytesOf(text));
    }
    // The packed bundle on disk: ID "X" at version 3 ends in "X_ANDROID_3.bundle". The version
    // must be the one in library.json.
    std::string BundleFile(const std::string& lookupID, int version) const {
        return dir.str() + "/out/bundles/ANDROID/" + lookupID + "_ANDROID_" + std::to_string(version) +
               ".bundle";
    }
    // The same bundle as a path on the server, for matching or steering its requests.
    std::string BundlePath(const std::string& lookupID, int version) const {
        return "/bundles/ANDROID/" + lookupID + "_ANDROID_" + std::to_string(version) + ".bundle";
    }

    // The asset manager in a size variant, with the built-in records and the server's bundles.
    std::shared_ptr<AssetManager> Manager(float multiplier = 2.0f) {
        auto manager = AssetManager::Instance();
        auto mode = Make<AssetModeVO>();
        mode->AssetMultiplier = multiplier;
        // The threshold lies between the two multipliers in use: 2.0 selects the 2X order and 1.0
        // the 1X order.
        mode->PackageFallbackOrder = multiplier > 1.5f ? AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_2X
                                                       : AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X;
        manager->InitAssetMode(mode);
        // Joined without a slash, so BaseURL() has to end with one.
        manager->SetDefaultLibraryAssetBundlesURL(server.BaseURL() + "bundles/ANDROID/");
        return manager;
    }

    // Frames of no engine time until the predicate holds, waiting for sockets and disk jobs.
    void Wait(const std::function<bool()>& predicate, double wallSeconds = 10) {
        // Measured in wall time, because the frames below advance no engine time. For the same
        // reason a package's two-second expirations do not run out while a test waits.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        // Tested before the first frame, so a condition that already holds costs no frame.
        while (!predicate()) {
            if (std::chrono::steady_clock::now() >= limit) {
                // Records a failure but does not end the test; the caller carries on with the
                // condition unmet, and Download and Load then return false.
                ADD_FAILURE() << "condition not met within " << wallSeconds << " s";
                return;
            }
            Engine::WebRequest::WaitForNetwork(0.002);
            Engine::Runtime::Step(0);
        }
    }
    // Until no disk job runs and the cache has nothing queued.
    void SettleDisk() {
        // May be null, in which case only the thread pool has to be idle.
        auto cache = AssetManager::Instance()->CacheManager();
        Wait([&] {
            return Engine::ThreadPool::PendingCount() == 0 && (!cache || cache->PendingRequestCount() == 0);
        });
        // Empty queues do not mean that follow-up work has run; calls put off to the next frame
        // get their turn here.
        Frames(2, 0);
    }

    // The library handle's download, run to its end; false on an error.
    bool Download(const std::shared_ptr<LibraryHandle>& handle) {
        bool done = false, failed = false;
        // Listeners are added before the call, so an event raised during it is not missed.
        auto a = handle->OnDownloadToDiskComplete.Add([&] { done = true; });
        auto b = handle->OnError.Add([&] { failed = true; });
        handle->DownloadToDisk();
        Wait([&] { return done || failed; });
        // The listeners hold references to this function's locals, so they must be gone before it
        // returns, after a timeout as well.
        handle->OnDownloadToDiskComplete.Remove(a);
        handle->OnError.Remove(b);
        return done && !failed;
    }
    bool Load(const std::shared_ptr<LibraryHandle>& handle,
              GlobalAssetLookupMergeRuleEnum rule = GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING) {
        // Same scheme as Download: the flags start false, the first event to set one ends the
        // wait, and an error outweighs a completion.
        bool done = false, failed = false;
        auto a = handle->OnLoadIntoMemoryComplete.Add([&] { done = true; });
        auto b = handle->OnError.Add([&] { failed = true; });
        handle->LoadIntoMemory(rule);
        Wait([&] { return done || failed; });
        handle->OnLoadIntoMemoryComplete.Remove(a);
        handle->OnError.Remove(b);
        return done && !failed;
    }

    std::shared_ptr<PackageHandle> Package(const std::string& lookupID) {
        return AssetManager::Instance()->FindPackageHandle(lookupID);
    }

    // Declared before the server, so it is destroyed after it and the folder outlives the server
    // that reads from it.
    Engine::Testing::TempDir dir;
    Vexlo::DevServer::GameServer server;
};

}  // namespace AssetLibraryTesting
