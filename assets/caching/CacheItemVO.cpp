#include "assets/caching/CacheItemVO.h"

#include "framework/data/SerializationUtil.h"

namespace Tarsil::Caching {

void CacheItemVO::SerializeProperties() {
    // The index vouches for the file that is on disk now: a save still waiting has already set the
    // record's new size and hash, and its bytes may never arrive.
    auto s = Serialization();
    s->SerializeElement<std::string>("ID", ID);
    if (m_MD5OnDisk)
        s->SerializeElement<std::string>("MD5", *m_MD5OnDisk);
    else
        s->SerializeElement<std::optional<std::string>>("MD5", std::nullopt);
    s->SerializeElement<int64_t>("BytesTotal", m_BytesOnDisk);
    s->SerializeElement<int64_t>("UTCExpiryDate", UTCExpiryDate.Ticks());
}

void CacheItemVO::DeserializeProperties() {
    auto s = Serialization();
    ID = s->DeserializeElement<std::string>("ID");
    MD5 = s->DeserializeElement<std::optional<std::string>>("MD5");
    BytesTotal = s->DeserializeElement<int64_t>("BytesTotal");
    UTCExpiryDate =
        System::DateTime(s->DeserializeElement<int64_t>("UTCExpiryDate"), System::DateTimeKind::Utc);
}

}  // namespace Tarsil::Caching
