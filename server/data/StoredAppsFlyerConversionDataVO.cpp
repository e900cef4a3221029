#include "server/data/StoredAppsFlyerConversionDataVO.h"

namespace Vexlo::Lotto::Data {

void StoredAppsFlyerConversionDataVO::SerializeProperties() {
    Serialization()->SerializeElement("ENCSSO", ENCSSO);
}

void StoredAppsFlyerConversionDataVO::DeserializeProperties() {
    ENCSSO = Serialization()->DeserializeElement<std::string>("ENCSSO");
}

}  // namespace Vexlo::Lotto::Data
