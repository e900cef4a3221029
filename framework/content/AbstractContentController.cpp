/*
 * Takes a screen from request to finished layout. InternalLoadContent queues the library download
 * and load plus the screen's own steps in one sequence, whose completion leads to the asynchronous
 * creation of the layout and then to OnLoadContentSuccess. A library error or a layout without a
 * content object sets m_IsLoadFailed and raises OnRequestClear instead. The group mode listens to
 * these events and calls the play-in and play-out entry points in return.
 */
#include "framework/content/AbstractContentController.h"

#include <stdexcept>

#include "assets/management/AssetManager.h"
#include "assets/management/DownloadLibraryHandleToDiskCommand.h"
#include "assets/management/LibraryHandle.h"
#include "assets/management/LoadLibraryHandleIntoMemoryCommand.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/AbstractContent.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::Content {

using AssetManagement::AssetManager;
using AssetManagement::LibraryHandle;

AbstractContentController::AbstractContentController(std::string contentGroupID, std::string contentPrefabID,
                                                     std::vector<std::string> contentRequiredLibraries)
    : m_ContentGroupID(std::move(contentGroupID)),
      m_ContentPrefabID(std::move(contentPrefabID)),
      m_ContentRequiredLibraries(std::move(contentRequiredLibraries)) {}

std::string AbstractContentController::ToString() const {
    return Engine::Detail::TypeNameOf(typeid(*this));
}

std::string AbstractContentController::ClassName() const {
    const std::string full = Engine::Detail::TypeNameOf(typeid(*this));
    // The last separator counts: in "Game::ShopController" it is found at 4, so the name starts at
    // 6 and "ShopController" is returned.
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void AbstractContentController::InternalLoadContent() {
    m_ContentRequiredAssetsCommand = Make<Command::SequentialCommand>();
    m_LibraryHandle = LibraryHandle::Create(ToString(), m_ContentRequiredLibraries);
    m_DownloadProgressToken = m_LibraryHandle->OnDownloadToDiskProgress.Add(this, [this] {
        // DisposeSelf empties m_LibraryHandle, so the member is tested on each progress event
        // before it is read.
        if (m_LibraryHandle) m_LibraryDownloadToDiskProgress = m_LibraryHandle->ProgressDownloadToDisk();
    });
    m_LoadProgressToken = m_LibraryHandle->OnLoadIntoMemoryProgress.Add(this, [this] {
        if (m_LibraryHandle) m_LibraryLoadIntoMemoryProgress = m_LibraryHandle->ProgressLoadIntoMemory();
    });

    auto download = Make<AssetManagement::DownloadLibraryHandleToDiskCommand>(m_LibraryHandle);
    download->OnComplete().Add(this, [this] { m_LibraryDownloadToDiskProgress = 1; });
    download->OnError.Add(this, &AbstractContentController::HandleLibraryError);
    auto load = Make<AssetManagement::LoadLibraryHandleIntoMemoryCommand>(m_LibraryHandle);
    load->OnComplete().Add(this, [this] { m_LibraryLoadIntoMemoryProgress = 1; });
    load->OnError.Add(this, &AbstractContentController::HandleLibraryError);
    m_ContentRequiredAssetsCommand->AppendCommand(download);
    m_ContentRequiredAssetsCommand->AppendCommand(load);

    PreloadContentHook(m_ContentRequiredAssetsCommand, m_LibraryHandle);

    // The hook may have closed the screen, which ends the preparation.
    if (!m_ContentRequiredAssetsCommand) return;
    // Added after the hook has appended its steps but before Execute, so that a sequence which
    // finishes at once still reaches the handler.
    m_ContentRequiredAssetsCommand->OnComplete().Add(this,
                                                     &AbstractContentController::HandlePreparationComplete);
    m_ContentRequiredAssetsCommand->Execute();
}

// Can run more than once for one controller: when preparation completes or fails, and again in
// DisposeSelf. It needs m_LibraryHandle, so it must come before that pointer is moved out.
void AbstractContentController::UnhookLibraryProgress() {
    if (!m_LibraryHandle) return;
    m_LibraryHandle->OnDownloadToDiskProgress.Remove(m_DownloadProgressToken);
    m_LibraryHandle->OnLoadIntoMemoryProgress.Remove(m_LoadProgressToken);
    m_DownloadProgressToken = m_LoadProgressToken = 0;
}

void AbstractContentController::HandlePreparationComplete() {
    UnhookLibraryProgress();
    if (auto sequence = std::move(m_ContentRequiredAssetsCommand)) sequence->Dispose();

    // The id is tested only here, after the libraries are ready, so an empty one passes the
    // constructor and throws at the end of preparation.
    if (m_ContentPrefabID.empty()) {
        throw std::invalid_argument(
            "[Content] - ContentPrefabID is null or empty. Did you set the ContentPrefabID on your "
            "ContentController?");
    }
    // Not bound: a layout that arrives after the controller was disposed must still be destroyed.
    std::weak_ptr<AbstractContentController> weak = SharedAs<AbstractContentController>();
    AssetManager::Instance()->CreateUnmanagedComponentAsync<AbstractContent>(
        m_ContentPrefabID,
        [weak](std::shared_ptr<AbstractContent> content) {
            auto self = weak.lock();
            if (!self || self->IsControllerDisposed() || self->IsDisposed()) {
                if (Engine::IsAlive(content)) content->Dispose();
                return;
            }
            self->HandleContentCreated(content);
        },
        Engine::Bound(this, [this](float progress) { m_ContentPrefabLoadProgress = progress; }));
}

void AbstractContentController::HandleContentCreated(const std::shared_ptr<AbstractContent>& content) {
    if (!Engine::IsAlive(content)) {
        const std::string reason =
            "[Content] - " + ToString() + " found no content object in its layout " + m_ContentPrefabID;
        Engine::Log::Error(reason);
        // Must be set before ClearSelf: while a screen loads, SingleGroupMode ignores a clear
        // request unless IsLoadFailed is already true.
        m_IsLoadFailed = true;
        // The screen will not come: the library error path shows the failure instead of leaving
        // the app waiting for it.
        if (auto handle = m_LibraryHandle) handle->ReportLayoutError(reason);
        ClearSelf();
        return;
    }
    m_ContentPrefabLoadProgress = 1;
    m_Content = content;
    // The content knows its controller before the event goes out, so destroying the layout from
    // then on disposes the controller too.
    content->InternalSetController(SharedAs<AbstractContentController>());
    DispatchLoadContentSuccess();
}

void AbstractContentController::HandleLibraryError() {
    // The asset manager's relay has reported the error; the screen closes instead of waiting for
    // a layout that will not come.
    m_IsLoadFailed = true;
    UnhookLibraryProgress();
    // Let go before ClearSelf, because with the default PlayOut the clear request plays the screen
    // out and disposes this controller before ClearSelf returns.
    if (auto sequence = std::move(m_ContentRequiredAssetsCommand)) sequence->Dispose();
    ClearSelf();
}

void AbstractContentController::ClearSelf() {
    // The flag outlasts the event. A request made while the layout still loads is not acted on at
    // once; SingleGroupMode::PlayInActive reads the flag later and disposes the screen without
    // playing it in.
    m_IsClearRequested = true;
    Dispatch(OnRequestClear, this);
}

void AbstractContentController::PlayInComplete() {
    m_IsInTransition = false;
    Dispatch(OnPlayInComplete, this);
}

// Leaves m_IsInTransition true, as the screen is on its way to disposal and its controls should
// not count as settled again.
void AbstractContentController::PlayOutComplete() {
    Dispatch(OnPlayOutComplete, this);
}

void AbstractContentController::DispatchLoadContentSuccess() {
    Dispatch(OnLoadContentSuccess, this);
}

// Does the same as the base PlayInComplete but is not virtual, so it raises the event without
// running a subclass's override.
void AbstractContentController::DispatchPlayInComplete() {
    m_IsInTransition = false;
    Dispatch(OnPlayInComplete, this);
}

void AbstractContentController::DispatchPlayOutComplete() {
    Dispatch(OnPlayOutComplete, this);
}

void AbstractContentController::DisposeSelf() {
    OnLoadContentSuccess.Clear();
    OnPlayInComplete.Clear();
    OnPlayOutComplete.Clear();
    OnRequestClear.Clear();
    // Goes out while the content and the library handle are still held and IsControllerDisposed is
    // still false.
    Dispatch(OnControllerDisposed, this);
    OnControllerDisposed.Clear();

    UnhookLibraryProgress();
    if (auto handle = std::move(m_LibraryHandle)) handle->Dispose();
    if (auto sequence = std::move(m_ContentRequiredAssetsCommand)) sequence->Dispose();
    // Set before the content is disposed: AbstractContent::DisposeSelf reads this flag and then
    // leaves the controller alone. The content's own flag, tested below, stops the loop in the
    // other direction.
    m_IsControllerDisposed = true;
    if (auto content = std::move(m_Content)) {
        if (!content->IsContentDisposed() && !content->IsDisposed()) content->Dispose();
    }
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Content
