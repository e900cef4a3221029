#include "assets/caching/CacheManagerVO.h"

namespace Tarsil::Caching {

void CacheManagerVO::SerializeProperties() {
    Serialization()->SerializeList<std::string>("Groups", Groups);
}
void CacheManagerVO::DeserializeProperties() {
    Groups = Serialization()->DeserializeList<std::string>("Groups");
}

}  // namespace Tarsil::Caching
