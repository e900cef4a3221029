#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The envelope of keno and slot answers, with the three error tests their callers make.
class BaseKenoServerDataVO : public BaseServer20DataVO {
public:
    bool HadMaintenanceError() const;
    bool HadLiveDrawError() const;
    bool HadCheatingError() const;
};

}  // namespace Vexlo::Lotto::Data
