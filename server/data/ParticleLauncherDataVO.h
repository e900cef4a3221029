#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "framework/data/TAbstractDataVO.h"
#include "server/data/TokenEffectType.h"

namespace Vexlo::Lotto::Data {

// A particle celebration: where it plays, for how long, which token effect and an optional tinted
// flipped image.
class ParticleLauncherDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    static std::shared_ptr<ParticleLauncherDataVO> Create();

    std::shared_ptr<Engine::Transform> Parent;
    float Duration = 0;
    bool HasFlippedImage = false;
    Engine::Color FlippedImageColor;
    TokenEffectType TokenType = TokenEffectType::BottomFountain;
};

}  // namespace Vexlo::Lotto::Data
