#include "server/data/MidTierServiceUrlsVO.h"

namespace Vexlo::Lotto::Data {

std::string MidTierServiceUrlsVO::GetURL(const std::string& key) const {
    const std::string* url = m_Urls.Find(key);
    return url ? *url : std::string();
}

void MidTierServiceUrlsVO::DeserializeProperties() {
    m_Urls = Serialization()->DeserializeDictionary<std::string>("midtier_urls");
}

}  // namespace Vexlo::Lotto::Data
