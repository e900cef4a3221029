/*
 * Fills the link map from the configuration and answers lookups by key.
 */
#include "server/data/MidTierServiceUrlsVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

std::string MidTierServiceUrlsVO::GetURL(const std::string& key) const {
    const std::string* url = m_Urls.Find(key);
    // Returns a copy, so the result outlives later map changes.
    return url ? *url : std::string();
}

void MidTierServiceUrlsVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
