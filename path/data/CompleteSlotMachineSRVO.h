#pragma once

#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the slot machine's finish.
class CompleteSlotMachineSRVO : public Vexlo::Lotto::Data::BaseKenoServerDataVO {};

}  // namespace Vexlo::Lotto::Data
