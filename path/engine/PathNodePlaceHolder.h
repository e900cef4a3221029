#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "path/engine/IPathNode.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Data {
class PathElementDataVO;
}

namespace Vexlo::Lotto::Path {

// Stands in for a node type the app does not show yet. It loads at once; started, it counts one
// tick a second, reports its submit at the second tick and completes at the fourth, so the path
// moves on past it. Closing stops its timer.
class PathNodePlaceHolder : public Tarsil::Core::TAbstractDisposable, public IPathNode {
public:
    explicit PathNodePlaceHolder(std::string placeHolderName);

    Engine::Event<>& OnNodeSubmitComplete() { return m_OnNodeSubmitComplete; }
    Engine::Event<>& OnNodeComplete() override { return m_OnNodeComplete; }
    Engine::Event<>& OnNodeErrorExit() override { return m_OnNodeErrorExit; }
    Engine::Event<>& OnNodeExit() override { return m_OnNodeExit; }

    void Load() override;
    void Start() override;
    void Close() override;
    std::string ToString() const override { return "PathNodePlaceHolder"; }

    static constexpr float TICK_SECONDS = 1.0f;

protected:
    void DisposeSelf() override;

private:
    void CheckState();
    void StopTimer();

    Engine::Event<> m_OnNodeSubmitComplete;
    Engine::Event<> m_OnNodeComplete;
    Engine::Event<> m_OnNodeErrorExit;
    Engine::Event<> m_OnNodeExit;
    std::string m_PlaceHolderName;
    std::shared_ptr<Data::PathElementDataVO> m_NodeData;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    float m_SubmitTime = 2.0f;
    float m_CompleteTime = 4.0f;
    int32_t m_CurrentTime = 0;
    uint32_t m_CheckStateLoop = 0;
};

}  // namespace Vexlo::Lotto::Path
