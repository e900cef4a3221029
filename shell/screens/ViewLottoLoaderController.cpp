/*
 * Drives the loader from load to close. After load it fills the content, starts the endless swing
 * and, if a progress function was given, polls it through the update handle. The base's play-in
 * and play-out become fades in the content, whose completion events lead back to PlayInComplete
 * and PlayOutComplete. Reaching 100 % clears the loader from inside the poll, and disposal unhooks
 * whatever is still attached.
 */
#include "shell/screens/ViewLottoLoaderController.h"

#include "rewards/util/AspectRatioUtil.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/UpdateHandle.h"
#include "framework/system/Culture.h"
#include "server/data/UIConstants.h"
#include "shell/screens/PreloaderBallElement.h"
#include "shell/screens/ViewLottoLoaderContent.h"
#include "shell/screens/ViewLottoLoaderInitData.h"

namespace Vexlo::Lotto::UI {

// The callback and progress function may be empty, but data must not be null, since loading reads
// it unchecked.
ViewLottoLoaderController::ViewLottoLoaderController(std::shared_ptr<ViewLottoLoaderInitData> data,
                                                     std::function<void()> onShowLoaderCallback,
                                                     ProgressFunction progressUpdateFunction)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_LOADER, PREFAB_ID,
                              {"LibraryGenericLoaderAssets", "LibraryGenericLoaderBGAssets"}),
      m_Data(std::move(data)),
      m_ProgressUpdateFunction(std::move(progressUpdateFunction)),
      m_onShowLoaderCallback(std::move(onShowLoaderCallback)),
      m_UpdateHandle(Tarsil::DelayedExecution::UpdateHandle::Create("Generic Loader")) {}

void ViewLottoLoaderController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewLottoLoaderContent>();
    m_Content->SetData(m_Data->Message);
    // Runs after SetData on purpose: both set the position and logos, and this result has to win.
    m_Content->UpdateMode(*m_Data);
    m_Content->Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    // Both areas are hidden while the balls are reset and the swing is set up.
    m_Content->Visuals->sceneObject()->SetActive(false);
    m_Content->BackgroundContainer->sceneObject()->SetActive(false);

    m_BallElementCount = static_cast<int32_t>(m_Content->BallElements.size());
    // Five balls give index 4; an empty list gives -1, which AnimateBall rejects.
    m_BallElementFinalIndex = m_BallElementCount - 1;
    if (m_onShowLoaderCallback) m_OnShowLoaderCallbacks.push_back(m_onShowLoaderCallback);

    ResetBallElements();
    ShowLoaderEndless();

    if (m_ProgressUpdateFunction) {
        // Removing before adding keeps one subscription, so progress is not handled twice per
        // update.
        m_UpdateHandle->OnUpdate.Remove(this, &ViewLottoLoaderController::HandleProgressUpdate);
        m_UpdateHandle->OnUpdate.Add(this, &ViewLottoLoaderController::HandleProgressUpdate);
    }

    ++m_ShowRequests;
    // The first load raises the counter from 0 to 1 and takes the else branch, which makes both
    // areas active again.
    if (m_ShowRequests > 1) {
        m_UpdateHandle->CallLaterFrames(1, Engine::Bound(this, [this] { HandleOnShowLoaderComplete(); }));
    } else {
        m_Content->Visuals->sceneObject()->SetActive(true);
        m_Content->BackgroundContainer->sceneObject()->SetActive(true);
    }
}

void ViewLottoLoaderController::ResetBallElements() {
    if (!m_Content) return;
    for (const auto& ball : m_Content->BallElements)
        if (ball) ball->Reset();
}

// Always returns a sequence: a missing layout, an index out of range or a null ball gives an empty
// one, so callers can chain OnComplete without a null check.
std::shared_ptr<Engine::Tweening::Sequence> ViewLottoLoaderController::AnimateBall(int index, float direction,
                                                                                   float shadowDistance) {
    if (!m_Content || index < 0 || index >= static_cast<int>(m_Content->BallElements.size()) ||
        !m_Content->BallElements[index])
        return Engine::Tweening::Tweens::NewSequence();
    return m_Content->BallElements[index]->Animate(direction, shadowDistance);
}

// Swings the first ball to -45 degrees, then the last to 45, then starts again from the completion
// callback. At 1 s a swing, one round takes about 2 s. With a single ball both indices are 0 and
// it swings to each side in turn.
void ViewLottoLoaderController::ShowLoaderEndless() {
    AnimateBall(0, -BALL_ROTATION, -SHADOW_DISTANCE)->OnComplete(Engine::Bound(this, [this] {
        AnimateBall(m_BallElementFinalIndex, BALL_ROTATION, SHADOW_DISTANCE)
            ->OnComplete(Engine::Bound(this, [this] { ShowLoaderEndless(); }));
    }));
}

// Needs the layout to be loaded. Listeners are attached before the fade starts, so its completion
// cannot be missed.
void ViewLottoLoaderController::PlayIn() {
    m_Content->OnShowComplete.Add(this, &ViewLottoLoaderController::HandleOnShowLoaderComplete);
    m_Content->OnHideComplete.Add(this, &ViewLottoLoaderController::HandleOnHideLoaderComplete);
    m_Content->ShowLottoLoader();
}

void ViewLottoLoaderController::HandleOnShowLoaderComplete() {
    Engine::Log::Info("LOADER _ SHOW COMPLETE");
    // Callbacks that join the list while these run wait for the next show.
    auto callbacks = std::move(m_OnShowLoaderCallbacks);
    // Puts the list in a known empty state, ready for callbacks added during the loop.
    m_OnShowLoaderCallbacks.clear();
    for (auto& callback : callbacks) {
        auto run = std::move(callback);
        if (run) run();
        // A callback may close the loader; the remaining callbacks and PlayInComplete are then
        // skipped.
        if (IsDisposed()) return;
    }
    PlayInComplete();
}

// Normally ends later, when the content's hide event reaches HandleOnHideLoaderComplete.
void ViewLottoLoaderController::PlayOut() {
    // Closed before its layout arrived: there is nothing to fade.
    if (!m_Content) {
        PlayOutComplete();
        return;
    }
    m_Content->HideLottoLoader();
}

void ViewLottoLoaderController::HandleOnHideLoaderComplete() {
    PlayOutComplete();
}

void ViewLottoLoaderController::HandleProgressUpdate() {
    if (!m_ProgressUpdateFunction || !m_Content) return;
    // The progress function returns a fraction: 0.45 becomes 45 and the label reads the message
    // followed by 45%.
    const float percent = m_ProgressUpdateFunction() * 100.0f;
    m_Content->LoadingLabel->SetText(
        m_Data->Message + " " + Tarsil::System::Culture::FormatNumber(static_cast<double>(percent), "N0") +
        "%");
    const auto& balls = m_Content->BallElements;
    // Each limit sits just under a multiple of 20, so a value rounded slightly below it still
    // counts. At 45 the first two limits are passed and balls 0 and 1 are lit.
    const float thresholds[] = {19.999f, 39.999f, 59.999f, 79.999f};
    // Covers at most four balls; any further ones are lit only at 100.
    for (size_t i = 0; i < 4 && i < balls.size(); ++i)
        if (percent > thresholds[i] && balls[i]) balls[i]->SetEnabledFinal();
    if (percent >= 100.0f) {
        for (const auto& ball : balls)
            if (ball) ball->SetEnabledFinal();
        // Closes once: the display stops counting as the loader leaves.
        m_UpdateHandle->OnUpdate.Remove(this, &ViewLottoLoaderController::HandleProgressUpdate);
        // Comes last, because clearing may release the content that the ball list belongs to.
        ClearSelf();
    }
}

// Copes with a loader closed before load, when there is no content, and with a handle already
// given up.
void ViewLottoLoaderController::Unhook() {
    if (m_Content) {
        m_Content->OnShowComplete.Remove(this, &ViewLottoLoaderController::HandleOnShowLoaderComplete);
        m_Content->OnHideComplete.Remove(this, &ViewLottoLoaderController::HandleOnHideLoaderComplete);
    }
    if (m_UpdateHandle)
        m_UpdateHandle->OnUpdate.Remove(this, &ViewLottoLoaderController::HandleProgressUpdate);
}

// Unhook comes first because it needs both the content and the handle. Clearing the functions then
// releases whatever they captured.
void ViewLottoLoaderController::DisposeSelf() {
    Unhook();
    if (auto handle = std::move(m_UpdateHandle)) handle->Dispose();
    m_Content.reset();
    m_OnShowLoaderCallbacks.clear();
    m_onShowLoaderCallback = nullptr;
    m_ProgressUpdateFunction = nullptr;
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
