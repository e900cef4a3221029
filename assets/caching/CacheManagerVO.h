#pragma once

#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::Caching {

// A list of cache group ids, stored as "Groups". The cache manager itself neither writes nor reads it.
class CacheManagerVO : public Data::TAbstractDataVO {
public:
    std::vector<std::string> Groups;

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::Caching
