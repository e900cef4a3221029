#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "path/load/LoadPathSRVO.h"

namespace Vexlo::Lotto::Data {

// One path-load answer waiting in the queue of the older path managers.
class DownloadedPathStepVO {
public:
    DownloadedPathStepVO() = default;
    DownloadedPathStepVO(std::shared_ptr<LoadPathSRVO> data, bool isValidResponse,
                         std::shared_ptr<Engine::Object> sender, Tarsil::Net::RESTServiceEventArgs eventArgs)
        : Data(std::move(data)),
          IsValidResponse(isValidResponse),
          Sender(std::move(sender)),
          EventArgs(std::move(eventArgs)) {}

    std::shared_ptr<LoadPathSRVO> Data;
    bool IsValidResponse = false;
    // What raised the call's success event.
    std::shared_ptr<Engine::Object> Sender;
    Tarsil::Net::RESTServiceEventArgs EventArgs{nullptr};

    // "[DownloadedPathStepVO: IsValidResponse=True, Data=<the answer's type>" (no closing bracket).
    std::string ToString() const;
};

}  // namespace Vexlo::Lotto::Data
