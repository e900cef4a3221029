#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "assets/management/GlobalAssetLookupMergeRuleEnum.h"
#include "assets/management/LibraryHandle.h"
#include "devserver/GameServer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/RunMonitor.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/context/AppContent.h"
#include "shell/screens/AbstractErrorController.h"
#include "shell/screens/AbstractModalController.h"
#include "shell/screens/AbstractPromptController.h"
#include "shell/screens/GenericErrorContent.h"

namespace ScreenTesting {

using Vexlo::Lotto::AppContent;

// The app's screens against the packed game data of the build: the local game server serves the
// bundles, the built-in resources come from the build folder, the app context has its content
// manager with the app's 24 groups, and the app's own built-in library is in memory.
class ScreenTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        Engine::FileSystem::SetPersistentDataPath(dir.str());
        Engine::Resources::SetRootPath(std::string(VEXLO_BINARY_DIR) + "/Resources");
        auto assets = Tarsil::AssetManagement::AssetManager::Instance();
        auto mode = Make<Tarsil::AssetManagement::AssetModeVO>();
        mode->AssetMultiplier = 1.0f;
        mode->PackageFallbackOrder = Tarsil::AssetManagement::AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X;
        assets->InitAssetMode(mode);
        assets->SetDefaultLibraryAssetBundlesURL(server->BaseURL() + "bundles/ANDROID/");

        auto app = AppContent::Instance();
        app->ContentManager = Make<Tarsil::Content::ContentManager>();
        Vexlo::Lotto::ContentGroupTable::CreateContentGroups(*app->ContentManager, nullptr);

        m_Persistent =
            Tarsil::AssetManagement::LibraryHandle::Create("ScreenTest", {"LibraryProcessedPrefabs"});
        auto loaded = std::make_shared<bool>(false);
        m_Persistent->OnLoadIntoMemoryComplete.Add([loaded] { *loaded = true; });
        m_Persistent->LoadIntoMemory(
            Tarsil::AssetManagement::GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
        RunUntilNetwork([loaded] { return *loaded; });
    }
    void TearDown() override {
        if (m_Persistent && !m_Persistent->IsDisposed()) m_Persistent->Dispose();
        m_Persistent.reset();
        if (m_Sounds && !m_Sounds->IsDisposed()) m_Sounds->Dispose();
        m_Sounds.reset();
        if (AppContent::InstanceExists())
            if (auto audio = std::exchange(AppContent::Instance()->AudioManager, nullptr)) audio->Dispose();
        GameServerFixture::TearDown();
    }

    // The app's audio manager with the sound library the app keeps loaded from its start; the list
    // collects the key of every clip that starts from now on, in order.
    std::shared_ptr<std::vector<std::string>> HearSounds() {
        auto app = AppContent::Instance();
        if (!app->AudioManager) app->AudioManager = Tarsil::Audio::AudioManager::Create();
        if (!m_Sounds) {
            m_Sounds =
                Tarsil::AssetManagement::LibraryHandle::Create("ScreenTest sounds", {"LibraryAudioCommon"});
            auto loaded = std::make_shared<bool>(false);
            m_Sounds->OnLoadIntoMemoryComplete.Add([loaded] { *loaded = true; });
            m_Sounds->LoadIntoMemory(
                Tarsil::AssetManagement::GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
            RunUntilNetwork([loaded] { return *loaded; });
        }
        auto heard = std::make_shared<std::vector<std::string>>();
        Tarsil::Core::RunMonitor::OnSound().Add(
            [heard](Engine::Object*, const Tarsil::Core::RunMonitor::SoundArgs& args) {
                heard->push_back(args.clipKey);
            });
        return heard;
    }

    static std::shared_ptr<Tarsil::Content::ContentManager> Manager() {
        return AppContent::Instance()->ContentManager;
    }
    static std::shared_ptr<Tarsil::Content::AbstractContentController> Active(const std::string& group) {
        return Manager()->GetContentGroup(group)->ActiveController();
    }
    // Frames until the condition holds: while a call is in flight the clock stands and the answer is
    // awaited; otherwise a frame of engine time passes (the loader's slides). It gives up after a
    // minute of the run's clock, or half a minute of wall time spent waiting for answers, so that a
    // slow machine only takes longer.
    static void WaitUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        double engineSeconds = 0;
        while (!done() && engineSeconds < 60 && std::chrono::steady_clock::now() < limit) {
            if (Engine::WebRequest::WaitForNetwork(0.05)) {
                Frames(1, 0);
            } else {
                Frames(1);
                engineSeconds += 1.0 / 60.0;
            }
        }
    }
    // Frames of no engine time until the screen's layout has arrived (or the screen has gone).
    template <typename T>
    void WaitLoaded(const std::shared_ptr<T>& screen) {
        RunUntilNetwork([&] { return screen->IsDisposed() || screen->Content() != nullptr; });
        ASSERT_FALSE(screen->IsDisposed());
    }

    // A finger on the button, through the event system: two frames, the click on the second.
    static void Tap(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button) {
        Engine::Testing::UIDriver::Tap(*button->SceneObject());
    }
    static int ErrorLines() {
        int n = 0;
        for (const auto& line : Engine::Log::Lines())
            n += line.level == Engine::LogLevel::Error;
        return n;
    }

    Engine::Testing::TempDir dir;
    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> m_Persistent;
    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> m_Sounds;
};

// Test screens of the three sliding bases, on the generic dialog's layout, whose panel they slide.
// Each notes its play-in and play-out completions and puts its panel at a laid-out place first.
template <typename Base>
class SlidingScreen : public Base {
public:
    SlidingScreen(std::string group, Engine::Vector2 laidOut)
        : Base(std::move(group), "GenericError_TProc.prefab", {"LibraryGenericErrorAssets"}),
          m_LaidOut(laidOut) {}

    int playInCompletions = 0;
    int playOutCompletions = 0;

    void InitAfterPrefabLoadComplete() override {
        Base::InitAfterPrefabLoadComplete();
        m_Content = this->template GetContent<Vexlo::Lotto::UI::GenericErrorContent>();
        m_Content->Visuals->SetAnchoredPosition(m_LaidOut);
        this->ContentVisuals = m_Content->Visuals;
        m_Panel = m_Content->Visuals;
        Configure();
        this->OnPlayInComplete.Add(this, [this] { ++playInCompletions; });
        this->OnPlayOutComplete.Add(this, [this] { ++playOutCompletions; });
    }
    const std::shared_ptr<Vexlo::Lotto::UI::GenericErrorContent>& Content() const { return m_Content; }
    // Readable after the screen has gone too.
    float PanelY() const { return m_Panel->anchoredPosition().y; }
    float PanelX() const { return m_Panel->anchoredPosition().x; }

protected:
    virtual void Configure() {}
    void DisposeSelf() override {
        m_Content.reset();
        Base::DisposeSelf();
    }

    std::shared_ptr<Vexlo::Lotto::UI::GenericErrorContent> m_Content;
    std::shared_ptr<Engine::UI::RectTransform> m_Panel;
    Engine::Vector2 m_LaidOut;
};

class TestModal : public SlidingScreen<Vexlo::Lotto::UI::AbstractModalController> {
public:
    TestModal(Engine::Vector2 laidOut) : SlidingScreen("UGUI MODAL", laidOut) {}
    // What the modal's own close button does.
    void Dismiss() {
        m_DidDismiss = true;
        ClearSelf();
    }
};

class TestPrompt : public SlidingScreen<Vexlo::Lotto::UI::AbstractPromptController> {
public:
    TestPrompt(Engine::Vector2 laidOut, float height)
        : SlidingScreen("UGUI PROMPT", laidOut), m_Height(height) {}

protected:
    void Configure() override { ScreenHeight = m_Height; }
    float m_Height;
};

class TestError : public SlidingScreen<Vexlo::Lotto::UI::AbstractErrorController> {
public:
    TestError(Engine::Vector2 laidOut) : SlidingScreen("UGUI ERROR", laidOut) {}
};

}  // namespace ScreenTesting
