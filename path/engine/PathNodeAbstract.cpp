/*
 * Runs the life of a path node: load, start, close, and the events that tell how it ended. Loading
 * and starting may finish in either order; two flags, load complete and start pending, let
 * whichever comes last call InternalStart. The error flows show a dialog held in one member and
 * end by asking the controller to exit this node. Running sequences are kept in members and
 * dropped by their own completion handlers.
 */
#include "path/engine/PathNodeAbstract.h"

#include <typeinfo>

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "path/engine/IPathController.h"
#include "path/engine/PathLog.h"
#include "path/engine/PathScreens.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

using Tarsil::Command::SequentialCommand;

PathNodeAbstract::PathNodeAbstract(const std::shared_ptr<IPathController>& pathController)
    : m_PathController(pathController),
      m_LocaleManager(AppContent::Instance()->LocaleManager),
      m_ContentManager(AppContent::Instance()->ContentManager),
      m_TextureManager(AppContent::Instance()->TextureManager()),
      m_TrackingManager(AppContent::Instance()->TrackingManager) {}

void PathNodeAbstract::LoadTexture(const std::shared_ptr<SequentialCommand>& loadingSequence,
                                   const std::optional<std::string>& url, const std::string& cacheGroup) {
    // A missing URL, sequence or texture manager appends nothing, so loading goes on without the
    // image.
    if (!url || url->empty() || !loadingSequence || !m_TextureManager) return;
    loadingSequence->AppendCommand(m_TextureManager->LoadTexture(*url, cacheGroup));
}

void PathNodeAbstract::ReleaseTexture(const std::optional<std::string>& url) {
    if (!url || url->empty() || !m_TextureManager) return;
    m_TextureManager->ReleaseTexture(*url);
}

void PathNodeAbstract::LazyInstantiateImageLookup() {
    // Until this has run, FetchedImageLookup gives null; a second call keeps the existing map.
    if (!m_FetchedImageLookup) m_FetchedImageLookup.emplace();
}

std::string PathNodeAbstract::ToString() const {
    return PathLog::ClassName(typeid(*this));
}

void PathNodeAbstract::Log(const std::string& message) const {
    PathLog::Write(PathLog::NODE_COLOR, PathLog::ClassName(typeid(*this)), message);
}

void PathNodeAbstract::Load() {
    Log("Load();");
    m_LoadingSequence = Make<SequentialCommand>();
    // Added before Execute, because a sequence without steps completes inside it and the handler
    // would miss that.
    m_LoadingSequence->OnComplete().Add(this, &PathNodeAbstract::HandleLoadingSequenceOnComplete);
    InternalLoad(m_LoadingSequence);
    // Held here: an empty sequence completes, and is forgotten, inside Execute.
    auto sequence = m_LoadingSequence;
    sequence->Execute();
}

void PathNodeAbstract::HandleLoadingSequenceOnComplete() {
    // Set first, so a Start that arrives from here on goes straight to InternalStart.
    m_IsLoadSequenceComplete = true;
    if (m_LoadingSequence) {
        m_LoadingSequence->OnComplete().Remove(this, &PathNodeAbstract::HandleLoadingSequenceOnComplete);
        m_LoadingSequence->Dispose();
        m_LoadingSequence.reset();
    }
    if (m_IsStartPending) {
        // Cleared before the call, so one waiting start is used up exactly once.
        m_IsStartPending = false;
        InternalStart();
    }
}

void PathNodeAbstract::Start() {
    Log("Start();");
    // Comes before the load check: a node that has failed reports again even while its loading is
    // still running.
    if (m_HadExitError) {
        Dispatch(m_OnNodeErrorExit, this);
        return;
    }
    if (m_IsLoadSequenceComplete) {
        InternalStart();
        return;
    }
    Log("InternalStart(); skipped until loading is complete.");
    m_IsStartPending = true;
    InternalStartBeforeLoadComplete();
}

void PathNodeAbstract::Close() {
    Log("Close();");
    InternalClose();
}

void PathNodeAbstract::DispatchOnComplete() {
    Dispatch(m_OnNodeComplete, this);
}

void PathNodeAbstract::DispatchOnErrorExit() {
    // Remembered before the event goes out, so a later Start repeats the error exit instead of
    // running the node.
    m_HadExitError = true;
    Dispatch(m_OnNodeErrorExit, this);
}

void PathNodeAbstract::DispatchOnExit() {
    Dispatch(m_OnNodeExit, this);
}

std::string PathNodeAbstract::ReplaceTrackingNameToken(const std::string& eventName) const {
    std::string out = eventName;
    const std::string token = TRACKING_NAME_TOKEN;
    // The search goes on behind the inserted name, so a name that itself contains the token cannot
    // loop. With the name "Gold", "{TRACKING_NAME}_START" becomes "Gold_START" and the next search
    // begins at index 4.
    for (size_t at = out.find(token); at != std::string::npos;
         at = out.find(token, at + m_LeanplumTrackingName.size()))
        out.replace(at, token.size(), m_LeanplumTrackingName);
    return out;
}

std::shared_ptr<Tarsil::Command::ICommand> PathNodeAbstract::GetLoadNextNodeCommand() const {
    // Weak, so a command waiting in a sequence does not keep the controller alive; once it is gone
    // the command does nothing.
    std::weak_ptr<IPathController> controller = m_PathController;
    return Make<Tarsil::Command::ExecuteActionCommand>([controller] {
        if (auto c = controller.lock()) c->LoadNextNode();
    });
}

void PathNodeAbstract::ExecuteErrorExitFlow() {
    Log("ExecuteErrorExitFlow();");
    RunExitFlow();
}

void PathNodeAbstract::ExecuteUnrecognizedStatusExitFlow() {
    Log("ExecuteUnrecognizedStatusExitFlow();");
    RunExitFlow();
}

void PathNodeAbstract::RunExitFlow() {
    // A second error replaces the flow of the first, so one flow at a time can end the node.
    if (m_ExitFlow) m_ExitFlow->Dispose();
    m_ExitFlow = Make<SequentialCommand>();
    m_ExitFlow->AppendCommand(PathScreens::ErrorModalCommand());
    m_ExitFlow->OnComplete().Add(this, &PathNodeAbstract::HandleExitFlowComplete);
    auto flow = m_ExitFlow;
    flow->Execute();
}

void PathNodeAbstract::HandleExitFlowComplete() {
    if (m_ExitFlow) {
        m_ExitFlow->OnComplete().Remove(this, &PathNodeAbstract::HandleExitFlowComplete);
        // Dropped before the controller is called, so the node holds no finished flow while it is
        // being exited.
        m_ExitFlow.reset();
    }
    if (auto controller = m_PathController.lock()) controller->ExitNode(this);
}

void PathNodeAbstract::DisposeSelf() {
    m_OnNodeComplete.Clear();
    m_OnNodeErrorExit.Clear();
    if (m_LoadingSequence) {
        // The handler goes first, so disposing the sequence cannot call back into a node that is
        // being torn down.
        m_LoadingSequence->OnComplete().Remove(this, &PathNodeAbstract::HandleLoadingSequenceOnComplete);
        m_LoadingSequence->Dispose();
        m_LoadingSequence.reset();
    }
    if (m_ExitFlow) {
        m_ExitFlow->OnComplete().Remove(this, &PathNodeAbstract::HandleExitFlowComplete);
        m_ExitFlow->Dispose();
        m_ExitFlow.reset();
    }
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
