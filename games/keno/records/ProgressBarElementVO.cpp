/*
 * Fills, resets and prints one element of the progress bar.
 */
#include "games/keno/records/ProgressBarElementVO.h"

#include <fmt/format.h>

#include "framework/data/FieldTableSerialization.h"
#include "framework/system/Culture.h"

namespace Vexlo::Lotto::Data {

using Tarsil::System::Culture;

// Type and Label stay, so the element can be played through again.
void ProgressBarElementVO::Reset() {
    IsCompleted = false;
    IsUnlocked = false;
}

std::string ProgressBarElementVO::ToString() const {
    // FormatBool gives "True" and "False", where fmt alone would print lower case.
    return fmt::format("[ProgressBarElementVO] Type={}, IsUnlocked={}, IsCompleted={}", Type,
                       Culture::FormatBool(IsUnlocked), Culture::FormatBool(IsCompleted));
}

void ProgressBarElementVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
