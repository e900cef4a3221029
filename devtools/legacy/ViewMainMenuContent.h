/*
 * Holds the scene references that the main menu controller works with, and builds the three
 * transition managers from some of them. The controller fetches this content after the prefab has
 * loaded, writes texts, colors and textures straight into the public fields, and starts the panel
 * animations through the manager accessors. The references come first and the managers second, so
 * the accessors are of use once the view has been initialized.
 */
#pragma once

#include <memory>
#include <vector>

#include "devtools/legacy/ViewMainMenuKenoGameTransitionManager.h"
#include "devtools/legacy/ViewMainMenuLottoGameTransitionManager.h"
#include "devtools/legacy/ViewMainMenuScratchCardTransitionManager.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
// Forward declarations are enough here because a shared_ptr may point to an incomplete type. The
// transition manager headers are included in full because their parts structs are held by value
// below.
class Camera;
class ParticleSystem;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class SwipeArea;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::UI {

// The old main menu's layout: the lotto and keno panels with their front and back layers, the
// scratch-card fan, the labels and buttons, the drag surface, two particle cameras with the raw
// images they draw into, and the parts of the three transition managers, which the content makes
// once its fields are read.
class ViewMainMenuContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewMainMenuContent>& fields);

    // The controller uses nearly all of these without a null check, so they have to be assigned
    // before its InitAfterPrefabLoadComplete runs.
    std::shared_ptr<Engine::UI::RectTransform> LogoContainer;
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> LottoGame;
    std::shared_ptr<Engine::UI::RectTransform> LottoGameBack;
    std::shared_ptr<Engine::UI::RectTransform> KenoGame;
    std::shared_ptr<Engine::UI::RectTransform> KenoGameBack;
    std::shared_ptr<Engine::UI::RectTransform> KenoGameBackgroundParticles;
    std::shared_ptr<Engine::UI::RectTransform> KenoLiveDrawStartingContainer;
    // Switched off at the end of the controller's init, and switched on again when the fan is due
    // to appear with the lotto panel.
    std::shared_ptr<Engine::UI::RectTransform> ScratchCards;
    std::shared_ptr<Engine::UI::RectTransform> ScratchCardsParticlePosition;
    std::shared_ptr<Engine::UI::RectTransform> ScratchCardsEnabledContainer;
    std::shared_ptr<Engine::UI::RectTransform> ScratchCardsEnabledBG;
    std::shared_ptr<Engine::UI::RectTransform> ScratchCardsUnlockLabels;
    std::shared_ptr<Engine::UI::RectTransform> LottoBadgeContainer;
    std::shared_ptr<Engine::UI::RectTransform> KenoBadgeContainer;
    std::shared_ptr<Engine::UI::RectTransform> KenoTimerContainer;
    std::shared_ptr<Engine::UI::Image> LottoGameBackground;
    std::shared_ptr<Engine::UI::Image> KenoGameBackground;
    // Its size in the layout is the box that the controller scales the downloaded picture into.
    // Without a usable picture the object is hidden.
    std::shared_ptr<Engine::UI::RawImage> BadgeImg;
    // The controller hides this label and writes the greeting into KenoWelcomeLbl.
    std::shared_ptr<Engine::UI::Label> WelcomeLbl;
    std::shared_ptr<Engine::UI::Label> KenoWelcomeLbl;
    std::shared_ptr<Engine::UI::Label> VevazEdedeJackpotAmountLbl;
    std::shared_ptr<Engine::UI::Label> CardsAmountLbl;
    std::shared_ptr<Engine::UI::Label> CardsTimerLbl;
    std::shared_ptr<Engine::UI::Label> LottoGamePlayLbl;
    std::shared_ptr<Engine::UI::Label> ScratchCardUnlockLbl;
    std::shared_ptr<Engine::UI::Label> ScratchCardUnlockedLbl;
    std::shared_ptr<Engine::UI::Label> KenoGamePlayLbl;
    std::shared_ptr<Engine::UI::Label> KenoGameTimerLbl;
    std::shared_ptr<Engine::UI::Label> KenoGameCardTimerLbl;
    std::shared_ptr<Engine::UI::Label> KenoBannerLbl;
    std::shared_ptr<Engine::UI::Label> KenoDrawLbl;
    std::vector<std::shared_ptr<Engine::UI::Label>> KenoCardHeaderLbls;
    std::shared_ptr<Engine::UI::Label> KenoLiveDrawStartingLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LottoPlayBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> KenoGameBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> KenoPlayBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LottoGameBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ScratchCardsBtn;
    std::shared_ptr<Tarsil::UGUI::SwipeArea> SwipeArea;
    // The camera, raw image and particle system work as a set: the controller makes a render
    // texture, the camera draws into it and the image shows it. The keno set below works the same
    // way.
    std::shared_ptr<Engine::Camera> CardParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> CardsParticlesRawImage;
    std::shared_ptr<Engine::ParticleSystem> CardParticles;
    std::shared_ptr<Engine::Camera> KenoBackgroundParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> KenoBackgroundParticlesRawImage;
    std::shared_ptr<Engine::ParticleSystem> KenoCircleParticles;
    std::shared_ptr<Engine::ParticleSystem> KenoSoftParticles;

    // These accessors return a reference to the member, so code that needs a manager later, such
    // as a tween callback, should copy the pointer.
    const std::shared_ptr<ViewMainMenuLottoGameTransitionManager>& LottoGameTransitionManager() const {
        return m_LottoGameTransitionManager;
    }
    const std::shared_ptr<ViewMainMenuKenoGameTransitionManager>& KenoGameTransitionManager() const {
        return m_KenoGameTransitionManager;
    }
    const std::shared_ptr<ViewMainMenuScratchCardTransitionManager>& ScratchCardTransitionManager() const {
        return m_ScratchCardTransitionManager;
    }

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    // Members are destroyed in reverse order, so with the parts declared first, the content lets
    // go of its managers before the parts.
    LottoGameTransitionParts m_LottoGameParts;
    KenoGameTransitionParts m_KenoGameParts;
    ScratchCardTransitionParts m_ScratchCardParts;
    std::shared_ptr<ViewMainMenuLottoGameTransitionManager> m_LottoGameTransitionManager;
    std::shared_ptr<ViewMainMenuKenoGameTransitionManager> m_KenoGameTransitionManager;
    std::shared_ptr<ViewMainMenuScratchCardTransitionManager> m_ScratchCardTransitionManager;
};

}  // namespace Vexlo::Lotto::UI
