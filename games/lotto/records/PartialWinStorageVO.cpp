/*
 * Keeps what the player has seen and notes when it differs from what was loaded or set before.
 * Each setter compares before it assigns, since afterwards the change could not be detected.
 */
#include "games/lotto/records/PartialWinStorageVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void PartialWinStorageVO::SetPartialWinDay(int32_t value) {
    // The flag is only raised here, never lowered: going from 3 to 4 and back to 3 still leaves it
    // set until SetRequiresSave(false).
    if (value != m_PartialWinDay) m_RequiresSave = true;
    m_PartialWinDay = value;
}

void PartialWinStorageVO::SetHasSeenProcessing(bool value) {
    if (value != m_HasSeenProcessing) m_RequiresSave = true;
    m_HasSeenProcessing = value;
}

void PartialWinStorageVO::SetHasSeenAwarded(bool value) {
    if (value != m_HasSeenAwarded) m_RequiresSave = true;
    m_HasSeenAwarded = value;
}

void PartialWinStorageVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void PartialWinStorageVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
