#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "path/engine/IPathNode.h"

namespace Tarsil::Command {
class ICommand;
class SequentialCommand;
}  // namespace Tarsil::Command
namespace Tarsil::Locale {
class LocaleManager;
}
namespace Tarsil::Content {
class ContentManager;
}
namespace Vexlo::Common::Tracking {
class TrackingManager;
}
namespace Vexlo::Lotto {
class TextureManager;
}
namespace Vexlo::Lotto::Data {
class CachedImageVO;
}

namespace Vexlo::Lotto::Path {

class IPathController;

// Base of every node that shows something. Loading runs as one command sequence; a start that
// comes before the loading is done waits for it, showing InternalStartBeforeLoadComplete meanwhile,
// so InternalStart runs once either way. A node that reported an error exit reports it again when
// started. The two standard exit flows show the generic error dialog and then end the path.
class PathNodeAbstract : public Tarsil::Core::TAbstractDisposable, public IPathNode {
public:
    static constexpr char UNSET_TRACKING_NAME[] = "Unset_PathNodeAbstract";
    static constexpr char TRACKING_NAME_TOKEN[] = "{TRACKING_NAME}";

    Engine::Event<>& OnNodeComplete() override { return m_OnNodeComplete; }
    Engine::Event<>& OnNodeErrorExit() override { return m_OnNodeErrorExit; }
    Engine::Event<>& OnNodeExit() override { return m_OnNodeExit; }

    void Load() final;
    void Start() final;
    // Closing does not dispose the node.
    void Close() final;

    std::string ToString() const override;

    // The controller that made the node; none once it is gone.
    std::shared_ptr<IPathController> PathController() const { return m_PathController.lock(); }
    const std::string& LeanplumTrackingName() const { return m_LeanplumTrackingName; }
    void SetLeanplumTrackingName(const std::string& name) { m_LeanplumTrackingName = name; }
    const std::shared_ptr<Tarsil::Locale::LocaleManager>& LocaleManager() const { return m_LocaleManager; }
    // The app context's managers, taken when the node is made.
    const std::shared_ptr<Tarsil::Content::ContentManager>& ContentManager() const {
        return m_ContentManager;
    }
    const std::shared_ptr<Lotto::TextureManager>& TextureManager() const { return m_TextureManager; }
    const std::shared_ptr<Common::Tracking::TrackingManager>& TrackingManager() const {
        return m_TrackingManager;
    }

protected:
    explicit PathNodeAbstract(const std::shared_ptr<IPathController>& pathController);

    virtual void InternalStart() = 0;
    virtual void InternalClose() = 0;
    // Appends the node's loading commands; each must complete on failure too.
    virtual void InternalLoad(const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) {}
    // What shows while a start waits for the loading (game nodes show their loader).
    virtual void InternalStartBeforeLoadComplete() {}
    virtual void Log(const std::string& message) const;

    void DispatchOnComplete();
    void DispatchOnErrorExit();
    void DispatchOnExit();
    std::string ReplaceTrackingNameToken(const std::string& eventName) const;
    // A command that asks the controller for the path's next node and completes at once.
    std::shared_ptr<Tarsil::Command::ICommand> GetLoadNextNodeCommand() const;
    // Appends the texture manager's load of the URL to the sequence; an empty URL appends nothing.
    void LoadTexture(const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence,
                     const std::optional<std::string>& url, const std::string& cacheGroup);
    // Lets go of the texture manager's hold on the URL; an empty URL does nothing.
    void ReleaseTexture(const std::optional<std::string>& url);
    void LazyInstantiateImageLookup();
    std::map<std::string, std::shared_ptr<Data::CachedImageVO>>* FetchedImageLookup() {
        return m_FetchedImageLookup ? &*m_FetchedImageLookup : nullptr;
    }
    void ExecuteErrorExitFlow();
    void ExecuteUnrecognizedStatusExitFlow();

    void DisposeSelf() override;

private:
    void HandleLoadingSequenceOnComplete();
    void RunExitFlow();
    void HandleExitFlowComplete();

    Engine::Event<> m_OnNodeComplete;
    Engine::Event<> m_OnNodeErrorExit;
    Engine::Event<> m_OnNodeExit;
    // Weak: the controller holds its nodes.
    std::weak_ptr<IPathController> m_PathController;
    std::string m_LeanplumTrackingName = UNSET_TRACKING_NAME;
    std::shared_ptr<Tarsil::Locale::LocaleManager> m_LocaleManager;
    std::shared_ptr<Tarsil::Content::ContentManager> m_ContentManager;
    std::shared_ptr<Lotto::TextureManager> m_TextureManager;
    std::shared_ptr<Common::Tracking::TrackingManager> m_TrackingManager;
    std::optional<std::map<std::string, std::shared_ptr<Data::CachedImageVO>>> m_FetchedImageLookup;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_LoadingSequence;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_ExitFlow;
    bool m_IsLoadSequenceComplete = false;
    bool m_IsStartPending = false;
    bool m_HadExitError = false;
};

}  // namespace Vexlo::Lotto::Path
