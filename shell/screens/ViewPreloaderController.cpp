/*
 * Drives the loading screen from the arrival of its prefab to the end of the boot. Once the prefab
 * is in, the headings are blanked, the percentage starts at 1 and the first and last balls swing
 * in turn. After the play-in, the statistics are stored, the local-file key is checked, and a
 * chain of commands is built and executed. Four of those commands report progress through bound
 * callbacks; each stores its fraction in its own member and has the weighted total redrawn.
 * Completion handlers let go of finished commands, and DisposeSelf disposes a chain that is still
 * held.
 */
#include "shell/screens/ViewPreloaderController.h"

#include <cmath>
#include <cstdio>

#include "accounts/facebook/InitFacebookCommand.h"
#include "accounts/signin/EnterIntoAppCommand.h"
#include "assets/management/LoadSceneCommand.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/audio/MusicPlayer.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/RunMonitor.h"
#include "framework/data/SerializationHelper.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/Culture.h"
#include "platform/device/DeviceInfo.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/UIConstants.h"
#include "server/data/WebviewAppStatsVO.h"
#include "server/tracking/TrackingManager.h"
#include "shell/app/CheckBuildNumbersCommand.h"
#include "shell/app/CheckForPromoKeysCommand.h"
#include "shell/app/DownloadInitialBundlesCommand.h"
#include "shell/app/HandleAppsFlyerENCSSOCommand.h"
#include "shell/app/HandleLaunchURLLoginCommand.h"
#include "shell/app/InitCopyCommand.h"
#include "shell/app/InitFirebaseMessagingCommand.h"
#include "shell/app/InitPushNotificationsCommand.h"
#include "shell/app/InitTRUSTeCommand.h"
#include "shell/app/InitTrackingManagerCommand.h"
#include "shell/app/LoadLocalUserDataCommand.h"
#include "shell/app/LoadServerDataCommand.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/WipeCachedBundlesCommand.h"
#include "shell/context/AppContent.h"
#include "shell/screens/PreloaderBallElement.h"
#include "shell/screens/ViewPreloaderContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;
using Tarsil::Command::ExecuteActionCommand;
using Tarsil::Command::ICommand;

ViewPreloaderController::ViewPreloaderController()
    : BaseLottoUGUIController(
          Data::UIConstants::LAYER_UGUI_VIEW, PREFAB_ID,
          {"LibraryAudioCommon", "LibraryIntialPreloaderAssets", "LibraryGenericLoaderAssets"}) {
    // The track is requested in the constructor, so the music does not wait for the prefab;
    // without a music player the screen goes on silently.
    auto app = AppContent::Instance();
    if (app->MusicPlayer) app->MusicPlayer->PlayTrack(MENU_MUSIC, 0, Engine::Tweening::Ease::Linear);
}

void ViewPreloaderController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewPreloaderContent>();
    auto app = AppContent::Instance();
    // The copy step of the boot has not run yet, so there may be no locale manager; the copy
    // constant itself then serves as the template. The string is read once and kept, so later
    // percentage updates go on using it after the copy step has finished.
    m_LoadingString = app->LocaleManager ? app->LocaleManager->GetCopy(CopyConstants::CP_20_PRELOADER_LOADING)
                                         : CopyConstants::CP_20_PRELOADER_LOADING;
    // This starting value bypasses the weighted sum; the first progress callback replaces it with
    // the computed total.
    UpdatePercentLoaded(1);
    if (m_Content) {
        for (const auto& lbl : {m_Content->AboveHeaderLbl, m_Content->HeaderLbl, m_Content->BelowHeaderLbl})
            if (lbl) lbl->SetText("");
        m_BallElementCount = static_cast<int32_t>(m_Content->BallElements.size());
    }
    // The count and this index must be set before ShowLoaderEndless reads them. Five balls give a
    // final index of 4; no content gives a count of 0 and an index of -1, and the loop returns
    // before using it.
    m_BallElementFinalIndex = m_BallElementCount - 1;
    ResetBallElements();
    ShowLoaderEndless(0);
}

// Takes a value on the 0 to 100 scale, not a fraction. The run monitor gets it rounded to a whole
// number, 57.5 becoming 58, and is told even when there is no label to write to.
void ViewPreloaderController::UpdatePercentLoaded(float percent) {
    Tarsil::Core::RunMonitor::ReportLoading(static_cast<int>(std::lround(percent)));
    // The table is a reused member and emplace_back appends, so without the clear each update
    // would leave one more cv_percent entry behind.
    m_PercentLoadedTokenLookup.clear();
    m_PercentLoadedTokenLookup.emplace_back("cv_percent",
                                            Tarsil::System::Culture::FormatNumber(percent, "N0"));
    if (m_Content && m_Content->LoadingLbl)
        m_Content->LoadingLbl->SetText(
            Tarsil::Util::StringContextualizer::ParseVars(m_LoadingString, m_PercentLoadedTokenLookup));
}

void ViewPreloaderController::UpdateVisualProgress() {
    // The weights add up to 1, and the bundle download carries most of them. With the other three
    // steps done and the bundles half way, the total is 100 * (0.15 + 0.425) = 57.5.
    const float percent = 100.0f * (0.05f * m_ServerDataProgress + 0.05f * m_FacebookProgress +
                                    0.05f * m_SceneLoadProgress + 0.85f * m_InitialBundlesProgress);
    UpdatePercentLoaded(percent);
    if (!m_Content) return;
    const auto& balls = m_Content->BallElements;
    const auto light = [&balls](size_t i) {
        // The layout may hold fewer balls than there are thresholds, or have empty slots; both are
        // skipped.
        if (i < balls.size() && balls[i]) balls[i]->SetEnabledFinal();
    };
    // The limits lie just under 20, 40, 60 and 80, so a float sum that ends a hair below the round
    // number still counts. At 57.5 the first two tests pass, and balls 0 and 1 are enabled again
    // on each further update.
    if (percent > 19.999f) light(0);
    if (percent > 39.999f) light(1);
    if (percent > 59.999f) light(2);
    if (percent > 79.999f) light(3);
    // Reaching 100 also lights balls past index 3, which have no threshold of their own.
    if (percent >= 100.0f)
        for (size_t i = 0; i < balls.size(); ++i)
            light(i);
}

// Like the three handlers below, this stores the latest fraction rather than adding to it. The
// weights expect a range of 0 to 1, and as each source has its own member, reports may arrive in
// any order.
void ViewPreloaderController::HandleLoadServerDataProgress(float progress) {
    m_ServerDataProgress = progress;
    UpdateVisualProgress();
}

void ViewPreloaderController::HandleInitFacebookProgress(float progress) {
    m_FacebookProgress = progress;
    UpdateVisualProgress();
}

void ViewPreloaderController::HandleSceneLoadProgress(float progress) {
    m_SceneLoadProgress = progress;
    UpdateVisualProgress();
}

void ViewPreloaderController::HandleDownloadInitialBundlesProgress(float progress) {
    m_InitialBundlesProgress = progress;
    UpdateVisualProgress();
}

void ViewPreloaderController::ResetBallElements() {
    if (!m_Content) return;
    for (const auto& ball : m_Content->BallElements)
        if (ball) ball->Reset();
}

std::shared_ptr<Engine::Tweening::Sequence> ViewPreloaderController::AnimateBall(int index, float direction,
                                                                                 float shadowDistance) {
    // Missing content, an index out of range or an empty slot gives an empty sequence instead of
    // null, so ShowLoaderEndless can attach OnComplete without a check.
    if (!m_Content || index < 0 || index >= static_cast<int>(m_Content->BallElements.size()) ||
        !m_Content->BallElements[index])
        return Engine::Tweening::Tweens::NewSequence();
    return m_Content->BallElements[index]->Animate(direction, shadowDistance);
}

void ViewPreloaderController::ShowLoaderEndless(float) {
    // Without balls there is nothing to swing: the loop ends rather than spin on empty sequences.
    if (m_BallElementCount == 0) return;
    // One round swings ball 0 with negative values, then the last ball with positive ones, and
    // then starts over from the completion callback. With a single ball both halves move ball 0.
    AnimateBall(0, -BALL_ROTATION, -SHADOW_DISTANCE)->OnComplete(Engine::Bound(this, [this] {
        AnimateBall(m_BallElementFinalIndex, BALL_ROTATION, SHADOW_DISTANCE)
            ->OnComplete(Engine::Bound(this, [this] { ShowLoaderEndless(0); }));
    }));
}

std::string ViewPreloaderController::BuildAppStatsHex(const std::string& buildNumber) {
    auto stats = Make<Data::WebviewAppStatsVO>();
    stats->Platform = "android";
    stats->AppVersion = buildNumber;
    stats->DeviceModel = Platform::DeviceInfo::DeviceModel();
    stats->OperatingSystem = Platform::DeviceInfo::OperatingSystem();
    const std::string json = stats->Serialization()->SerializeToJSONString();
    std::string hex;
    hex.reserve(json.size() * 2);
    // Two digits and the terminator that snprintf writes.
    char digits[3];
    // The byte must be unsigned. Where char is signed, 0xC3 from a UTF-8 character would widen to
    // a negative int, print as FFFFFFC3 and be cut to FF by the buffer; as it stands it gives C3.
    for (unsigned char byte : json) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        hex += digits;
    }
    return hex;
}

void ViewPreloaderController::InitAfterPlayInComplete() {
    auto app = AppContent::Instance();
    // Stored before the key check, so the statistics are set even when the boot ends on the
    // fatal-error screen.
    app->AppStatsHex = BuildAppStatsHex(app->BuildNumber);

    // Without the local-file key no saved player or record can be read or written: the boot
    // ends on the fatal-error screen at once rather than stopping in its first local-file step.
    if (!App::LocalFileCipher::HasKey()) {
        Engine::Log::Error(App::LocalFileCipher::KeyMissing().what());
        auto vo = Data::GenericErrorDataVO::Create();
        Data::GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_FE_HEADER, true);
        Data::GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_FE_UNABLE_TO_LOAD_USERDATA,
                                                       true);
        app->ShowFatalError(vo, "", "", "LocalFileKeyMissing", true, false);
        // No command has been made at this point, so the command members stay null and no boot
        // step runs; DisposeSelf copes with null members.
        return;
    }

    // This command and the scene load are kept in members because their completion handlers are
    // attached further down, and those handlers reset them.
    m_InitCopyCommand = Make<Command::InitCopyCommand>();
    m_LoadSceneCommand = Make<Tarsil::AssetManagement::LoadSceneCommand>(
        MAIN_SCENE, Engine::Bound(this, [this](float p) { HandleSceneLoadProgress(p); }));

    m_PreloadSequenceCommand = Make<Tarsil::Command::SequentialCommand>();
    auto& boot = *m_PreloadSequenceCommand;
    // The append order is the boot order. If each reporting step runs up to 1, the total passes 5,
    // 10 and 15 before the bundle download fills the remaining 85.
    boot.AppendCommand(Make<Command::LoadServerDataCommand>(
        Engine::Bound(this, [this](float p) { HandleLoadServerDataProgress(p); })));
    boot.AppendCommand(m_InitCopyCommand);
    boot.AppendCommand(CreateInitFirebaseMessagingCommand());
    boot.AppendCommand(CreateInitTrackingManagerCommand());
    boot.AppendCommand(Make<Command::CheckBuildNumbersCommand>());
    boot.AppendCommand(Make<Facebook::InitFacebookCommand>(
        Engine::Bound(this, [this](float p) { HandleInitFacebookProgress(p); })));
    boot.AppendCommand(Make<Command::InitPushNotificationsCommand>());
    boot.AppendCommand(Make<Command::LoadLocalUserDataCommand>());
    boot.AppendCommand(CreateHandleAppsFlyerENCSSOCommand());
    boot.AppendCommand(CreateHandleLaunchURLLoginCommand());
    boot.AppendCommand(Make<Command::CheckForPromoKeysCommand>());
    boot.AppendCommand(m_LoadSceneCommand);
    boot.AppendCommand(Make<Command::WipeCachedBundlesCommand>());
    boot.AppendCommand(Make<Command::DownloadInitialBundlesCommand>(
        Engine::Bound(this, [this](float p) { HandleDownloadInitialBundlesProgress(p); })));
    // The steps from here on have no progress callback, so the percentage stays where the download
    // left it.
    boot.AppendCommand(CreateInitTRUSTeCommand());
    boot.AppendCommand(Make<Login::EnterIntoAppCommand>());
    boot.AppendCommand(CreateInitNavBarCommand());

    // Handlers are attached before Execute because a step that completes at once would otherwise
    // signal with nobody listening, and its member would stay filled.
    m_InitCopyCommand->OnComplete().Add(this, &ViewPreloaderController::HandleOnInitCopyCommandComplete);
    m_LoadSceneCommand->OnComplete().Add(this, &ViewPreloaderController::HandleLoadSceneCommandComplete);
    boot.OnComplete().Add(this, &ViewPreloaderController::HandlePreloadSequenceComplete);
    boot.Execute();
}

// The three headings were blanked when the prefab loaded and stay blank until this runs. Without
// content or a locale manager they remain so.
void ViewPreloaderController::HandleOnInitCopyCommandComplete() {
    m_InitCopyCommand.reset();
    auto app = AppContent::Instance();
    if (!m_Content || !app->LocaleManager) return;
    const auto set = [&app](const std::shared_ptr<Engine::UI::Label>& lbl, const char* key) {
        if (lbl) lbl->SetText(app->LocaleManager->GetCopy(key));
    };
    set(m_Content->AboveHeaderLbl, CopyConstants::CP_20_PRELOADER_ABOVE_HEADER);
    set(m_Content->HeaderLbl, CopyConstants::CP_20_PRELOADER_HEADER);
    set(m_Content->BelowHeaderLbl, CopyConstants::CP_20_PRELOADER_BELOW_HEADER);
}

void ViewPreloaderController::HandleLoadSceneCommandComplete() {
    m_LoadSceneCommand.reset();
    if (auto tracking = AppContent::Instance()->TrackingManager) tracking->TrackEvent("DEBUG_LOADMAINSCENE");
}

void ViewPreloaderController::HandlePreloadSequenceComplete() {
    // Moving the pointer out empties the member before Dispose runs, so a nested call to this
    // method or to DisposeSelf finds nothing left to dispose.
    if (auto sequence = std::move(m_PreloadSequenceCommand); sequence && !sequence->IsDisposed())
        sequence->Dispose();
}

std::shared_ptr<ICommand> ViewPreloaderController::CreateInitFirebaseMessagingCommand() {
    return Make<Command::InitFirebaseMessagingCommand>();
}

std::shared_ptr<ICommand> ViewPreloaderController::CreateInitTrackingManagerCommand() {
    return Make<Command::InitTrackingManagerCommand>();
}

std::shared_ptr<ICommand> ViewPreloaderController::CreateHandleAppsFlyerENCSSOCommand() {
    return Make<Command::HandleAppsFlyerENCSSOCommand>();
}

std::shared_ptr<ICommand> ViewPreloaderController::CreateHandleLaunchURLLoginCommand() {
    return Make<Command::HandleLaunchURLLoginCommand>();
}

std::shared_ptr<ICommand> ViewPreloaderController::CreateInitTRUSTeCommand() {
    return Make<Command::InitTRUSTeCommand>();
}

std::shared_ptr<ICommand> ViewPreloaderController::CreateInitNavBarCommand() {
    // The wrapper lets a plain call take its place in the chain. AppContent is looked up when the
    // step executes, not when the boot is built.
    return Make<ExecuteActionCommand>([] { AppContent::Instance()->InitNavBar(); });
}

void ViewPreloaderController::DisposeSelf() {
    // A screen closed during the boot takes its unfinished chain with it; after a finished boot
    // the member is already null.
    if (auto sequence = std::move(m_PreloadSequenceCommand); sequence && !sequence->IsDisposed())
        sequence->Dispose();
    m_InitCopyCommand.reset();
    m_LoadSceneCommand.reset();
    // With the content gone, the checks in UpdateVisualProgress, ResetBallElements and AnimateBall
    // keep a later call from touching the balls. The base class is torn down last.
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
