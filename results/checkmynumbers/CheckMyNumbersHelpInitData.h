#pragma once

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// The help screen needs nothing.
class CheckMyNumbersHelpInitData : public Tarsil::Data::TAbstractDataVO {};

}  // namespace Vexlo::Lotto::CheckMyNumbers
