/*
 * Writes one message argument as a flat set of elements, with the type as its number and the color
 * as hex text.
 */
#include "server/tracking/LPActionArgVO.h"

#include "framework/data/SerializationUtil.h"
#include "framework/util/ColorUtil.h"

namespace Vexlo::Common::SDK {

void LPActionArgVO::SerializeProperties() {
    auto s = Serialization();
    s->SerializeElement("Name", Name);
    // FLOAT, for example, goes out as 5; renumbering the enum would change what the receiver
    // reads.
    s->SerializeElement("Type", static_cast<int32_t>(Type));
    s->SerializeElement("DFloat", DFloat);
    s->SerializeElement("DInt", DInt);
    s->SerializeElement("DString", DString);
    s->SerializeElement("DBool", DBool);
    s->SerializeElement("DFile", DFile);
    s->SerializeElement("DColor", Tarsil::Util::ColorUtil::ColorToHex32(DColor));
    s->SerializeElement("DAction", DAction);
}

}  // namespace Vexlo::Common::SDK
