#pragma once

#include "framework/core/TBehaviour.h"

namespace Tarsil::Net {

// Lives on the "[REST Queue]" scene object; when that object goes, the call queue goes with it.
class RESTQueueLifeCycle : public Core::TBehaviour {
protected:
    void DisposeSelf() override;
};

}  // namespace Tarsil::Net
