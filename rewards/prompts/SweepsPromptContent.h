#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class Camera;
template <typename T>
class FieldTable;
class ParticleSystem;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// The weekly sweepstakes prompt's layout: the panel with the contest, the entries, the next drawing
// and the last winner, the background particles rendered off-screen, and the balloons that rise
// once the panel is in.
class SweepsPromptContent : public BaseLottoUGUIContent {
public:
    static constexpr char BALLOON_LAYOUT[] = "SweepsBalloon_TProc.prefab";

    static void DescribeFields(Engine::FieldTable<SweepsPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> Background;
    std::shared_ptr<Engine::UI::RectTransform> Close;
    std::shared_ptr<Engine::UI::RectTransform> HeaderText;
    std::shared_ptr<Engine::UI::RectTransform> FooterText;
    std::shared_ptr<Engine::UI::RectTransform> ParticleMaskContainer;
    std::shared_ptr<Engine::UI::RectTransform> ParticlesContainer;
    std::shared_ptr<Engine::UI::Label> ContestNameLbl;
    std::shared_ptr<Engine::UI::Label> EntriesAmountLbl;
    std::shared_ptr<Engine::UI::Label> NextDrawLbl;
    std::shared_ptr<Engine::UI::Label> TotalEntriesLbl;
    std::shared_ptr<Engine::UI::Label> DrawDateLbl;
    std::shared_ptr<Engine::UI::Label> NameLbl;
    std::shared_ptr<Engine::UI::Label> StateLbl;
    std::shared_ptr<Engine::UI::Label> NoWinnerLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton;
    std::shared_ptr<Engine::Camera> BackgroundParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> BackgroundParticlesRawImage;
    std::vector<std::shared_ptr<Engine::ParticleSystem>> CircleParticles;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> Elements;

    std::vector<std::shared_ptr<Engine::Sprite>> m_BalloonListNoStrings;
    std::vector<std::shared_ptr<Engine::Sprite>> m_BalloonsListStrings;
    std::shared_ptr<Engine::UI::RectTransform> m_BalloonContainer;
    std::shared_ptr<Engine::UI::Image> m_balloonPrefab;
    std::shared_ptr<Engine::UI::RectTransform> m_LeftAnchor;
    std::shared_ptr<Engine::UI::RectTransform> m_RightAnchor;
    int32_t m_BalloonLine = 14;
    int32_t m_EndBalloons = 6;
    std::vector<Engine::Vector2> m_BalloonEndPositions;
    int32_t m_BalloonCounter = 0;

    // Builds the balloons and starts them rising: a line of balloons across the screen, then the
    // end balloons with strings towards the container's sides.
    void RisingBalloonAnimation();

    const std::vector<std::shared_ptr<Engine::UI::Image>>& Balloons() const { return m_Balloons; }

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::UI::Image> MakeBalloon(const std::shared_ptr<Engine::Sprite>& picture);

    std::vector<std::shared_ptr<Engine::UI::Image>> m_Balloons;
};

}  // namespace Vexlo::Lotto::UI
