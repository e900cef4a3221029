/*
 * Shows one screen at a time, with at most one request waiting behind it. Show stores the request
 * as pending; an empty group loads it a frame later, while an occupied one plays its screen out
 * first, and HandlePlayOutComplete then disposes that screen and loads the pending one. From there
 * the controller's events drive the steps: load success places the layout and starts play-in, and
 * a clear request becomes a Show with null.
 */
#include "framework/content/SingleGroupMode.h"

#include <typeinfo>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "framework/content/AbstractContent.h"
#include "framework/content/AbstractContentController.h"
#include "framework/content/ContentGroup.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Content {

void SingleGroupMode::Show(const std::shared_ptr<AbstractContentController>& controller, bool forceShow) {
    if (controller == m_ActiveController) return;
    if (controller && m_ActiveController && !forceShow) {
        const AbstractContentController& requested = *controller;
        const AbstractContentController& active = *m_ActiveController;
        // Dereferencing first makes typeid compare the classes of the objects themselves, so a
        // second controller of the active screen's class is turned away unless forceShow is set.
        if (typeid(requested) == typeid(active)) {
            // The caller gave the screen up and it will never show: ending it lets whoever waits on
            // it (a show command) go on instead of waiting for ever.
            if (controller != m_PendingController && !controller->IsDisposed()) controller->Dispose();
            return;
        }
    }

    // With A playing out and B waiting, Show(C) disposes B and keeps C, while asking for B again
    // leaves it waiting.
    if (m_PendingController != controller) DropPendingController();
    m_PendingController = controller;

    if (!m_ActiveController) {
        // The delayed call loads whatever is pending when its frame comes. After Show(A) and
        // Show(B) in one frame, the first call loads B and the second finds nothing pending.
        if (m_UpdateHandle)
            m_UpdateHandle->CallLaterFrames(1, Engine::Bound(this, [this] { LoadContent(); }));
        return;
    }
    // The play-out already under way picks up the new pending controller when it ends.
    if (m_IsActiveDisposing) return;

    m_IsActiveDisposing = true;
    // The default PlayOut completes at once and empties m_ActiveController before InternalPlayOut
    // returns; this copy keeps the controller alive until then.
    auto active = m_ActiveController;
    active->OnRequestClear.Remove(this, &SingleGroupMode::HandleRequestClear);
    active->OnRequestClear.Remove(this, &SingleGroupMode::HandleRequestClearWhileLoading);
    // Removed before it is added, so the handler is registered once whether or not PlayInActive
    // had added it.
    active->OnPlayOutComplete.Remove(this, &SingleGroupMode::HandlePlayOutComplete);
    active->OnPlayOutComplete.Add(this, &SingleGroupMode::HandlePlayOutComplete);
    active->InternalPlayOut();
}

// A replaced request never showed, so it goes without play-out: raising that would tell its
// listeners (a dialog's closed callbacks) that a screen closed which never opened.
void SingleGroupMode::DropPendingController() {
    if (auto pending = std::move(m_PendingController)) {
        if (!pending->IsDisposed()) pending->Dispose();
    }
}

void SingleGroupMode::LoadContent() {
    if (!m_PendingController) return;
    m_ActiveController = std::move(m_PendingController);
    auto active = m_ActiveController;
    active->OnLoadContentSuccess.Add(this, &SingleGroupMode::HandleLoadContentSuccess);
    // A library that fails closes the screen while it loads; nothing else may close it before its
    // layout arrives.
    active->OnRequestClear.Add(this, &SingleGroupMode::HandleRequestClearWhileLoading);
    active->InternalLoadContent();
}

void SingleGroupMode::HandleRequestClearWhileLoading() {
    auto active = m_ActiveController;
    if (!active || !active->IsLoadFailed()) return;
    active->OnRequestClear.Remove(this, &SingleGroupMode::HandleRequestClearWhileLoading);
    active->OnLoadContentSuccess.Remove(this, &SingleGroupMode::HandleLoadContentSuccess);
    Show(nullptr, false);
}

void SingleGroupMode::HandleLoadContentSuccess() {
    auto active = m_ActiveController;
    if (!active) return;
    active->OnLoadContentSuccess.Remove(this, &SingleGroupMode::HandleLoadContentSuccess);
    active->OnRequestClear.Remove(this, &SingleGroupMode::HandleRequestClearWhileLoading);

    auto group = m_Group.lock();
    if (auto content = active->GetContent<AbstractContent>(); content && group) {
        auto t = content->transform();
        t->SetParent(group->transform(), true);
        // With no offset of its own, the layout takes its depth from the group.
        t->SetLocalPosition(Engine::Vector3::zero());
        t->SetLocalRotation(Engine::Quaternion::identity());
        t->SetLocalScale(Engine::Vector3::one());
    }
    active->InitAfterPrefabLoadComplete();
    // A request during InitAfterPrefabLoadComplete may already have replaced the screen.
    if (m_ActiveController == active && !m_IsActiveDisposing) PlayInActive();
}

void SingleGroupMode::PlayInActive() {
    auto active = m_ActiveController;
    // The screen asked to close while it was loading, so it goes without play-in or play-out and
    // any pending controller takes its place.
    if (active->IsClearRequested()) {
        DisposeActiveController();
        LoadContent();
        return;
    }
    active->OnPlayInComplete.Add(this, &SingleGroupMode::HandlePlayInComplete);
    active->OnPlayOutComplete.Remove(this, &SingleGroupMode::HandlePlayOutComplete);
    active->OnPlayOutComplete.Add(this, &SingleGroupMode::HandlePlayOutComplete);
    active->OnRequestClear.Add(this, &SingleGroupMode::HandleRequestClear);
    active->InternalPlayIn();
}

void SingleGroupMode::HandlePlayInComplete() {
    auto active = m_ActiveController;
    if (!active) return;
    // Removed first, so a second completion cannot run InitAfterPlayInComplete again.
    active->OnPlayInComplete.Remove(this, &SingleGroupMode::HandlePlayInComplete);
    active->InternalInit();
}

void SingleGroupMode::HandleRequestClear() {
    auto active = m_ActiveController;
    if (!active) return;
    // A screen may ask to close while still playing in; without this, a late completion would
    // initialise a screen that is already leaving.
    active->OnPlayInComplete.Remove(this, &SingleGroupMode::HandlePlayInComplete);
    active->OnRequestClear.Remove(this, &SingleGroupMode::HandleRequestClear);
    Show(nullptr, false);
}

void SingleGroupMode::HandlePlayOutComplete() {
    DisposeActiveController();
    LoadContent();
}

void SingleGroupMode::DisposeActiveController() {
    m_IsActiveDisposing = false;
    // Emptied before Dispose, with the flag already reset, so that a listener called during the
    // disposal sees a group without an active screen and can request a new one.
    auto active = std::move(m_ActiveController);
    if (!active) return;
    active->OnPlayInComplete.Remove(this, &SingleGroupMode::HandlePlayInComplete);
    active->OnPlayOutComplete.Remove(this, &SingleGroupMode::HandlePlayOutComplete);
    active->OnRequestClear.Remove(this, &SingleGroupMode::HandleRequestClear);
    active->OnRequestClear.Remove(this, &SingleGroupMode::HandleRequestClearWhileLoading);
    active->OnLoadContentSuccess.Remove(this, &SingleGroupMode::HandleLoadContentSuccess);
    active->Dispose();
}

// Lets go of both controllers without playing them out or disposing them from here.
void SingleGroupMode::DisposeSelf() {
    m_ActiveController.reset();
    m_PendingController.reset();
    BaseGroupMode::DisposeSelf();
}

}  // namespace Tarsil::Content
