#pragma once

#include <concepts>
#include <memory>

#include "server/data/GreatJobDataVO.h"

namespace Vexlo::Lotto::Data {

class GreatJobDataVOExtensions {
public:
    GreatJobDataVOExtensions() = delete;

    template <std::derived_from<GreatJobDataVO> T>
    static std::shared_ptr<T> Show2X(std::shared_ptr<T> vo) {
        vo->ShouldShow2X = true;
        return vo;
    }
    template <std::derived_from<GreatJobDataVO> T>
    static std::shared_ptr<T> ShowVIP(std::shared_ptr<T> vo) {
        vo->ShouldShowVIP = true;
        return vo;
    }
    template <std::derived_from<GreatJobDataVO> T>
    static std::shared_ptr<T> ShowTokens(std::shared_ptr<T> vo) {
        vo->ShouldShowTokens = true;
        return vo;
    }
};

}  // namespace Vexlo::Lotto::Data
