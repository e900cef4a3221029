/*
 * Copies four values of the reply's JSON into the fields; AllowedIncent and EGMT are read whether
 * or not "success" is true.
 */
#include "ads/appnexus/CheckSweepsResponseVO.h"

#include "framework/data/SerializationUtil.h"

namespace Tarsil::Ads::NetworkAppNexus {

void CheckSweepsResponseVO::DeserializeProperties() {
    auto s = Serialization();
    Success = s->DeserializeElement<bool>("success");
    AllowedIncent = s->DeserializeElement<bool>("allowed_incent");
    Error = s->DeserializeElement<std::string>("error");
    EGMT = s->DeserializeElement<std::string>("e_gmt");
}

}  // namespace Tarsil::Ads::NetworkAppNexus
