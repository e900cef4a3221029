#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A path to play: the lobby tile (or deep link) it comes from and how it is shown.
class PathDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    PathDataVO() = default;
    PathDataVO(int32_t pathId, std::string pathName, std::string logoImagePath, int32_t orientation,
               bool isGiftPack);

    int32_t PathId = 0;
    std::string PathName;
    std::string LogoImagePath;
    int32_t Orientation = 0;
    bool IsGiftPack = false;
    bool IsDeepLink = false;
    std::string SharedToken;
};

}  // namespace Vexlo::Lotto::Data
