/*
 * Holds the settings of one slot machine and the table that ties them to JSON keys. A machine can
 * be built empty or straight from JSON text, and DeserializeProperties fills the members through
 * Fields(). The pay-table modal later picks its layout from IsTournament and ReelCount.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "games/instantwin/slots/SlotPayLineDefinitionVO.h"
#include "games/instantwin/slots/SlotReelDefinitionVO.h"

namespace Vexlo::Lotto::Game {

// One slot machine: reels, symbol strips, pay lines, scoring settings and art.
class SlotMachineVO : public Tarsil::Data::TAbstractDataVO {
public:
    // Leaves the defaults below in place: zero numbers, empty texts and lists, and a casual
    // machine.
    SlotMachineVO() = default;
    // Filled from the JSON text.
    explicit SlotMachineVO(std::string_view json);

    int32_t Id = 0;
    std::string Name;
    int32_t BusinessUnitId = 0;
    // Tournament (fixed spins, score) or casual (coins).
    bool IsTournament = false;
    // Pay line rows count from 0 at the bottom, so 3 visible rows are numbered 0 to 2.
    int32_t VisibleRowCount = 0;
    // For a tournament machine, 3 selects the three-reel pay table and any other count the
    // five-reel one.
    int32_t ReelCount = 0;
    std::string ReelSpriteSheetPath;
    std::string ReelSpriteSheetJSONPath;
    std::string BackgroundPath;
    std::string LogoPath;
    // The frame name of each symbol id.
    std::vector<std::string> ReelImageNames;
    std::vector<std::shared_ptr<SlotReelDefinitionVO>> ReelDefinitions;
    std::vector<std::shared_ptr<SlotPayLineDefinitionVO>> PayLineDefinitions;
    int32_t StartingScore = 0;
    int32_t MaxBetPerLine = 0;
    int32_t ScoreThreshold = 0;
    int32_t GetCoinsAmount = 0;

    // Pairs each JSON key with its member. Some keys differ from the member's name, such as
    // "imageNames" for ReelImageNames, so renaming a member must leave its key alone. A new member
    // is read only once it is listed here.
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("id", &SlotMachineVO::Id), ReadOnly("name", &SlotMachineVO::Name),
                          ReadOnly("businessUnitId", &SlotMachineVO::BusinessUnitId),
                          ReadOnly("tournament", &SlotMachineVO::IsTournament),
                          ReadOnly("visibleRowCount", &SlotMachineVO::VisibleRowCount),
                          ReadOnly("reelCount", &SlotMachineVO::ReelCount),
                          ReadOnly("spriteSheetPath", &SlotMachineVO::ReelSpriteSheetPath),
                          ReadOnly("spriteSheetJsonPath", &SlotMachineVO::ReelSpriteSheetJSONPath),
                          ReadOnly("backgroundPath", &SlotMachineVO::BackgroundPath),
                          ReadOnly("logoPath", &SlotMachineVO::LogoPath),
                          ReadOnly("imageNames", &SlotMachineVO::ReelImageNames),
                          ReadOnly("reelDefinitions", &SlotMachineVO::ReelDefinitions),
                          ReadOnly("payLineDefinitions", &SlotMachineVO::PayLineDefinitions),
                          ReadOnly("startingScore", &SlotMachineVO::StartingScore),
                          ReadOnly("maxBetPerLine", &SlotMachineVO::MaxBetPerLine),
                          ReadOnly("scoreThreshold", &SlotMachineVO::ScoreThreshold),
                          ReadOnly("getCoinsAmount", &SlotMachineVO::GetCoinsAmount));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
