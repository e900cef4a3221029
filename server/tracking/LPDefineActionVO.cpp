/*
 * Writes a message definition with its arguments nested as a list, and disposes those arguments
 * together with the definition.
 */
#include "server/tracking/LPDefineActionVO.h"

#include "framework/data/SerializationUtil.h"

namespace Vexlo::Common::SDK {

void LPDefineActionVO::SerializeProperties() {
    auto s = Serialization();
    s->SerializeElement("Name", Name);
    s->SerializeElement("Kind", Kind);
    s->SerializeListVO("Args", Args);
}

void LPDefineActionVO::DisposeSelf() {
    for (auto& arg : Args)
        if (arg) arg->Dispose();
    // An argument still held elsewhere is already disposed by now.
    Args.clear();
    TAbstractDataVO::DisposeSelf();
}

}  // namespace Vexlo::Common::SDK
