#include "assets/caching/CacheItemVO.h"

namespace Tarsil::Caching {

void CacheItemVO::SerializeProperties() {
    auto s = Serialization();
    s->SerializeElement<std::string>("ID", ID);
    if (MD5)
        s->SerializeElement<std::string>("MD5", *MD5);
    else
        s->SerializeElement<std::optional<std::string>>("MD5", std::nullopt);
    s->SerializeElement<int64_t>("BytesTotal", BytesTotal);
    s->SerializeElement<int64_t>("UTCExpiryDate", UTCExpiryDate.Ticks());
}

void CacheItemVO::DeserializeProperties() {
    auto s = Serialization();
    ID = s->DeserializeElement<std::string>("ID");
    MD5 = s->DeserializeElement<std::optional<std::string>>("MD5");
    BytesTotal = s->DeserializeElement<int64_t>("BytesTotal");
    UTCExpiryDate = System::DateTime(s->DeserializeElement<int64_t>("UTCExpiryDate"), System::DateTimeKind::Utc);
}

}  // namespace Tarsil::Caching
