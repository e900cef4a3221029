/*
 * Ties the two board layouts to the members that the controller works on. DescribeFields links
 * layout entries to members by name, and InitView then adds what no layout supplies: the label
 * materials and the transition manager, which is built from the parts the layout filled in.
 * BallStart and BallStop turn two marker points into the ends of the launch shot. The template
 * bodies live here, so the instantiations at the end decide which boards exist.
 */
#include "games/powerball/ViewPowerBallContent.h"

#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/powerball/BallTarget.h"

namespace Vexlo::Lotto::Game::PowerBall {

// The table is the contract with the layout. The three label materials are left out because
// InitView makes them.
template <typename TImage, typename TTarget, typename TTransition>
template <typename T>
void BasicViewPowerBallContent<TImage, TTarget, TTransition>::DescribeFields(Engine::FieldTable<T>& f) {
    using C = BasicViewPowerBallContent;
// The member's own name becomes the layout key, so renaming a member cuts its link to existing
// layouts.
#define VEXLO_PB_FIELD(name) f.Field(#name, &C::name)
    VEXLO_PB_FIELD(dollars500Lbl);
    VEXLO_PB_FIELD(dollars100Lbl);
    VEXLO_PB_FIELD(dollarsLbl);
    VEXLO_PB_FIELD(tokens2000Lbl);
    VEXLO_PB_FIELD(tokens10000Lbl);
    VEXLO_PB_FIELD(tokens20000Lbl);
    VEXLO_PB_FIELD(tokensLbl);
    VEXLO_PB_FIELD(BallParticles);
    VEXLO_PB_FIELD(BallParticleCamera);
    VEXLO_PB_FIELD(BallParticleRenderRawImage);
    VEXLO_PB_FIELD(WinParticles);
    VEXLO_PB_FIELD(BallImage);
    VEXLO_PB_FIELD(BackgroundImage);
    VEXLO_PB_FIELD(TubeForegroundImage);
    VEXLO_PB_FIELD(TubeBackgroundImage);
    VEXLO_PB_FIELD(LaunchButtonImage);
    VEXLO_PB_FIELD(SpringImage);
    VEXLO_PB_FIELD(LogoImage);
    VEXLO_PB_FIELD(BigPrizeImage);
    VEXLO_PB_FIELD(BigPrizeStarburstImage);
    VEXLO_PB_FIELD(BigPrizeCupOutlineImage);
    // The suffix decides the picture. The themes give 0 the large line, 1, 3 and 7 the triangle, 4
    // to 6 the small line, and 2 and 8 the medium line.
    VEXLO_PB_FIELD(BumperImage_0);
    VEXLO_PB_FIELD(BumperImage_1);
    VEXLO_PB_FIELD(BumperImage_2);
    VEXLO_PB_FIELD(BumperImage_3);
    VEXLO_PB_FIELD(BumperImage_4);
    VEXLO_PB_FIELD(BumperImage_5);
    VEXLO_PB_FIELD(BumperImage_6);
    VEXLO_PB_FIELD(BumperImage_7);
    VEXLO_PB_FIELD(BumperImage_8);
    VEXLO_PB_FIELD(BumperGlow_0);
    VEXLO_PB_FIELD(BumperGlow_1);
    VEXLO_PB_FIELD(BumperGlow_2);
    VEXLO_PB_FIELD(BumperGlow_3);
    VEXLO_PB_FIELD(BumperGlow_4);
    VEXLO_PB_FIELD(BumperGlow_5);
    VEXLO_PB_FIELD(BumperGlow_6);
    VEXLO_PB_FIELD(BumperGlow_7);
    VEXLO_PB_FIELD(BumperGlow_8);
    VEXLO_PB_FIELD(StarImages);
    VEXLO_PB_FIELD(StarGlows);
    VEXLO_PB_FIELD(GlowElements);
    VEXLO_PB_FIELD(BallTargetGlowElements);
    VEXLO_PB_FIELD(RulesBtn);
    VEXLO_PB_FIELD(FactsBtn);
    VEXLO_PB_FIELD(LaunchBtn);
    // Order matters: the controller gives row i of its prize table to entry i.
    VEXLO_PB_FIELD(BallTargets);
    VEXLO_PB_FIELD(Ball);
    VEXLO_PB_FIELD(Spring);
    VEXLO_PB_FIELD(PrizeLabelContainer);
    VEXLO_PB_FIELD(ScaleContainer);
    VEXLO_PB_FIELD(BallContainer);
    VEXLO_PB_FIELD(BallPointStart);
    VEXLO_PB_FIELD(BallPointStop);
    VEXLO_PB_FIELD(Stars);
    VEXLO_PB_FIELD(StarsContainer);
    VEXLO_PB_FIELD(Colliders);
    VEXLO_PB_FIELD(BallNumber);
#undef VEXLO_PB_FIELD
    // The one key that differs from its member: the layout fills the parts, and InitView builds
    // TransitionManager from them.
    f.Field("TransitionManager", &C::m_TransitionParts);
}

// Drops z, as the ball moves in the board's plane. A missing marker gives (0, 0).
template <typename TImage, typename TTarget, typename TTransition>
Engine::Vector2 BasicViewPowerBallContent<TImage, TTarget, TTransition>::BallStart() const {
    if (!BallPointStart) return {};
    const auto p = BallPointStart->localPosition();
    return {p.x, p.y};
}

// The far end of the shot; its distance from BallStart sets the launch time.
template <typename TImage, typename TTarget, typename TTransition>
Engine::Vector2 BasicViewPowerBallContent<TImage, TTarget, TTransition>::BallStop() const {
    if (!BallPointStop) return {};
    const auto p = BallPointStop->localPosition();
    return {p.x, p.y};
}

// Names the parts the launch itself is built on.
template <typename TImage, typename TTarget, typename TTransition>
void BasicViewPowerBallContent<TImage, TTarget, TTransition>::AssertEditorAssignments() {
    AssertAssigned(Ball, "Ball");
    AssertAssigned(Spring, "Spring");
    AssertAssigned(LaunchBtn, "LaunchBtn");
    AssertAssigned(ScaleContainer, "ScaleContainer");
    AssertAssigned(BallPointStart, "BallPointStart");
    AssertAssigned(BallPointStop, "BallPointStop");
}

template <typename TImage, typename TTarget, typename TTransition>
void BasicViewPowerBallContent<TImage, TTarget, TTransition>::InitView() {
    // The label looks are the content's own, so that a theme colours every label that uses one.
    for (auto* material : {&PrizeValueLabelMaterial, &PrizeValueLabelOutlineMaterial, &BallLabelMaterial})
        if (!*material) *material = Make<Engine::Material>();
    // Needs the layout's parts in place, so it cannot move to construction. The controller calls
    // Init on the manager later, before the first PlayIn.
    TransitionManager = Make<TTransition>(m_TransitionParts);
}

// The member is emptied before Dispose, so a second call finds no manager to dispose.
template <typename TImage, typename TTarget, typename TTransition>
void BasicViewPowerBallContent<TImage, TTarget, TTransition>::DisposeSelf() {
    if (auto manager = std::exchange(TransitionManager, nullptr)) manager->Dispose();
    Path::ViewPathGameContent::DisposeSelf();
}

namespace {
// Registration happens as a side effect of initialising this constant. The strings are the names
// under which the classes are looked up.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewPowerBallContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Game.PowerBall.ViewPowerBallContent") &&
    Engine::ComponentRegistry::Register<ViewPowerBallDSContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Game.PowerBall.ViewPowerBallDSContent");
}  // namespace

// Member templates such as DescribeFields are not covered by an explicit class instantiation; they
// are instantiated where they are used.
template class BasicViewPowerBallContent<Engine::UI::Image, BallTarget, ViewPowerBallTransitionManager>;
template class BasicViewPowerBallContent<Engine::UI::RawImage, BallTargetDS,
                                         ViewPowerBallDSTransitionManager>;

}  // namespace Vexlo::Lotto::Game::PowerBall
