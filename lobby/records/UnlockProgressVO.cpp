/*
 * Keeps a progress value and its maximum, and works out the unlocked state again wherever either
 * is set.
 */
#include "lobby/records/UnlockProgressVO.h"

#include <utility>

#include <fmt/format.h>

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

UnlockProgressVO::UnlockProgressVO(std::string name, int32_t value, int32_t max)
    : m_Name(std::move(name)), m_Value(value), m_Max(max), m_IsUnlocked(value == max) {}

void UnlockProgressVO::SetProgress(int32_t progress) {
    m_Value = progress;
    m_IsUnlocked = progress == m_Max;
}

// PreviousValue is not touched here; a caller that needs the old value must store it through
// SetPreviousValue.
void UnlockProgressVO::UpdateProgress(int32_t newValue) {
    m_IsDirty = true;
    m_Value = newValue;
    m_IsUnlocked = newValue == m_Max;
    m_IsShowUnlockDirty = true;
}

std::string UnlockProgressVO::ToString() const {
    return fmt::format("[UnlockProgressVO] Name={},  Progress={}/{}, PreviousProgress={}", m_Name, m_Value,
                       m_Max, m_PreviousValue);
}

void UnlockProgressVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    m_IsUnlocked = m_Max == m_Value;
    // m_IsDirty stays as it was: reading asks for the unlock feedback, not for a progress change.
    m_IsShowUnlockDirty = true;
}

}  // namespace Vexlo::Lotto::Data
