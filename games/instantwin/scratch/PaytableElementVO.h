#pragma once

#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Engine {
class Texture2D;
}

namespace Vexlo::Lotto::Data {

// One symbol slot of the slot payout modal: the symbol's rectangle in its sprite sheet (pixels), its
// pays text and the sheet. Filled by its owner, never read from a key tree.
class PaytableElementVO : public Tarsil::Data::TAbstractDataVO {
public:
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    std::string Copy;
    std::shared_ptr<Engine::Texture2D> ImageSource;
};

}  // namespace Vexlo::Lotto::Data
