#include "assets/caching/CacheManagerVO.h"

#include "framework/data/SerializationUtil.h"

namespace Tarsil::Caching {

void CacheManagerVO::SerializeProperties() {
    Serialization()->SerializeList<std::string>("Groups", Groups);
}
void CacheManagerVO::DeserializeProperties() {
    Groups = Serialization()->DeserializeList<std::string>("Groups");
}

}  // namespace Tarsil::Caching
