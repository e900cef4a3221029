#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "games/instantwin/slots/SlotPayLineResultVO.h"
#include "games/instantwin/slots/SlotPayoutResultVO.h"
#include "games/instantwin/slots/SlotReelDefinitionVO.h"
#include "games/instantwin/slots/SlotReelResultVO.h"
#include "path/data/VexloPrizeVO.h"

namespace Vexlo::Lotto::Game {

// The result of one spin.
class SlotPlayResultVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The i-th entry belongs to reel i.
    std::vector<std::shared_ptr<SlotReelResultVO>> ReelResults;
    // In the order in which they are shown.
    std::vector<std::shared_ptr<SlotPayLineResultVO>> PayLineResults;
    std::shared_ptr<SlotPayoutResultVO> PayoutResult;
    std::string ReelSpriteSheetPath;
    std::string ReelSpriteSheetJSONPath;
    std::vector<std::string> ReelImageNames;
    std::vector<std::shared_ptr<SlotReelDefinitionVO>> ReelDefinitions;
    // An unread prize (empty texts, zero values) when the key is missing.
    std::shared_ptr<Data::VexloPrizeVO> Prize;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("reelResults", &SlotPlayResultVO::ReelResults),
                          ReadOnly("payLineResults", &SlotPlayResultVO::PayLineResults),
                          ReadOnly("payoutResult", &SlotPlayResultVO::PayoutResult),
                          ReadOnly("spriteSheetPath", &SlotPlayResultVO::ReelSpriteSheetPath),
                          ReadOnly("spriteSheetJsonPath", &SlotPlayResultVO::ReelSpriteSheetJSONPath),
                          ReadOnly("imageNames", &SlotPlayResultVO::ReelImageNames),
                          ReadOnly("reelDefinitions", &SlotPlayResultVO::ReelDefinitions),
                          ReadOnly("prize", &SlotPlayResultVO::Prize));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
