/*
 * Connects a screen layout to code: the layout's references are bound to members by name, and the
 * labels and buttons are then set up for either a live drawing or a replay. The transition
 * references land in private Tm members first and are handed over when InitView makes the
 * transition manager, so Init, PlayIn and PlayOut have one to work with. Button clicks leave as
 * this object's own events, which the controller subscribes to. The drawing time on the screen is
 * computed here and differs from the real draw time by a fixed rounding rule. DisposeSelf undoes
 * the subscriptions and drops the manager.
 */
#include "results/livedraw/ViewLiveDrawingContent.h"

#include "assets/services/DateTimeUtil.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/RunMonitor.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/livedraw/LiveDrawingCardElement.h"
#include "results/livedraw/LiveDrawingNumberElement.h"
#include "results/livedraw/ViewLiveDrawingTransitionManager.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;
using Tarsil::Util::StringContextualizer;

namespace {
// The constant exists so that the registration runs during static initialisation, before any
// layout can ask for this type by its string.
const bool s_Registered = Engine::ComponentRegistry::Register<ViewLiveDrawingContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.ViewLiveDrawingContent");

template <typename C>
void Show(const std::shared_ptr<C>& component, bool show) {
    if (component) component->sceneObject()->SetActive(show);
}
}  // namespace

// The member's own name becomes the field key, so renaming a member also changes the key it is
// bound under.
#define VEXLO_LD_FIELD(name) f.Field(#name, &ViewLiveDrawingContent::name)
// Maps a dotted key to a prefixed member: Visuals gives the key TransitionManager.Visuals and the
// member TmVisuals.
#define VEXLO_LD_TM_FIELD(name) f.Field("TransitionManager." #name, &ViewLiveDrawingContent::Tm##name)

void ViewLiveDrawingContent::DescribeFields(Engine::FieldTable<ViewLiveDrawingContent>& f) {
    VEXLO_LD_FIELD(ChooseTimeBtn);
    VEXLO_LD_FIELD(MainMenuBtn);
    VEXLO_LD_FIELD(DrawingNumbersParent);
    VEXLO_LD_FIELD(DrawingCardsParent);
    VEXLO_LD_FIELD(BannerLbl);
    VEXLO_LD_FIELD(DrawTimeLbl);
    VEXLO_LD_FIELD(LiveDrawingNumberElementCopy);
    VEXLO_LD_FIELD(LiveDrawingCardElementCopy);
    VEXLO_LD_FIELD(ParticleAnchor);
    VEXLO_LD_FIELD(ParticleCamera);
    VEXLO_LD_FIELD(ParticlesRawImage);
    VEXLO_LD_FIELD(Particles);
    VEXLO_LD_FIELD(PartyParticlesContainer);
    VEXLO_LD_FIELD(BackgroundPartyParticleCamera);
    VEXLO_LD_FIELD(BackgroundPartyParticlesRawImage);
    VEXLO_LD_FIELD(PartyParticles);
    VEXLO_LD_TM_FIELD(Visuals);
    VEXLO_LD_TM_FIELD(FooterVisuals);
    VEXLO_LD_TM_FIELD(TokenFooter);
    VEXLO_LD_TM_FIELD(CashFooter);
    VEXLO_LD_TM_FIELD(BannerAbove);
    VEXLO_LD_TM_FIELD(BannerMid);
    VEXLO_LD_TM_FIELD(BannerBehind);
}

#undef VEXLO_LD_FIELD
#undef VEXLO_LD_TM_FIELD

// The references checked here are the ones the screen is built around. The particle objects and
// the element copies are left out, and the controller tests those for null before using them.
void ViewLiveDrawingContent::AssertEditorAssignments() {
    AssertAssigned(ChooseTimeBtn, "ChooseTimeBtn");
    AssertAssigned(MainMenuBtn, "MainMenuBtn");
    AssertAssigned(DrawingNumbersParent, "DrawingNumbersParent");
    AssertAssigned(DrawingCardsParent, "DrawingCardsParent");
    AssertAssigned(BannerLbl, "BannerLbl");
    AssertAssigned(DrawTimeLbl, "DrawTimeLbl");
    AssertAssigned(ParticleAnchor, "ParticleAnchor");
}

void ViewLiveDrawingContent::InitView() {
    TransitionManager = Make<ViewLiveDrawingTransitionManager>();
    auto& tm = *TransitionManager;
    tm.Visuals = TmVisuals;
    tm.FooterVisuals = TmFooterVisuals;
    tm.TokenFooter = TmTokenFooter;
    tm.CashFooter = TmCashFooter;
    tm.BannerAbove = TmBannerAbove;
    tm.BannerMid = TmBannerMid;
    tm.BannerBehind = TmBannerBehind;
}

// A draw at 7:58 becomes 7:59, ends in 9 and shows as 8:00; one at 8:00 becomes 8:01, ends in 1
// and goes back to 8:00; one at 7:59 lands on 8:00 directly. Others just gain a minute, so 8:05
// shows as 8:06.
std::string ViewLiveDrawingContent::DisplayedDrawingTime(const Tarsil::System::DateTime& drawDate) {
    auto t = drawDate.AddMinutes(1);
    const int32_t lastDigit = t.Minute() % 10;
    if (lastDigit == 9)
        t = t.AddMinutes(1);
    else if (lastDigit == 1)
        t = t.AddMinutes(-1);
    return DateTimeUtil::FormatDateString(t, "h:mm tt", true);
}

void ViewLiveDrawingContent::NoteDisplayedDrawingTime(const Tarsil::System::DateTime& drawDate) {
    const std::string shown = DisplayedDrawingTime(drawDate);
    const std::string drawn = DateTimeUtil::FormatDateString(drawDate, "h:mm tt", true);
    // Shared by all screens and holding just the latest reported time, so opening the same drawing
    // several times in a row gives one note. Draws on a ten-minute mark show their true time and
    // return early.
    static std::string noted;
    if (shown == drawn || noted == drawn) return;
    noted = drawn;
    Tarsil::Core::RunMonitor::ReportNote("the drawing screens show the " + drawn + " drawing as " + shown +
                                         ": they show a draw time a minute late, or as the ten-minute mark "
                                         "when it falls on it or a minute or two before it");
}

void ViewLiveDrawingContent::Init(bool isLiveDraw, bool isCash, const Tarsil::System::DateTime& drawDate) {
    m_IsLiveDraw = isLiveDraw;
    m_IsCash = isCash;
    m_DrawDate = drawDate;
    if (TransitionManager) TransitionManager->Init(isCash);
    // Without a locale manager the copy key itself is shown in place of the text.
    const auto copy = [this](const char* key) {
        return m_LocaleManager ? m_LocaleManager->GetCopy(key) : key;
    };
    const std::string rewardType =
        copy(isCash ? CopyConstants::CP_LIVE_DRAWING_CASH : CopyConstants::CP_LIVE_DRAWING_TOKEN);
    // A replay gets the two buttons and carries its time inside the banner text; a live drawing
    // hides the buttons and uses the separate time label.
    Show(ChooseTimeBtn, !isLiveDraw);
    Show(MainMenuBtn, !isLiveDraw);
    Show(DrawTimeLbl, isLiveDraw);
    if (BannerLbl) {
        if (isLiveDraw)
            BannerLbl->SetText(StringContextualizer::ParseVars(
                copy(CopyConstants::CP_LIVE_DRAWING_BANNER_TITLE), {{"cv_reward_type", rewardType}}));
        else
            BannerLbl->SetText(StringContextualizer::ParseVars(
                copy(CopyConstants::CP_PREVIOUS_LIVE_DRAWING_BANNER_TITLE),
                {{"cv_time", DisplayedDrawingTime(drawDate)}, {"cv_reward_type", rewardType}}));
    }
    // Init may run again with other values, so the flag keeps the click handlers from being added
    // twice.
    if (!m_Listening) {
        m_Listening = true;
        if (ChooseTimeBtn) ChooseTimeBtn->OnClick.Add(this, &ViewLiveDrawingContent::HandleChooseTime);
        if (MainMenuBtn) MainMenuBtn->OnClick.Add(this, &ViewLiveDrawingContent::HandleMainMenu);
    }
}

void ViewLiveDrawingContent::HandleChooseTime() {
    OnChangeTime.Invoke(this);
}

void ViewLiveDrawingContent::HandleMainMenu() {
    OnMainMenu.Invoke(this);
}

// Returns null when there is no transition manager; the caller then has to supply its own
// sequence.
std::shared_ptr<Engine::Tweening::Sequence> ViewLiveDrawingContent::PlayIn() {
    return TransitionManager ? TransitionManager->PlayIn() : nullptr;
}

std::shared_ptr<Engine::Tweening::Sequence> ViewLiveDrawingContent::PlayOut() {
    return TransitionManager ? TransitionManager->PlayOut() : nullptr;
}

// The outgoing events are cleared first, so later clicks reach no subscriber. The handlers come
// off only if Init put them on, and the manager is disposed while its reference is still held.
void ViewLiveDrawingContent::DisposeSelf() {
    OnChangeTime.Clear();
    OnMainMenu.Clear();
    if (m_Listening) {
        m_Listening = false;
        if (ChooseTimeBtn) ChooseTimeBtn->OnClick.Remove(this, &ViewLiveDrawingContent::HandleChooseTime);
        if (MainMenuBtn) MainMenuBtn->OnClick.Remove(this, &ViewLiveDrawingContent::HandleMainMenu);
    }
    if (TransitionManager) TransitionManager->Dispose();
    TransitionManager.reset();
    PartyParticles.clear();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
