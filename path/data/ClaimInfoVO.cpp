/*
 * Reads the claim texts, then makes unset ones empty; a text that was read stays as it is.
 */
#include "path/data/ClaimInfoVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void ClaimInfoVO::SetDefaults() {
    if (!ClaimURL) ClaimURL = "";
    if (!ClaimCode) ClaimCode = "";
}

void ClaimInfoVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    SetDefaults();
}

}  // namespace Vexlo::Lotto::Data
