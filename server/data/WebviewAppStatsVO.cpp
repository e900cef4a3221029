/*
 * Writes the app statistics out under the names listed in Fields().
 */
#include "server/data/WebviewAppStatsVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void WebviewAppStatsVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
