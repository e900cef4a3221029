/*
 * Binds the main menu layout to its members and owns the three transition managers built from it.
 * Loading fills the single references and three groups of parts through DescribeFields,
 * AssertEditorAssignments checks the single references, and InitView turns each group into a
 * manager for the lotto, keno or scratch card area. InitView therefore has to come after the
 * fields are filled. Disposal goes the other way: managers first, then the parts, then the base
 * class.
 */
#include "devtools/legacy/ViewMainMenuContent.h"

#include "devtools/legacy/MainMenuBallBounceElement.h"
#include "devtools/legacy/MainMenuKenoCard.h"
#include "devtools/legacy/VevazEdedeMenuLightElement.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/SwipeArea.h"

namespace Vexlo::Lotto::UI {

namespace {
// Names the base class next to the type, and runs during static initialization. The order of that
// step between source files is not fixed by the language, so other static initializers shouldn't
// count on this type being registered already.
const bool s_Registered = Engine::ComponentRegistry::Register<ViewMainMenuContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.ViewMainMenuContent");
}

// A new reference needs a member, a line here and, when it must be present, a line in
// AssertEditorAssignments. The string is what identifies the field, so a member can be renamed
// without touching the key, but changing a key breaks its match with layouts that use the old one.
void ViewMainMenuContent::DescribeFields(Engine::FieldTable<ViewMainMenuContent>& f) {
    using C = ViewMainMenuContent;
    f.Field("LogoContainer", &C::LogoContainer);
    f.Field("Visuals", &C::Visuals);
    f.Field("LottoGame", &C::LottoGame);
    f.Field("LottoGameBack", &C::LottoGameBack);
    f.Field("KenoGame", &C::KenoGame);
    f.Field("KenoGameBack", &C::KenoGameBack);
    f.Field("KenoGameBackgroundParticles", &C::KenoGameBackgroundParticles);
    f.Field("KenoLiveDrawStartingContainer", &C::KenoLiveDrawStartingContainer);
    f.Field("ScratchCards", &C::ScratchCards);
    f.Field("ScratchCardsParticlePosition", &C::ScratchCardsParticlePosition);
    f.Field("ScratchCardsEnabledContainer", &C::ScratchCardsEnabledContainer);
    f.Field("ScratchCardsEnabledBG", &C::ScratchCardsEnabledBG);
    f.Field("ScratchCardsUnlockLabels", &C::ScratchCardsUnlockLabels);
    f.Field("LottoBadgeContainer", &C::LottoBadgeContainer);
    f.Field("KenoBadgeContainer", &C::KenoBadgeContainer);
    f.Field("KenoTimerContainer", &C::KenoTimerContainer);
    f.Field("LottoGameBackground", &C::LottoGameBackground);
    f.Field("KenoGameBackground", &C::KenoGameBackground);
    f.Field("BadgeImg", &C::BadgeImg);
    f.Field("WelcomeLbl", &C::WelcomeLbl);
    f.Field("KenoWelcomeLbl", &C::KenoWelcomeLbl);
    f.Field("VevazEdedeJackpotAmountLbl", &C::VevazEdedeJackpotAmountLbl);
    f.Field("CardsAmountLbl", &C::CardsAmountLbl);
    f.Field("CardsTimerLbl", &C::CardsTimerLbl);
    f.Field("LottoGamePlayLbl", &C::LottoGamePlayLbl);
    f.Field("ScratchCardUnlockLbl", &C::ScratchCardUnlockLbl);
    f.Field("ScratchCardUnlockedLbl", &C::ScratchCardUnlockedLbl);
    f.Field("KenoGamePlayLbl", &C::KenoGamePlayLbl);
    f.Field("KenoGameTimerLbl", &C::KenoGameTimerLbl);
    f.Field("KenoGameCardTimerLbl", &C::KenoGameCardTimerLbl);
    f.Field("KenoBannerLbl", &C::KenoBannerLbl);
    f.Field("KenoDrawLbl", &C::KenoDrawLbl);
    f.Field("KenoCardHeaderLbls", &C::KenoCardHeaderLbls);
    f.Field("KenoLiveDrawStartingLbl", &C::KenoLiveDrawStartingLbl);
    f.Field("LottoPlayBtn", &C::LottoPlayBtn);
    f.Field("KenoGameBtn", &C::KenoGameBtn);
    f.Field("KenoPlayBtn", &C::KenoPlayBtn);
    f.Field("LottoGameBtn", &C::LottoGameBtn);
    f.Field("ScratchCardsBtn", &C::ScratchCardsBtn);
    f.Field("SwipeArea", &C::SwipeArea);
    f.Field("CardParticleCamera", &C::CardParticleCamera);
    f.Field("CardsParticlesRawImage", &C::CardsParticlesRawImage);
    f.Field("CardParticles", &C::CardParticles);
    f.Field("KenoBackgroundParticleCamera", &C::KenoBackgroundParticleCamera);
    f.Field("KenoBackgroundParticlesRawImage", &C::KenoBackgroundParticlesRawImage);
    f.Field("KenoCircleParticles", &C::KenoCircleParticles);
    f.Field("KenoSoftParticles", &C::KenoSoftParticles);
    // These three keys carry the managers' names, yet they fill plain groups of parts. The
    // managers themselves don't exist until InitView makes them, so reading the manager members
    // before that gives nothing to work with.
    f.Field("LottoGameTransitionManager", &C::m_LottoGameParts);
    f.Field("KenoGameTransitionManager", &C::m_KenoGameParts);
    f.Field("ScratchCardTransitionManager", &C::m_ScratchCardParts);
}

// Passes each reference together with its key, so a report can name the field concerned.
// KenoCardHeaderLbls and the three groups of parts are bound above but are not in this list, so
// code that uses them can't take this method as proof that they were filled.
void ViewMainMenuContent::AssertEditorAssignments() {
    AssertAssigned(LogoContainer, "LogoContainer");
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(LottoGame, "LottoGame");
    AssertAssigned(LottoGameBack, "LottoGameBack");
    AssertAssigned(KenoGame, "KenoGame");
    AssertAssigned(KenoGameBack, "KenoGameBack");
    AssertAssigned(KenoGameBackgroundParticles, "KenoGameBackgroundParticles");
    AssertAssigned(KenoLiveDrawStartingContainer, "KenoLiveDrawStartingContainer");
    AssertAssigned(ScratchCards, "ScratchCards");
    AssertAssigned(ScratchCardsParticlePosition, "ScratchCardsParticlePosition");
    AssertAssigned(ScratchCardsEnabledContainer, "ScratchCardsEnabledContainer");
    AssertAssigned(ScratchCardsEnabledBG, "ScratchCardsEnabledBG");
    AssertAssigned(ScratchCardsUnlockLabels, "ScratchCardsUnlockLabels");
    AssertAssigned(LottoBadgeContainer, "LottoBadgeContainer");
    AssertAssigned(KenoBadgeContainer, "KenoBadgeContainer");
    AssertAssigned(KenoTimerContainer, "KenoTimerContainer");
    AssertAssigned(LottoGameBackground, "LottoGameBackground");
    AssertAssigned(KenoGameBackground, "KenoGameBackground");
    AssertAssigned(BadgeImg, "BadgeImg");
    AssertAssigned(WelcomeLbl, "WelcomeLbl");
    AssertAssigned(KenoWelcomeLbl, "KenoWelcomeLbl");
    AssertAssigned(VevazEdedeJackpotAmountLbl, "VevazEdedeJackpotAmountLbl");
    AssertAssigned(CardsAmountLbl, "CardsAmountLbl");
    AssertAssigned(CardsTimerLbl, "CardsTimerLbl");
    AssertAssigned(LottoGamePlayLbl, "LottoGamePlayLbl");
    AssertAssigned(ScratchCardUnlockLbl, "ScratchCardUnlockLbl");
    AssertAssigned(ScratchCardUnlockedLbl, "ScratchCardUnlockedLbl");
    AssertAssigned(KenoGamePlayLbl, "KenoGamePlayLbl");
    AssertAssigned(KenoGameTimerLbl, "KenoGameTimerLbl");
    AssertAssigned(KenoGameCardTimerLbl, "KenoGameCardTimerLbl");
    AssertAssigned(KenoBannerLbl, "KenoBannerLbl");
    AssertAssigned(KenoDrawLbl, "KenoDrawLbl");
    AssertAssigned(KenoLiveDrawStartingLbl, "KenoLiveDrawStartingLbl");
    AssertAssigned(LottoPlayBtn, "LottoPlayBtn");
    AssertAssigned(KenoGameBtn, "KenoGameBtn");
    AssertAssigned(KenoPlayBtn, "KenoPlayBtn");
    AssertAssigned(LottoGameBtn, "LottoGameBtn");
    AssertAssigned(ScratchCardsBtn, "ScratchCardsBtn");
    AssertAssigned(SwipeArea, "SwipeArea");
    AssertAssigned(CardParticleCamera, "CardParticleCamera");
    AssertAssigned(CardsParticlesRawImage, "CardsParticlesRawImage");
    AssertAssigned(CardParticles, "CardParticles");
    AssertAssigned(KenoBackgroundParticleCamera, "KenoBackgroundParticleCamera");
    AssertAssigned(KenoBackgroundParticlesRawImage, "KenoBackgroundParticlesRawImage");
    AssertAssigned(KenoCircleParticles, "KenoCircleParticles");
    AssertAssigned(KenoSoftParticles, "KenoSoftParticles");
}

// Makes one manager from each group of parts, so the groups must be filled by now. Call it once
// for each view: a second call would overwrite the three pointers without calling Dispose on the
// managers they held.
void ViewMainMenuContent::InitView() {
    m_LottoGameTransitionManager = Make<ViewMainMenuLottoGameTransitionManager>(m_LottoGameParts);
    m_KenoGameTransitionManager = Make<ViewMainMenuKenoGameTransitionManager>(m_KenoGameParts);
    m_ScratchCardTransitionManager = Make<ViewMainMenuScratchCardTransitionManager>(m_ScratchCardParts);
}

// Also works when InitView never ran, because each manager is tested for null before it is
// disposed.
void ViewMainMenuContent::DisposeSelf() {
    // The exchange empties the member before Dispose runs, so anything that looks at this content
    // during the disposal finds no manager instead of a half-disposed one. A repeated call skips
    // it for the same reason.
    if (auto manager = std::exchange(m_LottoGameTransitionManager, nullptr)) manager->Dispose();
    if (auto manager = std::exchange(m_KenoGameTransitionManager, nullptr)) manager->Dispose();
    if (auto manager = std::exchange(m_ScratchCardTransitionManager, nullptr)) manager->Dispose();
    // Assigning an empty value lets go of the references that the groups themselves hold. This
    // comes after the managers are disposed, so their own cleanup runs while these groups are
    // still filled.
    m_LottoGameParts = {};
    m_KenoGameParts = {};
    m_ScratchCardParts = {};
    // The base class cleans up last, once nothing that was built on top of the layout is left in
    // this class.
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
