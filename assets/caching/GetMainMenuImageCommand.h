#pragma once

#include "assets/caching/GetURLImageCommand.h"

namespace Vexlo::Lotto::Command {

// The main menu's image: the configured URL fetched like a screen image, when the configuration
// turns the feature on; otherwise it completes at once and fetches nothing.
class GetMainMenuImageCommand : public GetURLImageCommand {
public:
    GetMainMenuImageCommand();

protected:
    void ExecuteActual() override;
    const char* FetchName() const override { return "GetMainMenuImageCommand"; }
};

}  // namespace Vexlo::Lotto::Command
