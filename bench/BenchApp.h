#pragma once

// What the screen benchmarks share: the local game server they run against, a frame pump that
// waits for the network, the libraries they load, and the app context set up on that server.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "assets/management/GlobalAssetLookupMergeRuleEnum.h"
#include "assets/management/LibraryHandle.h"
#include "devserver/GameServer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "framework/content/ContentManager.h"
#include "framework/locale/LocaleManager.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/context/AppContent.h"

namespace BenchApp {

// One local game server for the program, on a free port.
inline Vexlo::DevServer::GameServer& Server() {
    static Vexlo::DevServer::GameServer server;
    static bool started = server.Start(0);
    (void)started;
    return server;
}

// Frames of `step` until done, waiting for the network between them; false after `wallSeconds`.
template <typename P>
bool Pump(P done, double wallSeconds, double step = 1.0 / 60.0) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        Engine::WebRequest::WaitForNetwork(0.001);
        Engine::Runtime::Step(step);
    }
    return true;
}

// Downloads the libraries from the server and loads them into memory, under one handle.
inline bool LoadLibrary(std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& handle,
                        const std::string& name, const std::vector<std::string>& libraries) {
    handle = Tarsil::AssetManagement::LibraryHandle::Create(name, libraries);
    auto downloaded = std::make_shared<bool>(false);
    handle->OnDownloadToDiskComplete.Add([downloaded] { *downloaded = true; });
    handle->DownloadToDisk();
    if (!Pump([downloaded] { return *downloaded; }, 20.0)) return false;
    auto loaded = std::make_shared<bool>(false);
    handle->OnLoadIntoMemoryComplete.Add([loaded] { *loaded = true; });
    handle->LoadIntoMemory(Tarsil::AssetManagement::GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    return Pump([loaded] { return *loaded; }, 20.0);
}

// A fresh engine and app context on the server: a 1920 x 1080 screen, the data folder, the built-in
// resources beside the program, the 1x asset mode, the default copy, the app's content groups and
// the built-in prefab library in memory (held by `persistent`).
inline bool PrepareApp(const std::filesystem::path& dataDir,
                       std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& persistent) {
    Engine::Runtime::Reset();
    Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
    Engine::Screen::SetResolution(1920, 1080);
    std::filesystem::create_directories(dataDir);
    auto& server = Server();
    Engine::FileSystem::SetPersistentDataPath(dataDir.string());
    const auto binary = std::filesystem::canonical("/proc/self/exe").parent_path();
    Engine::Resources::SetRootPath((binary / "Resources").string());
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    auto mode = Make<Tarsil::AssetManagement::AssetModeVO>();
    mode->AssetMultiplier = 1.0f;
    mode->PackageFallbackOrder = Tarsil::AssetManagement::AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X;
    assets->InitAssetMode(mode);
    assets->SetDefaultLibraryAssetBundlesURL(server.BaseURL() + "bundles/ANDROID/");
    auto app = Vexlo::Lotto::AppContent::Instance();
    app->Environment = server.BaseURL();
    app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
    Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
    app->Init();
    app->ContentManager = Make<Tarsil::Content::ContentManager>();
    Vexlo::Lotto::ContentGroupTable::CreateContentGroups(*app->ContentManager, nullptr);
    return LoadLibrary(persistent, "Bench", {"LibraryProcessedPrefabs"});
}

// A signed-in player with an id.
inline void SignIn() {
    auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
    user->SetGMT("G-1");
    Vexlo::Lotto::AppContent::Instance()->SetUserData(user);
}

}  // namespace BenchApp
