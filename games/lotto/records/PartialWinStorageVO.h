#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// What the player has already seen of the partial wins of one day. RequiresSave is set when a
// setter changes a value; reading sets the values directly and leaves it alone.
class PartialWinStorageVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t PartialWinDay() const { return m_PartialWinDay; }
    void SetPartialWinDay(int32_t value);
    bool HasSeenProcessing() const { return m_HasSeenProcessing; }
    void SetHasSeenProcessing(bool value);
    bool HasSeenAwarded() const { return m_HasSeenAwarded; }
    void SetHasSeenAwarded(bool value);
    bool RequiresSave() const { return m_RequiresSave; }
    void SetRequiresSave(bool value) { m_RequiresSave = value; }

    static constexpr auto Fields() {
        return FieldTable(Field("partialDay", &PartialWinStorageVO::m_PartialWinDay),
                          Field("hasSeenProcessing", &PartialWinStorageVO::m_HasSeenProcessing),
                          Field("hasSeenAwarded", &PartialWinStorageVO::m_HasSeenAwarded));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    int32_t m_PartialWinDay = 0;
    bool m_HasSeenProcessing = false;
    bool m_HasSeenAwarded = false;
    bool m_RequiresSave = false;
};

}  // namespace Vexlo::Lotto::Data
