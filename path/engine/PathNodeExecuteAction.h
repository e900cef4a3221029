#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "path/engine/IPathNode.h"
#include "path/engine/IPathNodeProvider.h"

namespace Vexlo::Lotto::Path {

// A node that runs one action when it starts, then reports its submit and its completion. Closing
// disposes it.
class PathNodeExecuteAction : public Tarsil::Core::TAbstractDisposable, public IPathNode {
public:
    explicit PathNodeExecuteAction(std::function<void()> action) : m_Action(std::move(action)) {}

    Engine::Event<>& OnNodeSubmitComplete() { return m_OnNodeSubmitComplete; }
    Engine::Event<>& OnNodeComplete() override { return m_OnNodeComplete; }
    Engine::Event<>& OnNodeErrorExit() override { return m_OnNodeErrorExit; }
    Engine::Event<>& OnNodeExit() override { return m_OnNodeExit; }

    void Load() override {}
    void Start() override;
    void Close() override { Dispose(); }
    std::string ToString() const override { return "PathNodeExecuteAction"; }

protected:
    void DisposeSelf() override;

private:
    Engine::Event<> m_OnNodeSubmitComplete;
    Engine::Event<> m_OnNodeComplete;
    Engine::Event<> m_OnNodeErrorExit;
    Engine::Event<> m_OnNodeExit;
    std::function<void()> m_Action;
};

// Makes an action node on the same action, whatever the node asked for; the path controller's
// provider of node types it has no provider for.
class PathNodeProviderExecuteAction : public IPathNodeProvider {
public:
    explicit PathNodeProviderExecuteAction(std::function<void()> action) : m_Action(std::move(action)) {}

    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>&,
                                      const std::shared_ptr<Data::PathDataVO>&,
                                      const std::shared_ptr<Data::INodeData>&) override {
        return Make<PathNodeExecuteAction>(m_Action);
    }

private:
    std::function<void()> m_Action;
};

}  // namespace Vexlo::Lotto::Path
