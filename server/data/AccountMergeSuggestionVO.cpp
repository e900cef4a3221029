#include "server/data/AccountMergeSuggestionVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void AccountMergeSuggestionVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
