#pragma once

#include <string>
#include <vector>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Keno {

// Lets the texture manager go of each texture URL of the list; empty entries are skipped.
class ReleaseTexturesCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ReleaseTexturesCommand(std::vector<std::string> paths) : m_Paths(std::move(paths)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::vector<std::string> m_Paths;
};

}  // namespace Vexlo::Keno
