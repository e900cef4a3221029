#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/TAbstractDisposable.h"
#include "path/engine/IPathController.h"
#include "path/engine/IPathNodeProvider.h"
#include "path/engine/PathControllerTrackingEventVO.h"

namespace Vexlo::Lotto::Path {

class ICheckPathCommand;
class ICheckPathServiceProvider;
class ILoadPathCommand;
class ILoadPathServiceProvider;
class IProgressController;
class PathCompletionBonusVO;

// Runs one path: a check whether it may start, then one load per node, each node made through the
// provider table, queued, loaded and started in turn (a node loaded while another runs waits
// behind it). The path ends once, with OnCompletePath when a node completes the whole path and
// OnExitPath in every other case. After that end it raises no further end event, starts no queued
// node and ignores the results of loads; the node still running then is closed when it reports.
// From StartPath until it has ended and closed its last node it keeps itself alive, so the app may
// drop it (a listener of OnExitPath may start the next path at once).
class PathController : public Tarsil::Core::TAbstractDisposable, public IPathController {
public:
    PathController(std::shared_ptr<Data::PathDataVO> pathData,
                   std::shared_ptr<ICheckPathServiceProvider> checkPathProvider,
                   std::shared_ptr<ILoadPathServiceProvider> loadPathProvider,
                   std::shared_ptr<IProgressController> progressController,
                   std::shared_ptr<const PathNodeProviderLookup> pathNodeProviders,
                   Data::PathControllerTrackingEventVO trackingVO);

    Engine::Event<PathControllerEventArgs>& OnExitPath() override { return m_OnExitPath; }
    Engine::Event<PathControllerEventArgs>& OnCompletePath() override { return m_OnCompletePath; }

    void StartPath() override;
    void LoadNextNode() override;
    bool HasRunningNode() const override { return !m_NodeQueue.empty() && m_NodeQueue.front().started; }
    void CompleteNode(IPathNode* node) override;
    void ExitNode(IPathNode* node) override;
    void CompletePath(IPathNode* node) override;
    void UpdateProgress(const std::vector<std::shared_ptr<Data::UnlockProgressVO>>& unlockProgress) override;
    void AddCompletionBonus(const std::shared_ptr<Data::PrizeDataVO>& bonus) override;

    const std::shared_ptr<Data::PathDataVO>& PathData() const { return m_PathData; }
    void SetPathData(const std::shared_ptr<Data::PathDataVO>& pathData) { m_PathData = pathData; }
    bool HasStartPathError() const { return m_HasStartPathError; }
    // The path has raised its end event.
    bool HasEnded() const { return m_HasEnded; }
    // Some node of this path has been started.
    bool HasStartedNode() const { return m_HasStartedNode; }
    // The queued nodes, the current one first.
    size_t QueuedNodeCount() const { return m_NodeQueue.size(); }

protected:
    void DisposeSelf() override;

private:
    void Log(const std::string& message) const;

    void HandleStartPathOnCheckPathComplete(Engine::Object* sender, const Engine::EventArgs&);
    void HandleStartPathOnCheckPathFailure(Engine::Object* sender, const Engine::EventArgs&);
    void HandleLoadPathOnComplete(Engine::Object* sender, const Engine::EventArgs&);
    void HandleLoadPathOnFailure(Engine::Object* sender, const Engine::EventArgs&);
    void HandleOnNodeComplete(Engine::Object* sender, const Engine::EventArgs&);
    void HandleOnNodeErrorExit(Engine::Object* sender, const Engine::EventArgs&);
    void HandleOnNodeExit(Engine::Object* sender, const Engine::EventArgs&);

    void UpdateNodeQueue(const std::string& type, const std::shared_ptr<Data::INodeData>& nodeData);
    void CloseCurrentNode();
    void StartNextNode();
    void ExitPath(ExitReason reason, const std::string& errorImagePath = "");
    void HandlePathExitError();
    void DispatchCompletePath();
    // Marks the end; false when the path had ended already.
    bool EndPath();
    // Lets the controller go once it has ended and holds no node.
    void ReleaseWhenDone();
    void Unsubscribe(IPathNode& node);
    const std::shared_ptr<IPathNodeProvider>& EndPathProvider();

    struct QueuedNode {
        std::shared_ptr<IPathNode> node;
        Engine::Object* object = nullptr;  // the node as the sender of its events
        bool started = false;
    };

    Engine::Event<PathControllerEventArgs> m_OnExitPath;
    Engine::Event<PathControllerEventArgs> m_OnCompletePath;
    std::shared_ptr<Data::PathDataVO> m_PathData;
    bool m_HasStartPathError = false;
    std::shared_ptr<ICheckPathServiceProvider> m_CheckPathServiceProvider;
    std::shared_ptr<ILoadPathServiceProvider> m_LoadPathServiceProvider;
    std::shared_ptr<IProgressController> m_ProgressController;
    std::shared_ptr<const PathNodeProviderLookup> m_NodeProviderLookup;
    std::shared_ptr<IPathNodeProvider> m_NodeProviderEndPath;
    Data::PathControllerTrackingEventVO m_TrackingVO;
    std::deque<QueuedNode> m_NodeQueue;
    std::shared_ptr<PathCompletionBonusVO> m_PathCompletionBonusBonus;
    bool m_IsRunning = false;
    bool m_HasEnded = false;
    bool m_HasStartedNode = false;
};

}  // namespace Vexlo::Lotto::Path
