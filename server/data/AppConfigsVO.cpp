#include "server/data/AppConfigsVO.h"

namespace Vexlo::Lotto::Data {

void AppConfigsVO::DeserializeProperties() {
    auto s = Serialization();
    Launch = s->DeserializeElementVO<LaunchVO>("launch");
    Config = s->DeserializeElementVO<ConfigVO>("config");
    Api = s->DeserializeElementVO<ApiVO>("api");
    Copy = s->DeserializeDictionary<std::string>("copy");
}

}  // namespace Vexlo::Lotto::Data
