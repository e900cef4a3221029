#pragma once

#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto {

// Loads a contest banner into a cache group and opens the contest modal with it; completes once the
// modal has opened, not when it closes. An empty image path completes at once.
class ShowContestModalCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowContestModalCommand(std::string texturePath, std::string cacheGroup, float displayTime)
        : m_TexturePath(std::move(texturePath)),
          m_CacheGroup(std::move(cacheGroup)),
          m_DisplayTime(displayTime) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSequenceComplete();

    std::string m_TexturePath;
    std::string m_CacheGroup;
    float m_DisplayTime = 0;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_SequentialCommand;
};

}  // namespace Vexlo::Lotto
