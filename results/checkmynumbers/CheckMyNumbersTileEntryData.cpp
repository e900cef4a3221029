/*
 * Reads one drawing record in three steps: the plain fields, the drawing date through its own UTC
 * reader, then the lists and entries.
 */
#include "results/checkmynumbers/CheckMyNumbersTileEntryData.h"

#include "framework/data/FieldTableSerialization.h"
#include "results/checkmynumbers/CheckMyNumbersDates.h"

namespace Vexlo::Lotto::CheckMyNumbers {

void CheckMyNumbersTileEntryData::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    DrawingDate = CheckMyNumbersDates::ReadUTC(*Serialization(), "drawingDate");
    Tarsil::Data::ReadFields(*this, ListFields());
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
