/*
 * Drives a path through callbacks. StartPath runs a check, an active answer leads to LoadNextNode,
 * and the load's status either ends the path or brings a node to UpdateNodeQueue. The started node
 * at the front of the queue is the current one; its reports close it, then start the next or end
 * the path. EndPath is the one gate that every ending passes, and ReleaseWhenDone follows the
 * steps that may end the path or empty the queue, because the hold on the controller goes only
 * when both are true.
 */
#include "path/engine/PathController.h"

#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"
#include "path/engine/IPathNode.h"
#include "path/engine/IProgressController.h"
#include "path/engine/PathCompletionBonusVO.h"
#include "path/engine/PathLog.h"
#include "path/engine/PathNodeExecuteAction.h"
#include "path/load/ICheckPathCommand.h"
#include "path/load/ILoadPathCommand.h"

namespace Vexlo::Lotto::Path {

namespace {

// Null is accepted because the text serves only log lines.
std::string NodeText(const IPathNode* node) {
    return node ? node->ToString() : "null";
}

}  // namespace

PathController::PathController(std::shared_ptr<Data::PathDataVO> pathData,
                               std::shared_ptr<ICheckPathServiceProvider> checkPathProvider,
                               std::shared_ptr<ILoadPathServiceProvider> loadPathProvider,
                               std::shared_ptr<IProgressController> progressController,
                               std::shared_ptr<const PathNodeProviderLookup> pathNodeProviders,
                               Data::PathControllerTrackingEventVO trackingVO)
    : m_PathData(std::move(pathData)),
      m_CheckPathServiceProvider(std::move(checkPathProvider)),
      m_LoadPathServiceProvider(std::move(loadPathProvider)),
      m_ProgressController(std::move(progressController)),
      m_NodeProviderLookup(std::move(pathNodeProviders)),
      m_TrackingVO(std::move(trackingVO)) {
    Log("new PathController();");
}

void PathController::Log(const std::string& message) const {
    PathLog::Write(PathLog::CONTROLLER_COLOR, "PathController", message);
}

void PathController::StartPath() {
    Log("StartPath();");
    if (m_HasEnded || IsDisposed()) return;
    // A second call before the end runs another check but takes no second hold.
    if (!m_IsRunning) {
        m_IsRunning = true;
        // Taken before the check executes, so a check that answers at once already finds a hold to
        // release.
        Tarsil::Core::HoldWhileRunning(SharedAs());
    }
    auto check = m_CheckPathServiceProvider->Create();
    // Both listeners are added before Execute, so an answer given during that call is not lost.
    check->OnCheckPathComplete().Add(this, &PathController::HandleStartPathOnCheckPathComplete);
    check->OnCheckPathFailure().Add(this, &PathController::HandleStartPathOnCheckPathFailure);
    check->AsCommand().Execute();
}

void PathController::HandleStartPathOnCheckPathComplete(Engine::Object* sender, const Engine::EventArgs&) {
    Log("HandleStartPathOnCheckPathComplete();");
    auto* check = dynamic_cast<ICheckPathCommand*>(sender);
    if (!check) return;
    check->OnCheckPathComplete().Remove(this, &PathController::HandleStartPathOnCheckPathComplete);
    // The path may have ended while the check was running; a late answer must not load a node.
    if (m_HasEnded) return;
    if (check->IsPathActive()) {
        LoadNextNode();
        return;
    }
    // The same order as in ExitPath: pass the gate, raise the event, then release.
    if (!EndPath()) return;
    Dispatch(m_OnExitPath, this,
             PathControllerEventArgs(m_PathData, m_PathCompletionBonusBonus, ExitReason::PathInactive, ""));
    ReleaseWhenDone();
}

void PathController::HandleStartPathOnCheckPathFailure(Engine::Object*, const Engine::EventArgs&) {
    Log("HandleStartPathOnCheckPathFailure();");
    HandlePathExitError();
}

void PathController::LoadNextNode() {
    Log("LoadNextNode();");
    // Cleared on each load, so an error left by an earlier attempt does not stay visible through
    // HasStartPathError.
    m_HasStartPathError = false;
    auto load = m_LoadPathServiceProvider->Create();
    load->OnLoadPathComplete().Add(this, &PathController::HandleLoadPathOnComplete);
    load->OnLoadPathFailure().Add(this, &PathController::HandleLoadPathOnFailure);
    load->AsCommand().Execute();
}

void PathController::HandleLoadPathOnComplete(Engine::Object* sender, const Engine::EventArgs&) {
    Log("HandleLoadPathOnComplete();");
    auto* load = dynamic_cast<ILoadPathCommand*>(sender);
    if (!load) return;
    load->OnLoadPathComplete().Remove(this, &PathController::HandleLoadPathOnComplete);
    if (m_HasEnded) {
        Log("The path has ended; the load is ignored.");
        return;
    }
    // The status is optional. An empty optional equals none of these strings, so a missing status
    // ends in the last branch as UnsupportedStatus.
    const std::optional<std::string>& status = load->Status();
    if (status == "active") {
        UpdateNodeQueue(load->Type().value_or(""), load->Node());
    } else if (status == "completed") {
        Log("Path is complete, exiting path.");
        ExitPath(ExitReason::PathComplete);
    } else if (status == "expiredTile") {
        Log("Tile has expired, exiting path.");
        ExitPath(ExitReason::PathExpired);
    } else if (status == "invalidGame") {
        Log("Invalid game, exiting path.");
        ExitPath(ExitReason::InvalidGame);
    } else if (status == "invalidTime") {
        const std::string image = load->ErrorImagePath().value_or("");
        Log("Invalid time, exiting path. ErrorImagePath=" + image);
        ExitPath(ExitReason::InvalidTime, image);
    } else {
        Log("Unsupported status, exiting path.");
        Engine::Log::Error("Unsupported status: " + status.value_or(""));
        ExitPath(ExitReason::UnsupportedStatus);
    }
}

void PathController::HandleLoadPathOnFailure(Engine::Object*, const Engine::EventArgs&) {
    Log("HandleLoadPathOnFailure();");
    if (m_HasEnded) {
        Log("The path has ended; the load is ignored.");
        return;
    }
    HandlePathExitError();
}

// Built on first use and kept until disposal. Its action exits the path with ExitReason::EndPath.
const std::shared_ptr<IPathNodeProvider>& PathController::EndPathProvider() {
    if (!m_NodeProviderEndPath)
        m_NodeProviderEndPath = Make<PathNodeProviderExecuteAction>(
            Engine::Bound(this, [this] { ExitPath(ExitReason::EndPath); }));
    return m_NodeProviderEndPath;
}

void PathController::UpdateNodeQueue(const std::string& type,
                                     const std::shared_ptr<Data::INodeData>& nodeData) {
    Log("UpdateNodeQueue(); type=" + type);
    std::shared_ptr<IPathNodeProvider> provider;
    if (m_NodeProviderLookup) {
        const auto it = m_NodeProviderLookup->find(type);
        if (it != m_NodeProviderLookup->end()) provider = it->second;
    }
    // A type without a provider, or a missing table, ends the path through a node. That node is
    // queued like the others, so it waits behind a running one.
    if (!provider) provider = EndPathProvider();
    auto node = provider->Create(std::static_pointer_cast<IPathController>(SharedAs<PathController>()),
                                 m_PathData, nodeData);
    if (!node) return;
    // Read before the push, since the queue is never empty after it. With A running, a newly
    // loaded B finds one entry, so it is only loaded and waits for A to close.
    const bool wasEmpty = m_NodeQueue.empty();
    auto* object = dynamic_cast<Engine::Object*>(node.get());
    m_NodeQueue.push_back({node, object, false});
    // Subscribed before Load, so events raised while loading are heard.
    node->OnNodeComplete().Add(this, &PathController::HandleOnNodeComplete);
    node->OnNodeErrorExit().Add(this, &PathController::HandleOnNodeErrorExit);
    node->OnNodeExit().Add(this, &PathController::HandleOnNodeExit);
    node->Load();
    // Load may have ended the path, and EndPath then removes this unstarted node, leaving no entry
    // to mark.
    if (wasEmpty && !m_HasEnded) {
        Log("Node queue was empty, starting first node immediately.");
        // Marked before Start: if Start ends the path, EndPath must see a running node and leave
        // it queued until it reports.
        m_NodeQueue.front().started = true;
        m_HasStartedNode = true;
        node->Start();
    }
}

void PathController::CloseCurrentNode() {
    if (m_NodeQueue.empty()) return;
    // The copy keeps the node alive after the pop. Popping and unsubscribing come before Close, so
    // a call or event caused by Close no longer finds this node as the current one.
    QueuedNode current = m_NodeQueue.front();
    m_NodeQueue.pop_front();
    Log("CloseCurrentNode(); node=" + NodeText(current.node.get()));
    Unsubscribe(*current.node);
    current.node->Close();
}

void PathController::StartNextNode() {
    if (m_NodeQueue.empty() || m_HasEnded) return;
    Log("StartNextNode(); node=" + NodeText(m_NodeQueue.front().node.get()));
    // The node stays in the queue: it is the current one now.
    m_NodeQueue.front().started = true;
    m_HasStartedNode = true;
    // A local reference keeps the node alive if it completes inside Start and is popped from the
    // queue.
    auto next = m_NodeQueue.front().node;
    next->Start();
}

void PathController::CompleteNode(IPathNode* node) {
    Log("CompleteNode(); node=" + NodeText(node));
    // With A and B queued, A is closed and B started. With A alone the queue becomes empty, and a
    // path that has not ended waits for the next load.
    CloseCurrentNode();
    StartNextNode();
    ReleaseWhenDone();
}

void PathController::HandleOnNodeComplete(Engine::Object* sender, const Engine::EventArgs&) {
    Log("HandleOnNodeComplete();");
    CloseCurrentNode();
    StartNextNode();
    ReleaseWhenDone();
}

void PathController::HandleOnNodeErrorExit(Engine::Object* sender, const Engine::EventArgs&) {
    Log("HandleOnNodeErrorExit();");
    // An error from a node still waiting is ignored; only the node at the front may close itself
    // this way.
    if (m_NodeQueue.empty() || m_NodeQueue.front().object != sender) return;
    CloseCurrentNode();
    // A failed node ends the path only when nothing waits behind it; otherwise the next node takes
    // over.
    if (m_NodeQueue.empty()) {
        ExitPath(ExitReason::ExitError);
    } else {
        StartNextNode();
    }
    ReleaseWhenDone();
}

void PathController::ExitNode(IPathNode* node) {
    Log("ExitNode(); node=" + NodeText(node));
    CloseCurrentNode();
    ExitPath(ExitReason::NodeRequestedExit);
    // If the path had ended earlier, ExitPath returns at the gate, and this call releases the
    // controller now that its last node is closed.
    ReleaseWhenDone();
}

void PathController::HandleOnNodeExit(Engine::Object* sender, const Engine::EventArgs&) {
    Log("HandleOnNodeExit();");
    CloseCurrentNode();
    ExitPath(ExitReason::NodeRequestedExit);
    ReleaseWhenDone();
}

void PathController::CompletePath(IPathNode* node) {
    Log("CompletePath(); node=" + NodeText(node));
    CloseCurrentNode();
    DispatchCompletePath();
    // DispatchCompletePath does not release by itself, so this call is needed after it.
    ReleaseWhenDone();
}

void PathController::UpdateProgress(
    const std::vector<std::shared_ptr<Data::UnlockProgressVO>>& unlockProgress) {
    Log("UpdateProgress();");
    // Without a progress controller the report is dropped.
    if (m_ProgressController) m_ProgressController->UpdateProgress(unlockProgress);
}

void PathController::AddCompletionBonus(const std::shared_ptr<Data::PrizeDataVO>& bonus) {
    Log("AddCompletionBonus();");
    // Created with the first bonus, so a path that was granted none passes null in its end event.
    // A missing path name becomes an empty one.
    if (!m_PathCompletionBonusBonus)
        m_PathCompletionBonusBonus =
            Make<PathCompletionBonusVO>(m_PathData && m_PathData->PathName ? *m_PathData->PathName : "");
    m_PathCompletionBonusBonus->AddBonus(bonus);
}

bool PathController::EndPath() {
    if (m_HasEnded) {
        Log("The path has ended already; no further end event.");
        return false;
    }
    // Set before any node is closed, so a call coming back from Close can neither end the path
    // again nor start a node.
    m_HasEnded = true;
    // Nodes loaded and waiting for their turn will never start: they are closed now.
    std::deque<QueuedNode> waiting;
    // With A started and B and C waiting, B and C are taken out and A stays until it reports.
    for (auto it = m_NodeQueue.begin(); it != m_NodeQueue.end();) {
        if (it->started) {
            ++it;
            continue;
        }
        waiting.push_back(*it);
        it = m_NodeQueue.erase(it);
    }
    // Closed from a separate list, because Close may call back into the controller and change the
    // queue during the loop.
    for (auto& queued : waiting) {
        Log("CloseWaitingNode(); node=" + NodeText(queued.node.get()));
        Unsubscribe(*queued.node);
        queued.node->Close();
    }
    return true;
}

void PathController::ExitPath(ExitReason reason, const std::string& errorImagePath) {
    Log("ExitPath(); exitReason=" + ToString(reason));
    if (!EndPath()) return;
    // Listeners already see HasEnded as true. The release comes after the event, and it does
    // nothing while a started node is still queued.
    Dispatch(m_OnExitPath, this,
             PathControllerEventArgs(m_PathData, m_PathCompletionBonusBonus, reason, errorImagePath));
    ReleaseWhenDone();
}

void PathController::HandlePathExitError() {
    Log("HandlePathExitError();");
    // Set before the exit event, so its listeners can read HasStartPathError.
    m_HasStartPathError = true;
    ExitPath(ExitReason::ExitError);
}

void PathController::DispatchCompletePath() {
    if (!EndPath()) return;
    Dispatch(m_OnCompletePath, this,
             PathControllerEventArgs(m_PathData, m_PathCompletionBonusBonus, ExitReason::PathComplete, ""));
}

// Mirrors the three subscriptions in UpdateNodeQueue; a handler added there must be removed here
// too.
void PathController::Unsubscribe(IPathNode& node) {
    node.OnNodeComplete().Remove(this, &PathController::HandleOnNodeComplete);
    node.OnNodeErrorExit().Remove(this, &PathController::HandleOnNodeErrorExit);
    node.OnNodeExit().Remove(this, &PathController::HandleOnNodeExit);
}

void PathController::ReleaseWhenDone() {
    // All three must hold: a hold was taken, the path has ended, and no node is left to close.
    if (!m_IsRunning || !m_HasEnded || !m_NodeQueue.empty()) return;
    m_IsRunning = false;
    Tarsil::Core::ReleaseRunning(this);
}

void PathController::DisposeSelf() {
    Log("DisposeSelf();");
    // Nodes are unsubscribed and dropped without Close, and no end event is raised.
    for (auto& queued : m_NodeQueue)
        Unsubscribe(*queued.node);
    m_NodeQueue.clear();
    m_OnExitPath.Clear();
    m_OnCompletePath.Clear();
    m_NodeProviderEndPath.reset();
    m_IsRunning = false;
    Tarsil::Core::ReleaseRunning(this);
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
