/*
 * Fills in particle launcher data step by step, each step returning the pointer it was given so
 * that calls can be chained. The token steps all pass through one private helper that sets the
 * parent and the effect together. Steps change the shared object itself, so every holder of the
 * pointer sees the result.
 */
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Random.h"
#include "server/data/ParticleLauncherDataVO.h"

namespace Vexlo::Lotto::Data {

class ParticleLauncherDataVOExtensions {
public:
    ParticleLauncherDataVOExtensions() = delete;

    // The template keeps the caller's own type through the chain, so a derived object's further
    // steps stay available. The pointer must not be null, as it is dereferenced at once.
    template <std::derived_from<ParticleLauncherDataVO> T>
    static std::shared_ptr<T> AddDuration(std::shared_ptr<T> vo, float seconds) {
        vo->Duration = seconds;
        return vo;
    }
    template <std::derived_from<ParticleLauncherDataVO> T>
    static std::shared_ptr<T> AddFlippedImage(std::shared_ptr<T> vo, Engine::Color tint) {
        // The flag and the tint are set together, so a tint passed here is never left without its
        // flag.
        vo->HasFlippedImage = true;
        vo->FlippedImageColor = tint;
        return vo;
    }
    template <std::derived_from<ParticleLauncherDataVO> T>
    static std::shared_ptr<T> AddTokenBottomFountain(std::shared_ptr<T> vo,
                                                     std::shared_ptr<Engine::Transform> parent) {
        return Effect(std::move(vo), std::move(parent), TokenEffectType::BottomFountain);
    }
    template <std::derived_from<ParticleLauncherDataVO> T>
    static std::shared_ptr<T> AddTokenBottomDoubleFountain(std::shared_ptr<T> vo,
                                                           std::shared_ptr<Engine::Transform> parent) {
        return Effect(std::move(vo), std::move(parent), TokenEffectType::BottomDoubleFountain);
    }
    template <std::derived_from<ParticleLauncherDataVO> T>
    static std::shared_ptr<T> AddTokenShower(std::shared_ptr<T> vo,
                                             std::shared_ptr<Engine::Transform> parent) {
        return Effect(std::move(vo), std::move(parent), TokenEffectType::Shower);
    }
    template <std::derived_from<ParticleLauncherDataVO> T>
    static std::shared_ptr<T> AddTokenExplosion(std::shared_ptr<T> vo,
                                                std::shared_ptr<Engine::Transform> parent) {
        return Effect(std::move(vo), std::move(parent), TokenEffectType::Explosion);
    }
    // One of the four effects, uniformly at random from the engine's generator.
    template <std::derived_from<ParticleLauncherDataVO> T>
    static std::shared_ptr<T> AddRandomTokenEffect(std::shared_ptr<T> vo,
                                                   std::shared_ptr<Engine::Transform> parent) {
        // Relies on the upper bound being excluded: with COUNT at 4 the draw is 0 to 3. Effects
        // must stay numbered from 0 without gaps, with COUNT last.
        const auto type = static_cast<TokenEffectType>(
            Engine::Random::Range(0, static_cast<int32_t>(TokenEffectType::COUNT)));
        return Effect(std::move(vo), std::move(parent), type);
    }

private:
    // Overwrites both values, so the last token step in a chain wins.
    template <typename T>
    static std::shared_ptr<T> Effect(std::shared_ptr<T> vo, std::shared_ptr<Engine::Transform> parent,
                                     TokenEffectType type) {
        vo->Parent = std::move(parent);
        vo->TokenType = type;
        return vo;
    }
};

}  // namespace Vexlo::Lotto::Data
