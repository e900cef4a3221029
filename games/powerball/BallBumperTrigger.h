#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "framework/core/TBehaviour.h"

namespace Engine::UI {
class Image;
class RawImage;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Game::PowerBall {

// A bumper, star or target area of the ball-launch board. On waking it sizes its collider from its
// picture; when the ball touches it, it plays its sound, lights its glow and kicks (Bumper), pops
// (Star) or stays lit while touched (Target). TImage is the picture's kind: an image on the live
// board, a raw image on the DS board.
template <typename TImage>
class BasicBallBumperTrigger : public Tarsil::Core::TBehaviour, public Engine::IContact2DHandler {
public:
    enum class BumperType : int32_t { Bumper = 0, Star = 1, Target = 2 };

    static constexpr float BUMPER_ANIM_SPEED = 0.05f;
    static constexpr float SPIN_DEGREES_PER_FRAME = 1.5f;

    // Set in the layout.
    std::shared_ptr<TImage> BumperImage;
    std::shared_ptr<Engine::UI::Image> BumperGlow;
    BumperType m_BumperType = BumperType::Bumper;
    bool ShouldSpin = false;
    std::shared_ptr<Engine::Collider2D> BumperCollider;
    float ColliderOffset = 0;
    float ColliderWidth = 1;
    bool UseAxisX = false;

    void SetGlowAlpha(float alpha);
    float GlowAlpha() const { return m_GlowColor.a; }
    const Engine::Vector3& OriginPosition() const { return m_OriginPosition; }

    void OnCreate() override;
    void OnFrame() override;
    void OnContactStart2D(const Engine::Collision2D& collision) override;
    void OnContactEnd2D(const Engine::Collision2D& collision) override;

protected:
    void DisposeSelf() override;

private:
    void SizeCollider();
    static void PlaySound(const char* clip);

    Engine::Vector3 m_OriginPosition;
    Engine::Color m_GlowColor = Engine::Color::white();
};

class BallBumperTrigger : public BasicBallBumperTrigger<Engine::UI::Image> {};
class BallBumperTriggerDS : public BasicBallBumperTrigger<Engine::UI::RawImage> {};

}  // namespace Vexlo::Lotto::Game::PowerBall
