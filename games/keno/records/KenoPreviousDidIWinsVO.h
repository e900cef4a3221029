#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {

// A past drawing offered on the did-I-win calendar.
class KenoPreviousDidIWinsVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t GameID = 0;
    // UTC, from epoch milliseconds.
    Tarsil::System::DateTime DrawDate = Tarsil::System::DateTime::MinValue;
    // DrawDate in Eastern time.
    Tarsil::System::DateTime DrawDateEST = Tarsil::System::DateTime::MinValue;
    bool WasPlayed = false;
    bool WasCashDrawing = false;

    // "[KenoPreviousDidIWinsVO] GameID:…", for log lines.
    std::string ToString() const;

    void DeserializeProperties() override;

private:
    void StoreDrawDate(double milliseconds);

    static constexpr auto Fields() {
        return FieldTable(Field("gameId", &KenoPreviousDidIWinsVO::GameID),
                          ReadOnly("drawDate", &KenoPreviousDidIWinsVO::StoreDrawDate),
                          Field("played", &KenoPreviousDidIWinsVO::WasPlayed),
                          Field("cashDrawing", &KenoPreviousDidIWinsVO::WasCashDrawing));
    }
};

}  // namespace Vexlo::Lotto::Data
