/*
 * Supplies nodes and commands that tests drive by hand, so that a path's waiting points can be
 * held open and looked at. TestNodeProvider hands TestNodes to a controller and keeps them in a
 * list shared with the test. Each node counts its hooks and, if asked, adds a ManualCommand to its
 * loading sequence, which then stays open until the test calls Finish. Public wrappers let tests
 * trigger the protected flows of the node base class directly.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/command/AbstractCommand.h"
#include "framework/command/SequentialCommand.h"
#include "path/data/INodeData.h"
#include "path/engine/IPathController.h"
#include "path/engine/IPathNodeProvider.h"
#include "path/engine/PathNodeAbstract.h"
#include "path/load/CheckPathCommandNull.h"

namespace Vexlo::Testing {

// A command that completes when the test says so.
class ManualCommand : public Tarsil::Command::AbstractCommand {
public:
    void Finish() {
        // Finishing a command that is not executing does nothing, so calling this too early or
        // twice does not complete it.
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    }

protected:
    // Left empty on purpose: the command stays in its executing state until Finish is called.
    void ExecuteActual() override {}
};

// A node that counts its hooks; its loading waits for the test when asked to.
class TestNode : public Lotto::Path::PathNodeAbstract {
public:
    TestNode(const std::shared_ptr<Lotto::Path::IPathController>& controller, std::string type,
             std::shared_ptr<Lotto::Data::INodeData> data, bool manualLoad)
        : PathNodeAbstract(controller),
          type(std::move(type)),
          data(std::move(data)),
          m_ManualLoad(manualLoad) {}

    std::string type;
    std::shared_ptr<Lotto::Data::INodeData> data;
    int loads = 0, beforeLoadComplete = 0, starts = 0, closes = 0;
    // Null until a load with manual loading has run, so tests may use it only after that.
    std::shared_ptr<ManualCommand> loading;
    // Loaded through the texture manager when set.
    std::optional<std::string> textureUrl;
    void ReleaseOwnTexture() { ReleaseTexture(textureUrl); }
    bool HasImageLookup() { return FetchedImageLookup() != nullptr; }
    void MakeImageLookup() { LazyInstantiateImageLookup(); }

    // What the node's own flows do.
    void Complete() { DispatchOnComplete(); }
    void ErrorExit() { DispatchOnErrorExit(); }
    void Exit() { DispatchOnExit(); }
    // Runs the load of the following node from here, as a real node could do while it is still
    // being played.
    void PreloadNext() {
        auto command = GetLoadNextNodeCommand();
        command->Execute();
    }
    void ErrorExitFlow() { ExecuteErrorExitFlow(); }
    void UnrecognizedStatusExitFlow() { ExecuteUnrecognizedStatusExitFlow(); }
    std::string Replace(const std::string& name) const { return ReplaceTrackingNameToken(name); }

protected:
    // Whatever is added to the sequence delays InternalStart. With no address and no manual
    // loading nothing is added, and the load completes at once.
    void InternalLoad(const std::shared_ptr<Tarsil::Command::SequentialCommand>& sequence) override {
        ++loads;
        LoadTexture(sequence, textureUrl, "CG_PathTest");
        if (!m_ManualLoad) return;
        loading = Make<ManualCommand>();
        // Appended after the texture, so Finish takes effect only once the sequence has reached
        // this command.
        sequence->AppendCommand(loading);
    }
    void InternalStartBeforeLoadComplete() override { ++beforeLoadComplete; }
    void InternalStart() override { ++starts; }
    void InternalClose() override { ++closes; }

private:
    bool m_ManualLoad;
};

// Makes test nodes of one type and keeps every node it made, in order.
class TestNodeProvider : public Lotto::Path::IPathNodeProvider {
public:
    TestNodeProvider(std::string type, std::shared_ptr<std::vector<std::shared_ptr<TestNode>>> made,
                     bool manualLoad = false)
        : m_Type(std::move(type)), m_Made(std::move(made)), m_ManualLoad(manualLoad) {}

    // Ignores the path data. The node is owned by both the caller and the list, so a test can
    // still read its counts after the controller has let it go.
    std::shared_ptr<Lotto::Path::IPathNode> Create(
        const std::shared_ptr<Lotto::Path::IPathController>& controller,
        const std::shared_ptr<Lotto::Data::PathDataVO>&,
        const std::shared_ptr<Lotto::Data::INodeData>& data) override {
        auto node = Make<TestNode>(controller, m_Type, data, m_ManualLoad);
        m_Made->push_back(node);
        return node;
    }

private:
    std::string m_Type;
    std::shared_ptr<std::vector<std::shared_ptr<TestNode>>> m_Made;
    bool m_ManualLoad;
};

// A null check that reports the path inactive.
class InactiveCheckProvider : public Lotto::Path::ICheckPathServiceProvider {
public:
    std::shared_ptr<Lotto::Path::ICheckPathCommand> Create() override {
        auto check = Make<Lotto::Path::CheckPathCommandNull>();
        // The answer is set before the command is handed out, so it is in place whenever the
        // caller executes it.
        check->SetIsPathActive(false);
        return check;
    }
};

}  // namespace Vexlo::Testing
