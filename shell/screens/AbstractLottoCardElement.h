#pragma once

#include "framework/core/TBehaviour.h"

namespace Vexlo::Lotto::UI {

// Common base of the lotto card widgets, so that one list holds either kind of card element.
class AbstractLottoCardElement : public Tarsil::Core::TBehaviour {
public:
    ~AbstractLottoCardElement() override = 0;
};

inline AbstractLottoCardElement::~AbstractLottoCardElement() = default;

}  // namespace Vexlo::Lotto::UI
