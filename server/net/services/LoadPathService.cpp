/*
 * Holds the setup shared by the path requests, adding the device parameter before a derived
 * constructor adds its own.
 */
#include "server/net/services/LoadPathService.h"

namespace Vexlo::Lotto::Net {

LoadPathService::LoadPathService(const std::optional<std::string>& gmt) : BaseLotto20Service(gmt) {
    AddParam("device", "android");
}

std::string LoadPathService::ToString() const {
    return "Vexlo.Lotto.Net.LoadPathService";
}

}  // namespace Vexlo::Lotto::Net
