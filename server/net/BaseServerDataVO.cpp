/*
 * Reads the 1.0 envelope in two steps, since the status decides whether the error list is read at
 * all.
 */
#include "server/net/BaseServerDataVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {

bool BaseServerDataVO::IsStatusOk() const {
    return Status == ServerConstants::STATUS_OK;
}

void BaseServerDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    // Cleared first, so a record that is read again keeps no errors from the earlier answer.
    Errors.reset();
    if (Status == ServerConstants::STATUS_BAD)
        Errors = Serialization()->DeserializeListVO<ServerErrorVO>("errors");
}

}  // namespace Vexlo::Lotto::Data
