/*
 * Turns a prize object into an amount, a type and two claim texts; the nested type object is read
 * by its own class and reduced to an enum value.
 */
#include "path/data/InstantWinGamePrizeVO.h"

#include <optional>

#include "framework/data/FieldTableSerialization.h"
#include "path/data/PrizeTypePathElementVO.h"

namespace Vexlo::Lotto::AppLobby {

void InstantWinGamePrizeVO::PrizeTypeVO::DeserializeProperties() {
    const auto name = Serialization()->DeserializeElement<std::optional<std::string>>("name");
    if (!name) throw Tarsil::Data::SerializationException("Key \"name\": a prize type needs a name text.");
    Type = Data::PrizeTypePathElementVO::TypeFromName(*name);
}

// A null claim leaves both texts as they were; a claim with a code but no URL stores the code and
// an empty ClaimURL.
void InstantWinGamePrizeVO::StoreClaimInformation(std::shared_ptr<Data::ClaimInfoVO> claim) {
    if (!claim) return;
    ClaimCode = claim->ClaimCode.value_or(std::string());
    ClaimURL = claim->ClaimURL.value_or(std::string());
}

void InstantWinGamePrizeVO::SetDefaults() {
    if (PrizeType == Data::PrizeType::None) PrizeType = Data::PrizeType::Tokens;
}

// The default has to come after the reading: a null "prizeType" is stored as None and only then
// becomes Tokens.
void InstantWinGamePrizeVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    SetDefaults();
}

}  // namespace Vexlo::Lotto::AppLobby
