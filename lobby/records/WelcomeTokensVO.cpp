/*
 * The count is parsed into a local first, so a text that fails to parse cannot overwrite Tokens;
 * the description follows through the field table.
 */
#include "lobby/records/WelcomeTokensVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "framework/system/Culture.h"

namespace Vexlo::Lotto::Data {

void WelcomeTokensVO::DeserializeProperties() {
    uint64_t tokens = 0;
    if (Tarsil::System::Culture::TryParseUInt64(
            Serialization()->DeserializeElement<std::string>("welcome_token"), tokens))
        Tokens = tokens;
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
