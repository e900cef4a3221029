#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/system/DateTime.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class Camera;
class ParticleSystem;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class LiveDrawingCardElement;
class LiveDrawingNumberElement;
class ViewLiveDrawingTransitionManager;

// The live drawing's layout: the board and the cards' rows, the banner and the drawing time, the
// replay's two buttons, the particle cameras with their raw images, and the footers of both kinds
// of drawing (through the transition manager).
class ViewLiveDrawingContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewLiveDrawingContent>& fields);

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ChooseTimeBtn, MainMenuBtn;
    std::shared_ptr<Engine::UI::RectTransform> DrawingNumbersParent, DrawingCardsParent;
    std::shared_ptr<Engine::UI::Label> BannerLbl, DrawTimeLbl;
    std::shared_ptr<LiveDrawingNumberElement> LiveDrawingNumberElementCopy;
    std::shared_ptr<LiveDrawingCardElement> LiveDrawingCardElementCopy;
    std::shared_ptr<Engine::UI::RectTransform> ParticleAnchor;
    std::shared_ptr<Engine::Camera> ParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> ParticlesRawImage;
    std::shared_ptr<Engine::ParticleSystem> Particles;
    std::shared_ptr<Engine::UI::RectTransform> PartyParticlesContainer;
    std::shared_ptr<Engine::Camera> BackgroundPartyParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> BackgroundPartyParticlesRawImage;
    std::vector<std::shared_ptr<Engine::ParticleSystem>> PartyParticles;

    // Made from the layout's "TransitionManager." references when the content is created.
    std::shared_ptr<ViewLiveDrawingTransitionManager> TransitionManager;

    Engine::Event<> OnChangeTime;
    Engine::Event<> OnMainMenu;

    // The banner, the drawing time and the buttons for a live drawing or a replay.
    void Init(bool isLiveDraw, bool isCash, const Tarsil::System::DateTime& drawDate);
    std::shared_ptr<Engine::Tweening::Sequence> PlayIn();
    std::shared_ptr<Engine::Tweening::Sequence> PlayOut();

    // The drawing time as the screens show it: one minute on, snapped to a ten-minute mark a minute
    // away, Eastern, "h:mm tt ET".
    static std::string DisplayedDrawingTime(const Tarsil::System::DateTime& drawDate);
    // Says once per drawing why the screens show another time than its draw time, when they do.
    static void NoteDisplayedDrawingTime(const Tarsil::System::DateTime& drawDate);

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    void HandleChooseTime();
    void HandleMainMenu();

    bool m_IsCash = false;
    Tarsil::System::DateTime m_DrawDate;
    bool m_IsLiveDraw = false;
    bool m_Listening = false;

    std::shared_ptr<Engine::UI::RectTransform> TmVisuals, TmFooterVisuals;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> TmTokenFooter, TmCashFooter;
    std::shared_ptr<Engine::UI::Image> TmBannerAbove, TmBannerMid, TmBannerBehind;
};

}  // namespace Vexlo::Lotto::UI
