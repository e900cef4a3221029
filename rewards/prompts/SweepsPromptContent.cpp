/*
 * Holds the parts of the sweepstakes prompt and sends balloons up across it. The animation makes a
 * row of balloons from one picture list, then a few from a second list that settle near the left
 * and right edges. Both groups share the picture counter and go through MakeBalloon, which records
 * each balloon so that disposal can stop its movement.
 */
#include "rewards/prompts/SweepsPromptContent.h"

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<SweepsPromptContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.SweepsPromptContent");
}

// Names each layout part and setting, including the picture lists and balloon counts that the
// animation reads.
void SweepsPromptContent::DescribeFields(Engine::FieldTable<SweepsPromptContent>& f) {
    using C = SweepsPromptContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("Background", &C::Background);
    f.Field("Close", &C::Close);
    f.Field("HeaderText", &C::HeaderText);
    f.Field("FooterText", &C::FooterText);
    f.Field("ParticleMaskContainer", &C::ParticleMaskContainer);
    f.Field("ParticlesContainer", &C::ParticlesContainer);
    f.Field("ContestNameLbl", &C::ContestNameLbl);
    f.Field("EntriesAmountLbl", &C::EntriesAmountLbl);
    f.Field("NextDrawLbl", &C::NextDrawLbl);
    f.Field("TotalEntriesLbl", &C::TotalEntriesLbl);
    f.Field("DrawDateLbl", &C::DrawDateLbl);
    f.Field("NameLbl", &C::NameLbl);
    f.Field("StateLbl", &C::StateLbl);
    f.Field("NoWinnerLbl", &C::NoWinnerLbl);
    f.Field("CloseButton", &C::CloseButton);
    f.Field("BackgroundParticleCamera", &C::BackgroundParticleCamera);
    f.Field("BackgroundParticlesRawImage", &C::BackgroundParticlesRawImage);
    f.Field("CircleParticles", &C::CircleParticles);
    f.Field("Elements", &C::Elements);
    f.Field("m_BalloonListNoStrings", &C::m_BalloonListNoStrings);
    f.Field("m_BalloonsListStrings", &C::m_BalloonsListStrings);
    f.Field("m_BalloonContainer", &C::m_BalloonContainer);
    f.Field("m_balloonPrefab", &C::m_balloonPrefab);
    f.Field("m_LeftAnchor", &C::m_LeftAnchor);
    f.Field("m_RightAnchor", &C::m_RightAnchor);
    f.Field("m_BalloonLine", &C::m_BalloonLine);
    f.Field("m_EndBalloons", &C::m_EndBalloons);
}

// The particle parts, the balloon pictures and the anchors are not asserted here.
void SweepsPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(Background, "Background");
    AssertAssigned(Close, "Close");
    AssertAssigned(HeaderText, "HeaderText");
    AssertAssigned(FooterText, "FooterText");
    AssertAssigned(ContestNameLbl, "ContestNameLbl");
    AssertAssigned(EntriesAmountLbl, "EntriesAmountLbl");
    AssertAssigned(NextDrawLbl, "NextDrawLbl");
    AssertAssigned(TotalEntriesLbl, "TotalEntriesLbl");
    AssertAssigned(DrawDateLbl, "DrawDateLbl");
    AssertAssigned(NameLbl, "NameLbl");
    AssertAssigned(StateLbl, "StateLbl");
    AssertAssigned(NoWinnerLbl, "NoWinnerLbl");
    AssertAssigned(CloseButton, "CloseButton");
    AssertAssigned(m_BalloonContainer, "m_BalloonContainer");
}

// Returns null if the layout cannot be created; a balloon that is returned is already active,
// parented and recorded.
std::shared_ptr<Engine::UI::Image> SweepsPromptContent::MakeBalloon(
    const std::shared_ptr<Engine::Sprite>& picture) {
    auto balloon =
        Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<Engine::UI::Image>(
            BALLOON_LAYOUT);
    if (!balloon) {
        Engine::Log::Error("[SweepsPromptContent] - no balloon layout");
        return nullptr;
    }
    balloon->sceneObject()->SetActive(true);
    // With false the balloon keeps its local placement values instead of its world position.
    balloon->transform()->SetParent(m_BalloonContainer, false);
    balloon->SetSprite(picture);
    m_Balloons.push_back(balloon);
    return balloon;
}

void SweepsPromptContent::RisingBalloonAnimation() {
    const float W = static_cast<float>(Engine::Screen::width());
    const float H = static_cast<float>(Engine::Screen::height());
    const float w = m_BalloonContainer->rect().width;
    // Three places around the left edge and three around the right, measured from the container's
    // centre. With a width of 600 the first is at x = -320 and the fourth at x = 270.
    m_BalloonEndPositions = {{-20 - w / 2, -10}, {-w / 2, -20}, {35 - w / 2, -60},
                             {w / 2 - 30, -10},  {w / 2, -20},  {w / 2 - 20, -65}};

    // An empty list ends the loop before the counter is used as an index.
    for (int32_t i = 0; i < m_BalloonLine && !m_BalloonListNoStrings.empty(); ++i) {
        auto balloon = MakeBalloon(m_BalloonListNoStrings[static_cast<size_t>(m_BalloonCounter)]);
        // One failure ends the whole animation, end balloons included, since the others would use
        // the same layout.
        if (!balloon) return;
        auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(balloon->transform());
        rect->SetLocalScale({2, 2, 1});
        // Spaces the row by a seventh of the screen width and starts it one screen height down. On
        // a width of 700, the first three balloons get x = -500, -400 and -300.
        rect->SetAnchoredPosition({(static_cast<float>(i) + 2) * W / 7 - W, -H});
        const float t = static_cast<float>(Engine::Random::Range(0, 15));
        const float d = static_cast<float>(Engine::Random::Range(5, 8));
        const float r = Engine::Random::Range(0.0f, 0.1f);
        // The first balloon has no delay, as its index is 0; the fourth waits at most 3 * 0.1 =
        // 0.3 seconds. OutBack carries each one slightly past its end height before it settles.
        Engine::Tweening::MoveY(rect, -t, d)->SetEase(Ease::OutBack)->SetDelay(static_cast<float>(i) * r);
        // Wraps round, so a row longer than the list uses the pictures again from the start.
        if (++m_BalloonCounter >= static_cast<int32_t>(m_BalloonListNoStrings.size())) m_BalloonCounter = 0;
    }
    // The second list may be shorter, so a counter left over from the first could point past its
    // end.
    m_BalloonCounter = 0;
    // Capped at the six positions above, whatever number the layout asks for.
    const int32_t ends = std::min<int32_t>(m_EndBalloons, static_cast<int32_t>(m_BalloonEndPositions.size()));
    for (int32_t j = 0; j < ends && !m_BalloonsListStrings.empty(); ++j) {
        auto balloon = MakeBalloon(m_BalloonsListStrings[static_cast<size_t>(m_BalloonCounter)]);
        if (!balloon) return;
        auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(balloon->transform());
        const auto end = m_BalloonEndPositions[static_cast<size_t>(j)];
        // x is final from the start; only y is animated.
        rect->SetAnchoredPosition({end.x, -H});
        const float d = static_cast<float>(Engine::Random::Range(5, 8));
        const float r = Engine::Random::Range(0.0f, 0.1f);
        Engine::Tweening::MoveY(rect, end.y, d)->SetEase(Ease::OutBack)->SetDelay(static_cast<float>(j) * r);
        if (++m_BalloonCounter >= static_cast<int32_t>(m_BalloonsListStrings.size())) m_BalloonCounter = 0;
    }
}

void SweepsPromptContent::DisposeSelf() {
    // A rise lasts several seconds, so the prompt can close in the middle of one. The moves are
    // killed before the list lets go of the balloons.
    for (const auto& balloon : m_Balloons)
        Engine::Tweening::Tweens::Kill(balloon->transform());
    m_Balloons.clear();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
