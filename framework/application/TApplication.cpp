/*
 * Starts the application and passes engine pause, focus and quit notices on as static events.
 * OnCreate sets up the asset mode, then loads the required libraries through a handle; when that
 * load completes, the handler unsubscribes and calls Init, so Init can count on the libraries
 * being in memory. Disposal releases the handle, the asset manager and all event subscriptions.
 */
#include "framework/application/TApplication.h"

#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "assets/management/LibraryHandle.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::Core {

using AssetManagement::AssetManager;
using AssetManagement::AssetModeVO;
using AssetManagement::LibraryHandle;

// Static, so subscribers need no application instance, and the subscriptions are shared by all
// instances.
Engine::Event<> TApplication::OnAppPaused;
Engine::Event<> TApplication::OnAppResumed;
Engine::Event<> TApplication::OnAppGainedFocus;
Engine::Event<> TApplication::OnAppLostFocus;
Engine::Event<> TApplication::OnAppQuitting;

namespace {
void ClearApplicationEvents() {
    TApplication::OnAppPaused.Clear();
    TApplication::OnAppResumed.Clear();
    TApplication::OnAppGainedFocus.Clear();
    TApplication::OnAppLostFocus.Clear();
    TApplication::OnAppQuitting.Clear();
}

// Static events outlive the scene, so an engine reset has to clear them or old handlers would be
// called in the next run.
const Engine::OnEngineReset s_Reset{ClearApplicationEvents};
const bool s_Registered = Engine::ComponentRegistry::Register<TApplication>("Tarsil.Core.TApplication");
}  // namespace

void TApplication::DescribeFields(Engine::FieldTable<TApplication>& fields) {
    fields.Field("KeepAliveSceneObjects", &TApplication::KeepAliveSceneObjects);
}

void TApplication::OnCreate() {
    m_RequiredLibraries = {"LibraryProcessedPrefabs"};
    if (auto own = SceneObject()) own->KeepAcrossSceneLoads();
    // Entries may be empty or refer to objects already destroyed; those are passed over.
    for (const auto& object : KeepAliveSceneObjects)
        if (Engine::IsAlive(object)) object->KeepAcrossSceneLoads();

    Engine::Log::Info("[APP STARTUP] - Internal Init");
    Engine::Log::Info("[APP STARTUP] - Init Asset Manager");
    auto assetMode = Make<AssetModeVO>();
    // The mode must be filled in before InitAssetMode receives it.
    ConfigureAssetMode(*assetMode);
    auto manager = AssetManager::Instance();
    manager->InitAssetMode(assetMode);
    Engine::Log::Info("[APP STARTUP] - Current Asset Mode is " + assetMode->ToString());

    // Comes before the handle is created, because the handle is built from this list.
    ConfigureRequiredLibraries(m_RequiredLibraries);
    auto own = SceneObject();
    m_PersistentLibraryHandle = LibraryHandle::Create(own ? own->name() : std::string(), m_RequiredLibraries);
    // Subscribed before the load starts, so that even a load that completes within the call is
    // noticed.
    m_LoadToken = m_PersistentLibraryHandle->OnLoadIntoMemoryComplete.Add(
        this, &TApplication::HandlePersistentLibrariesLoaded);
    m_PersistentLibraryHandle->LoadIntoMemory(
        AssetManagement::GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
}

void TApplication::HandlePersistentLibrariesLoaded() {
    // Dropping the subscription keeps a later completion of the same handle from running Init
    // again.
    if (m_PersistentLibraryHandle) m_PersistentLibraryHandle->OnLoadIntoMemoryComplete.Remove(m_LoadToken);
    m_LoadToken = 0;
    Init();
}

void TApplication::ConfigureAssetMode(AssetModeVO& assetMode) {
    // Taking the longer side makes the choice independent of orientation: 1334x750 and 750x1334
    // both give 1334, below 1440, and so the 1X set, while a longer side of exactly 1440 gets the
    // 2X set.
    const int32_t longer = Engine::Screen::width() < Engine::Screen::height() ? Engine::Screen::height()
                                                                              : Engine::Screen::width();
    if (longer < 1440) {
        assetMode.AssetMultiplier = AssetModeVO::DEFAULT_ASSET_MULTIPLIER_1X;
        assetMode.PackageFallbackOrder = AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X;
    } else {
        assetMode.AssetMultiplier = AssetModeVO::DEFAULT_ASSET_MULTIPLIER_2X;
        assetMode.PackageFallbackOrder = AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_2X;
    }
}

void TApplication::Init() {
    Engine::Log::Info("[APP STARTUP] - Init");
}

void TApplication::HandleEnginePause(bool isPaused) {
    Dispatch(isPaused ? OnAppPaused : OnAppResumed, this);
}

void TApplication::HandleEngineFocus(bool hasFocus) {
    Dispatch(hasFocus ? OnAppGainedFocus : OnAppLostFocus, this);
}

void TApplication::HandleEngineQuit() {
    Dispatch(OnAppQuitting, this);
}

void TApplication::DisposeSelf() {
    if (m_PersistentLibraryHandle) {
        // The handle goes before the asset manager, while the manager that serves its libraries
        // still exists.
        if (!m_PersistentLibraryHandle->IsDisposed()) m_PersistentLibraryHandle->Dispose();
        m_PersistentLibraryHandle.reset();
    }
    // ExistingInstance may return null, in which case there is no manager to dispose of.
    if (auto manager = AssetManager::ExistingInstance()) manager->Dispose();
    // This removes the handlers of all subscribers, not just those added by this object.
    ClearApplicationEvents();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::Core
