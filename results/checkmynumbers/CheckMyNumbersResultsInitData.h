/*
 * Carries a chosen game's drawing, numbers and prize keys as one value object. The constructor
 * takes its arguments by value and moves the strings and lists into place.
 * CheckMyNumbersMenuItemData can be built back from it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// The game the player chose on the menu, for the results screen.
class CheckMyNumbersResultsInitData : public Tarsil::Data::TAbstractDataVO {
public:
    using Keys = std::vector<std::string>;
    using Numbers = std::vector<int32_t>;

    CheckMyNumbersResultsInitData() = default;
    // The two dates, the two number lists and the three key lists are neighbours of the same type,
    // so swapped arguments still compile. The parameter order also differs from the member order;
    // each member is initialised from its own parameter, so that has no effect.
    CheckMyNumbersResultsInitData(int32_t tileId, std::string name, Tarsil::System::DateTime drawingDate,
                                  Tarsil::System::DateTime earliestDrawingDate, std::string drawingFrequency,
                                  Numbers winningNumbers, Numbers secondaryWinningNumbers,
                                  std::string logoPath, Keys tokenPayoutKeys, Keys cashPayoutKeys,
                                  Keys multiplierKeys, std::optional<std::string> templateName)
        : TileId(tileId),
          DrawingDate(drawingDate),
          EarliestDrawingDate(earliestDrawingDate),
          DrawingFrequency(std::move(drawingFrequency)),
          WinningNumbers(std::move(winningNumbers)),
          SecondaryWinningNumbers(std::move(secondaryWinningNumbers)),
          LogoImagePath(std::move(logoPath)),
          Name(std::move(name)),
          TokenPayoutKeys(std::move(tokenPayoutKeys)),
          CashPayoutKeys(std::move(cashPayoutKeys)),
          MultiplierKeys(std::move(multiplierKeys)),
          Template(std::move(templateName)) {}

    int32_t TileId = 0;
    Tarsil::System::DateTime DrawingDate;
    Tarsil::System::DateTime EarliestDrawingDate;
    std::string DrawingFrequency;
    Numbers WinningNumbers;
    Numbers SecondaryWinningNumbers;
    std::string LogoImagePath;
    std::string Name;
    Keys TokenPayoutKeys;
    Keys CashPayoutKeys;
    Keys MultiplierKeys;
    // An empty optional differs from an empty string: the first means no template was given.
    std::optional<std::string> Template;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
