#pragma once

#include <string>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The init data of the video-ad bookend screen: its tint, its text and how long it animates.
class VideoAdBookendVO : public Tarsil::Data::TAbstractDataVO {
public:
    Engine::Color Color;
    std::string Copy;
    float AnimateTimeSeconds = 0;
};

}  // namespace Vexlo::Lotto::Data
