/*
 * Fills a menu tile's data in one of two ways: from the results screen's init data, or from a
 * server answer through the field tables in the header. It also holds the flag setters, which
 * store the value and then tell the bindings.
 */
#include "results/checkmynumbers/CheckMyNumbersMenuItemData.h"

#include "framework/data/FieldTableSerialization.h"
#include "results/checkmynumbers/CheckMyNumbersDates.h"
#include "results/checkmynumbers/CheckMyNumbersResultsInitData.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// Fields without a counterpart in the init data, such as GameId and JackpotAmount, keep their
// defaults.
CheckMyNumbersMenuItemData::CheckMyNumbersMenuItemData(const CheckMyNumbersResultsInitData& initData)
    : TileId(initData.TileId),
      Name(initData.Name),
      Template(initData.Template),
      LogoImagePath(initData.LogoImagePath),
      DrawingFrequency(initData.DrawingFrequency),
      DrawingDate(initData.DrawingDate),
      EarliestDrawingDate(initData.EarliestDrawingDate),
      WinningNumbers(initData.WinningNumbers),
      SecondaryWinningNumbers(initData.SecondaryWinningNumbers),
      TokenPayoutKeys(initData.TokenPayoutKeys),
      CashPayoutKeys(initData.CashPayoutKeys),
      MultiplierKeys(initData.MultiplierKeys) {}

void CheckMyNumbersMenuItemData::SetIsActive(bool value) {
    // The value is stored before the dispatch, so a listener that reads the flag back sees the new
    // state.
    m_IsActive = value;
    Bindings()->Dispatch("IsActive");
}

void CheckMyNumbersMenuItemData::SetIsSelected(bool value) {
    m_IsSelected = value;
    Bindings()->Dispatch("IsSelected");
}

void CheckMyNumbersMenuItemData::SetIsEnabled(bool value) {
    m_IsEnabled = value;
    Bindings()->Dispatch("IsEnabled");
}

void CheckMyNumbersMenuItemData::DeserializeProperties() {
    const auto s = Serialization();
    Tarsil::Data::ReadFields(*this, Fields());
    // The two dates are absent from both field tables because they go through ReadEastern instead
    // of the generic read.
    DrawingDate = CheckMyNumbersDates::ReadEastern(*s, "drawingDate");
    EarliestDrawingDate = CheckMyNumbersDates::ReadEastern(*s, "earliestDrawingDate");
    Tarsil::Data::ReadFields(*this, ListFields());
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
