#pragma once

#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a casual slots score submission.
class SubmitCasualSlotsScoreSRVO : public Vexlo::Lotto::Data::BaseKenoServerDataVO {};

}  // namespace Vexlo::Lotto::Data
