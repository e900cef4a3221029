#pragma once

#include <memory>
#include <string>

#include "games/keno/records/ProgressBarVO.h"
#include "games/lotto/records/PartialWinDataVO.h"
#include "path/data/PathElementDataVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a keno or lotto path load: the next path element, the path's progress bar, partial
// wins and the bonus-play flag. The payload is read only on code 0; the flags turn the code into
// the conditions the callers handle, and each call's answer says which code means maintenance.
class LoadPathSRVO : public BaseServer20DataVO {
public:
    // Never none: an empty element until an answer brings one.
    std::shared_ptr<PathElementDataVO> Node = Make<PathElementDataVO>();
    // Never none: an empty bar (type the empty text, no items) until an answer brings one.
    std::shared_ptr<ProgressBarVO> Progress = Make<ProgressBarVO>();
    bool BonusPlayAllowed = false;
    // None unless the answer sends partial wins.
    std::shared_ptr<PartialWinDataVO> PartialWins;

    bool HadInstantWinError() const;
    bool HadMinipathInstantWinError() const;
    bool HasPartialWins() const { return PartialWins != nullptr; }
    virtual bool HadMaintenanceError() const = 0;

    // The one shared null answer, made on first use; an engine reset lets it go.
    static std::shared_ptr<LoadPathSRVO> NullResponse();
    static std::shared_ptr<LoadPathSRVO> NULL_RESPONSE;

    void DeserializeProperties() override;
    // "[LoadPathSRVO: HadIWEError=…, HadMinipathIWEError=…, Game=…]".
    std::string ToString() const;
};

// The shared null answer: never in maintenance.
class NullLoadPathSRVO : public LoadPathSRVO {
public:
    bool HadMaintenanceError() const override { return false; }
};

}  // namespace Vexlo::Lotto::Data
