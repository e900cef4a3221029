#pragma once

#include <memory>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "path/data/PayTable.h"
#include "path/data/SpriteSheet.h"
#include "path/data/SpriteSheetSymbol.h"

namespace Vexlo::Lotto::Data {

// One machine's pay table: the rows, the sprite sheet and where each symbol sits on it.
class SlotPaytableDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::shared_ptr<Data::SpriteSheet> SpriteSheet;
    std::vector<std::shared_ptr<PayTable>> PayTables;
    std::vector<std::shared_ptr<SpriteSheetSymbol>> SpriteSheetSymbols;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("spriteSheet", &SlotPaytableDataVO::SpriteSheet),
                          ReadOnly("payTables", &SlotPaytableDataVO::PayTables),
                          ReadOnly("spriteSheetSymbols", &SlotPaytableDataVO::SpriteSheetSymbols));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
