/*
 * Carries one game's match-key data, complete from construction. Nothing is checked here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// The game whose match key is shown.
class CheckMyNumbersMatchKeyInitData : public Tarsil::Data::TAbstractDataVO {
public:
    using Keys = std::vector<std::string>;

    // The three key lists share a type and sit side by side, so swapped arguments compile without
    // complaint. The template name comes last here although its member is declared before the
    // lists.
    CheckMyNumbersMatchKeyInitData(int32_t tileId, std::string name, std::string imagePath,
                                   Keys tokenPayoutKeys, Keys cashPayoutKeys, Keys multiplierKeys,
                                   std::optional<std::string> templateName)
        : TileID(tileId),
          Name(std::move(name)),
          LogoImagePath(std::move(imagePath)),
          Template(std::move(templateName)),
          TokenPayoutKeys(std::move(tokenPayoutKeys)),
          CashPayoutKeys(std::move(cashPayoutKeys)),
          MultiplierKeys(std::move(multiplierKeys)) {}

    int32_t TileID = 0;
    std::string Name;
    std::string LogoImagePath;
    // An empty optional means no template was given, which stays distinct from an empty name.
    std::optional<std::string> Template;
    Keys TokenPayoutKeys;
    Keys CashPayoutKeys;
    Keys MultiplierKeys;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
