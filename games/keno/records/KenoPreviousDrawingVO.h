/*
 * Holds one past drawing together with the table that ties its keys to its members;
 * DeserializeProperties hands that table to ReadFields.
 */
#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {

// A past drawing in the previous-drawings list.
class KenoPreviousDrawingVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t GameID = 0;
    // UTC, from epoch milliseconds.
    Tarsil::System::DateTime DrawDate = Tarsil::System::DateTime::MinValue;
    bool WasPlayed = false;
    bool WasCashDrawing = false;

    void DeserializeProperties() override;

private:
    void StoreDrawDate(double milliseconds);

    // The date goes through a setter because it arrives as milliseconds, not as a DateTime. A
    // setter yields no value to write out, hence ReadOnly.
    static constexpr auto Fields() {
        return FieldTable(Field("gameId", &KenoPreviousDrawingVO::GameID),
                          ReadOnly("drawDate", &KenoPreviousDrawingVO::StoreDrawDate),
                          Field("played", &KenoPreviousDrawingVO::WasPlayed),
                          Field("cashDrawing", &KenoPreviousDrawingVO::WasCashDrawing));
    }
};

}  // namespace Vexlo::Lotto::Data
