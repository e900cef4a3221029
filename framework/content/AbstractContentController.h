#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::AssetManagement {
class LibraryHandle;
}

namespace Tarsil::Content {

class AbstractContent;

// The logic half of a screen. It loads the libraries its layout needs, lets the screen add its own
// preparation steps, has the asset manager make the layout and then goes through play-in, shown,
// play-out and disposal as its content group drives it. It owns its content object; whichever of
// the two is disposed first disposes the other.
class AbstractContentController : public Core::TAbstractDisposable {
public:
    AbstractContentController(std::string contentGroupID, std::string contentPrefabID,
                              std::vector<std::string> contentRequiredLibraries);

    Engine::Event<> OnLoadContentSuccess;
    Engine::Event<> OnPlayInComplete;
    Engine::Event<> OnPlayOutComplete;
    Engine::Event<> OnRequestClear;
    // Raised once, as the controller is disposed, after the four events above were cleared: lets
    // whoever waits on a screen (a show command) end when the screen goes without being shown.
    Engine::Event<> OnControllerDisposed;

    const std::string& ContentGroupID() const { return m_ContentGroupID; }
    const std::string& ContentPrefabID() const { return m_ContentPrefabID; }
    const std::vector<std::string>& ContentRequiredLibraries() const { return m_ContentRequiredLibraries; }
    bool IsClearRequested() const { return m_IsClearRequested; }
    bool IsControllerDisposed() const { return m_IsControllerDisposed; }
    // True once a library of the layout failed to download or load: the layout will never come.
    bool IsLoadFailed() const { return m_IsLoadFailed; }

    // The full class name, and the class name alone.
    virtual std::string ToString() const;
    std::string ClassName() const;

    template <typename T>
    std::shared_ptr<T> GetContent() const {
        return std::dynamic_pointer_cast<T>(m_Content);
    }

    // Starts loading; called by the group when the screen becomes active.
    void InternalLoadContent();
    void InternalPlayIn() {
        m_IsInTransition = true;
        PlayIn();
    }
    void InternalInit() { InitAfterPlayInComplete(); }
    void InternalPlayOut() {
        m_IsInTransition = true;
        PlayOut();
    }
    // True from the start of play-in until it completes, and again from the start of play-out: the
    // screen's controls are still moving into place or away.
    bool IsInTransition() const { return m_IsInTransition; }

    // Asks to be closed: the group plays the screen out and disposes it.
    void ClearSelf();
    void Close() { ClearSelf(); }

    // Runs once the content object exists and sits in its group, before play-in.
    virtual void InitAfterPrefabLoadComplete() {}

    void DispatchLoadContentSuccess();
    void DispatchPlayInComplete();
    void DispatchPlayOutComplete();

protected:
    void DisposeSelf() override;

    // Appends further preparation (after the two library steps, before the layout is made).
    virtual void PreloadContentHook(const std::shared_ptr<Command::SequentialCommand>& preloadContentCommand,
                                    const std::shared_ptr<AssetManagement::LibraryHandle>& libraryHandle) {}
    virtual void PlayIn() { PlayInComplete(); }
    virtual void PlayInComplete();
    virtual void InitAfterPlayInComplete() {}
    virtual void PlayOut() { PlayOutComplete(); }
    virtual void PlayOutComplete();

    std::string m_ContentGroupID;
    std::string m_ContentPrefabID;
    std::vector<std::string> m_ContentRequiredLibraries;
    std::shared_ptr<Command::SequentialCommand> m_ContentRequiredAssetsCommand;
    std::shared_ptr<AssetManagement::LibraryHandle> m_LibraryHandle;
    std::shared_ptr<AbstractContent> m_Content;
    float m_LibraryDownloadToDiskProgress = 0;
    float m_LibraryLoadIntoMemoryProgress = 0;
    float m_ContentPrefabLoadProgress = 0;

private:
    void HandlePreparationComplete();
    void HandleLibraryError();
    void HandleContentCreated(const std::shared_ptr<AbstractContent>& content);
    void UnhookLibraryProgress();

    bool m_IsClearRequested = false;
    bool m_IsControllerDisposed = false;
    bool m_IsLoadFailed = false;
    bool m_IsInTransition = false;
    Engine::ListenerToken m_DownloadProgressToken = 0;
    Engine::ListenerToken m_LoadProgressToken = 0;
};

}  // namespace Tarsil::Content
