#pragma once

namespace Engine::Tweening {

// Easing curves: how a tween's progress maps to the share of the change applied. A tween that names
// no ease uses OutQuad (see Tween::SetEase); a sequence's own timeline is Linear unless given one.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InOutFlash,
};

}  // namespace Engine::Tweening
