#pragma once

#include <memory>

#include "assets/caching/GetCachedImageCommand.h"

namespace Vexlo::Lotto::Command {

// One caller's share of an image fetch that several callers wait on. Executing it starts the
// fetch unless that runs already, and it completes when the fetch does (one frame after Execute
// when the fetch had ended before). Disposing it leaves the fetch running for the others.
class AwaitCachedImageCommand : public GetCachedImageCommand {
public:
    explicit AwaitCachedImageCommand(std::shared_ptr<GetCachedImageCommand> fetch);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<GetCachedImageCommand> m_Fetch;
    Engine::ListenerToken m_FetchToken = 0;
};

}  // namespace Vexlo::Lotto::Command
