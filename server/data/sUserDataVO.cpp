/*
 * Reads the user-data record from its field table, then the address id by hand.
 */
#include "server/data/sUserDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void sUserDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    addressId = Serialization()->DeserializeElement<std::string>("addressId");
    // An empty id gets the default.
    if (addressId.empty()) addressId = DEFAULT_ADDRESS_ID;
}

}  // namespace Vexlo::Lotto::Data
