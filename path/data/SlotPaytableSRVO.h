#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the slots service's pay-table call.
class SlotPaytableSRVO : public Vexlo::Lotto::Data::BaseServer20DataVO {};

}  // namespace Vexlo::Lotto::Data
