#include "server/data/WebviewAppStatsVO.h"

namespace Vexlo::Lotto::Data {

void WebviewAppStatsVO::SerializeProperties() {
    auto s = Serialization();
    s->SerializeElement("platform", Platform);
    s->SerializeElement("appVersion", AppVersion);
    s->SerializeElement("deviceModel", DeviceModel);
    s->SerializeElement("operatingSystem", OperatingSystem);
}

}  // namespace Vexlo::Lotto::Data
