/*
 * Fills an entry in two passes: the field table first, then the play date, which needs converting
 * to Eastern time and so stays out of the table.
 */
#include "results/checkmynumbers/CheckMyNumbersEntryData.h"

#include "framework/data/FieldTableSerialization.h"
#include "results/checkmynumbers/CheckMyNumbersDates.h"

namespace Vexlo::Lotto::CheckMyNumbers {

void CheckMyNumbersEntryData::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    DatePlayed = CheckMyNumbersDates::ReadEastern(*Serialization(), "datePlayed");
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
