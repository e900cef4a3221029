#pragma once

#include <memory>
#include <vector>

namespace Vexlo::Lotto::Data {
class ProgressBarElementVO;
}

namespace Vexlo::Keno {

// The items the keno HUD's progress bar is built from.
class KenoProgressBarHUDInitData {
public:
    std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>> InitialProgress;
};

}  // namespace Vexlo::Keno
