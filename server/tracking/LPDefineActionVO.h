#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "server/tracking/LPActionArgVO.h"
#include "server/tracking/LPActionKindEnum.h"

namespace Vexlo::Common::SDK {

// One custom message definition of the marketing service, sent to the custom-messaging bridge as
// JSON. Only ever written.
class LPDefineActionVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Name;
    // LPActionKindEnum bits, which may be combined.
    int32_t Kind = 0;
    std::vector<std::shared_ptr<LPActionArgVO>> Args;

    void SerializeProperties() override;

protected:
    void DisposeSelf() override;
};

}  // namespace Vexlo::Common::SDK
