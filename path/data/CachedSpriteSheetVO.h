#pragma once

#include <memory>

#include "path/data/CachedImageVO.h"
#include "path/data/CachedJsonVO.h"

namespace Vexlo::Lotto::Data {

// A sprite sheet: its image and its frame map.
class CachedSpriteSheetVO {
public:
    CachedSpriteSheetVO() = default;
    CachedSpriteSheetVO(std::shared_ptr<CachedImageVO> imageVO, std::shared_ptr<CachedJsonVO> jsonVO)
        : ImageVO(std::move(imageVO)), JsonVO(std::move(jsonVO)) {}

    std::shared_ptr<CachedImageVO> ImageVO;
    std::shared_ptr<CachedJsonVO> JsonVO;
};

}  // namespace Vexlo::Lotto::Data
