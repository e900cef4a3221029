/*
 * Reads one network entry from its serialized form, mapping the name to a known network key and
 * trimming the ad unit id.
 */
#include "ads/app/LottoAdNetworkVO.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "framework/data/SerializationUtil.h"

namespace Vexlo::Lotto::Ads::Data {
namespace {
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    // Empty or all-blank text ends here, before npos could be used as a start position.
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}
}  // namespace

LottoAdNetworkVO::LottoAdNetworkVO(std::string name, std::string adUnitId)
    : m_Name(std::move(name)), m_AdUnitId(std::move(adUnitId)) {}

std::string LottoAdNetworkVO::ConvertNetworkName(const std::string& name) {
    std::string probe = Trim(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(probe.begin(), probe.end(), probe.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A substring is enough: " MoPub Video " becomes "mopub".
    if (probe.find("appnexus") != std::string::npos) return "appnexus";
    if (probe.find("mopub") != std::string::npos) return "mopub";
    Engine::Log::Info("<color=#FF0000>Network name not recognized: " + name + "</color>");
    // An unknown name keeps its case and its outer blanks.
    return name;
}

void LottoAdNetworkVO::DeserializeProperties() {
    auto s = Serialization();
    m_Name = ConvertNetworkName(s->DeserializeElement<std::string>("name"));
    // Only blanks are removed from the id; its case stays.
    m_AdUnitId = Trim(s->DeserializeElement<std::string>("androidId"));
}

std::string LottoAdNetworkVO::ToString() const {
    return "[NetworkVO: Name=" + m_Name + ", Id=" + m_AdUnitId + "]";
}

}  // namespace Vexlo::Lotto::Ads::Data
