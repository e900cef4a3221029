/*
 * Animates the lobby screen and owns the pop-out tile. OnCreate and Init bring the parts into
 * their hidden starting state and measure the screen; ShowIntro and PlayTileSelectPlayOut then
 * build tween sequences from those measures, so Init has to come first. The pop-out tile is
 * scrolled in and out by moving the main area between position 0 and PopoutScrollPosition. Results
 * leave through two events, OnTileClick and OnPlayOutComplete, and the running tweens are kept in
 * members so that DisposeSelf can kill them.
 */
#include "lobby/screen/ViewAppLobbyContent.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/locale/LocaleManager.h"
#include "lobby/AppLobbyLayout.h"
#include "lobby/tiles/AppLobbyInteractive2x2Tile.h"
#include "lobby/tiles/AppLobbyTileAssets.h"

namespace Vexlo::Lotto::AppLobby {

namespace T = Engine::Tweening;

namespace {
// The constant exists for its initialiser, which registers the class under this name during static
// initialisation.
const bool s_Registered = Engine::ComponentRegistry::Register<ViewAppLobbyContent, UI::BaseLottoUGUIContent>(
    "Vexlo.Lotto.AppLobby.ViewAppLobbyContent");
}

// Ties each field name to its member. A name here has to match the one used in the layout data, so
// renaming a member does not by itself mean renaming its string.
void ViewAppLobbyContent::DescribeFields(Engine::FieldTable<ViewAppLobbyContent>& f) {
    using C = ViewAppLobbyContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("InteractiveTileContainer", &C::InteractiveTileContainer);
    f.Field("TileSelectPlayOutRectTransform", &C::TileSelectPlayOutRectTransform);
    f.Field("TileSelectPlayOutCanvasGroup", &C::TileSelectPlayOutCanvasGroup);
    f.Field("TileSelectPlayOutImage", &C::TileSelectPlayOutImage);
    f.Field("TopBarWelcomeNameLabel", &C::TopBarWelcomeNameLabel);
    f.Field("WelcomeLabel", &C::WelcomeLabel);
    f.Field("WelcomeNameLabel", &C::WelcomeNameLabel);
    f.Field("LegalBar", &C::LegalBar);
    f.Field("SolidBackground", &C::SolidBackground);
    f.Field("RenderTextureBackground", &C::RenderTextureBackground);
    f.Field("SideBarContentContainer", &C::SideBarContentContainer);
    f.Field("SideBarContent", &C::SideBarContent);
    f.Field("CenterScrollRect", &C::CenterScrollRect);
    f.Field("CenterScrollAreaContainer", &C::CenterScrollAreaContainer);
    f.Field("CenterScrollAreaContent", &C::CenterScrollAreaContent);
    f.Field("CenterAnchorTileContainer", &C::CenterAnchorTileContainer);
    f.Field("CenterMainContentRect", &C::CenterMainContentRect);
    f.Field("WelcomeContainer", &C::WelcomeContainer);
    f.Field("HorizontalLayoutGroup", &C::HorizontalLayoutGroup);
    f.Field("NameBar", &C::NameBar);
}

// SolidBackground, RenderTextureBackground and NameBar are not asserted: a layout may lack them,
// and the code that uses them checks for null. The other fields are dereferenced freely after
// this, so a new required field belongs both here and in DescribeFields.
void ViewAppLobbyContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(InteractiveTileContainer, "InteractiveTileContainer");
    AssertAssigned(TileSelectPlayOutRectTransform, "TileSelectPlayOutRectTransform");
    AssertAssigned(TileSelectPlayOutCanvasGroup, "TileSelectPlayOutCanvasGroup");
    AssertAssigned(TileSelectPlayOutImage, "TileSelectPlayOutImage");
    AssertAssigned(TopBarWelcomeNameLabel, "TopBarWelcomeNameLabel");
    AssertAssigned(WelcomeLabel, "WelcomeLabel");
    AssertAssigned(WelcomeNameLabel, "WelcomeNameLabel");
    AssertAssigned(LegalBar, "LegalBar");
    AssertAssigned(SideBarContentContainer, "SideBarContentContainer");
    AssertAssigned(SideBarContent, "SideBarContent");
    AssertAssigned(CenterScrollRect, "CenterScrollRect");
    AssertAssigned(CenterScrollAreaContainer, "CenterScrollAreaContainer");
    AssertAssigned(CenterScrollAreaContent, "CenterScrollAreaContent");
    AssertAssigned(CenterAnchorTileContainer, "CenterAnchorTileContainer");
    AssertAssigned(CenterMainContentRect, "CenterMainContentRect");
    AssertAssigned(WelcomeContainer, "WelcomeContainer");
    AssertAssigned(HorizontalLayoutGroup, "HorizontalLayoutGroup");
}

// The welcome panel starts at scale zero because ShowIntro grows it to 1, and the transition
// rectangle stays invisible until a tile is chosen.
void ViewAppLobbyContent::OnCreate() {
    UI::BaseLottoUGUIContent::OnCreate();
    if (CenterAnchorTileContainer) AppLobbyLayout::ConfigureAnchorGrid(*CenterAnchorTileContainer);
    if (TileSelectPlayOutCanvasGroup) TileSelectPlayOutCanvasGroup->SetAlpha(0);
    if (WelcomeContainer) WelcomeContainer->SetLocalScale(Engine::Vector3::zero());
}

// Takes the measures the animations rely on. With Visuals at 1920 x 1080 the frame values are 960
// and 540, half the screen, and the transition's final size is 1940 x 1100, a little more than the
// screen so that no edge shows.
void ViewAppLobbyContent::Init() {
    const auto size = Visuals->rect().size();
    m_FrameWidth = size.x / 2;
    m_FrameHeight = size.y / 2;
    m_ScreenSize = {size.x + 20, size.y + 20};
    m_ScreenCenter = {0, 0};
    TopBarWelcomeNameLabel->SetAlpha(0);
    // ShowIntro switches the panel on again, and only for the first launch of a day.
    WelcomeContainer->sceneObject()->SetActive(false);
    if (SolidBackground) SolidBackground->SetActive(true);
    if (RenderTextureBackground) RenderTextureBackground->SetActive(true);
    InteractiveTileContainer->sceneObject()->SetActive(false);
    if (m_LocaleManager) LegalBar->SetText(m_LocaleManager->GetCopy("CP_IOS_DISCLAIMER"));
    LegalBar->sceneObject()->SetActive(false);
}

// The appended parts play one after another: main area, sidebar and name label take 0.6 s each,
// 1.8 s in all. On the first launch of a day the welcome panel comes before them, growing in,
// holding for 3 s and sliding away to the left.
std::shared_ptr<T::Sequence> ViewAppLobbyContent::ShowIntro(bool isFirstDailyLaunch) {
    auto sequence = T::Tweens::NewSequence();
    sequence->SetId(TWEEN_ID);
    if (isFirstDailyLaunch) {
        WelcomeContainer->sceneObject()->SetActive(true);
        sequence->Append(T::Scale(WelcomeContainer, 1.0f, TRANSITION_SECONDS)->SetEase(T::Ease::OutCubic));
        sequence->Append(T::MoveAnchoredX(WelcomeContainer, -m_FrameWidth, TRANSITION_SECONDS)
                             ->SetEase(T::Ease::OutCubic)
                             ->SetDelay(WELCOME_HOLD_SECONDS));
    }
    // The resting place is read before the area is pushed aside, and the tween leads back to it.
    // The push takes effect at once, not when the tween's turn comes: with x at 100 and a frame
    // width of 960 the area waits at 1060 and then slides to 100.
    const auto mainPlace = CenterScrollAreaContainer->anchoredPosition();
    CenterScrollAreaContainer->SetAnchoredPosition({mainPlace.x + m_FrameWidth, mainPlace.y});
    sequence->Append(T::MoveAnchoredX(CenterScrollAreaContainer, mainPlace.x, TRANSITION_SECONDS)
                         ->SetEase(T::Ease::OutCubic));
    // The same for the sidebar, which waits half a screen height lower and rises into place.
    const auto sidePlace = SideBarContentContainer->anchoredPosition();
    SideBarContentContainer->SetAnchoredPosition({sidePlace.x, sidePlace.y - m_FrameHeight});
    sequence->Append(T::MoveAnchoredY(SideBarContentContainer, sidePlace.y, TRANSITION_SECONDS)
                         ->SetEase(T::Ease::OutCubic));
    // Hiding the panel hangs on the last fade and not on the sequence, whose OnComplete is set by
    // the controller.
    auto welcome = WelcomeContainer;
    sequence->Append(T::Fade(std::static_pointer_cast<Engine::UI::Graphic>(TopBarWelcomeNameLabel), 1.0f,
                             TRANSITION_SECONDS)
                         ->OnComplete(Engine::Bound(this, [welcome] {
                             if (welcome && welcome->sceneObject()) welcome->sceneObject()->SetActive(false);
                         })));
    m_IntroSequence = sequence;
    return sequence;
}

// The width the pop-out adds, as a share of the scrollable range. With content 3000 wide in an
// area of 2000 the range is 1000, so a tile of 480 plus a spacing of 20 gives 0.5. The widths are
// read live, so the layout has to be rebuilt after the tile is added and before this is asked.
float ViewAppLobbyContent::PopoutScrollPosition() const {
    if (!m_InteractiveTile) return 0;
    const float range = CenterMainContentRect->rect().width - CenterScrollAreaContainer->rect().width;
    // Content that fits the area cannot scroll; returning 0 also keeps the division away from
    // zero.
    if (range <= 0) return 0;
    return (m_InteractiveTile->UIRectangle()->rect().width + HorizontalLayoutGroup->spacing()) / range;
}

// The shift is relative to the present position, so a second call would add another 70. ShowIntro
// takes the positions it finds as resting places, so this has to run before it.
void ViewAppLobbyContent::AdjustLayoutForIphoneX() {
    for (const auto& part : {SideBarContentContainer, CenterScrollAreaContainer, NameBar})
        if (part) {
            const auto at = part->anchoredPosition();
            part->SetAnchoredPosition({at.x + NOTCH_INSET, at.y});
        }
}

void ViewAppLobbyContent::ShowInteractiveTile(const std::shared_ptr<Data::AppLobbyTileDataVO>& record) {
    // A destroyed tile counts as none and is replaced. A tile that is still scrolling out is held
    // until its tween ends, so a request during that time is ignored.
    if (m_InteractiveTile && !m_InteractiveTile->IsDestroyed()) return;
    if (!record) return;
    InteractiveTileContainer->sceneObject()->SetActive(true);
    auto tile = AppLobbyTileAssets::Create<AppLobbyInteractive2x2Tile>(INTERACTIVE_TILE_ASSET);
    if (!tile) {
        Engine::Log::Error("ShowInteractiveTile: the pop-out tile could not be made");
        InteractiveTileContainer->sceneObject()->SetActive(false);
        return;
    }
    m_InteractiveTile = tile;
    auto rect = tile->UIRectangle();
    rect->SetParent(InteractiveTileContainer, false);
    rect->SetLocalScale(Engine::Vector3::one());
    rect->SetAsFirstSibling();
    rect->SetPivotWithoutMoving({0.5f, 0.5f});
    tile->Init(record);
    tile->OnClick.Add(this, &ViewAppLobbyContent::HandleInteractiveTileClick);
    tile->OnClose.Add(this, &ViewAppLobbyContent::HandleInteractiveTileClose);

    // The new tile widens the content. Rebuilding makes the widths current, the jump to
    // PopoutScrollPosition keeps the main tiles where they were, and the tween to 0 then slides
    // the pop-out into view.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(CenterMainContentRect);
    CenterScrollRect->SetHorizontalNormalizedPosition(PopoutScrollPosition());
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(CenterMainContentRect);
    if (m_ShowInteractiveTileTween) m_ShowInteractiveTileTween->Kill();
    m_ShowInteractiveTileTween = T::ScrollHorizontalTo(CenterScrollRect, 0.0f, POPOUT_SCROLL_SECONDS)
                                     ->SetEase(T::Ease::InOutCubic)
                                     ->SetId(TWEEN_ID);
}

// The click is passed on with this content as the sender, so a listener that needs the tile itself
// asks InteractiveTile().
void ViewAppLobbyContent::HandleInteractiveTileClick(Engine::Object*, const AppLobbyTileEventArgs& args) {
    OnTileClick.Invoke(this, args);
}

// Reverses ShowInteractiveTile. The listeners go first, so a second click or close during the
// scroll has no effect here, and the scroll area is disabled until the tween has ended.
void ViewAppLobbyContent::HandleInteractiveTileClose() {
    auto tile = m_InteractiveTile;
    if (!tile) return;
    tile->OnClick.Remove(this, &ViewAppLobbyContent::HandleInteractiveTileClick);
    tile->OnClose.Remove(this, &ViewAppLobbyContent::HandleInteractiveTileClose);
    CenterScrollRect->SetEnabled(false);
    if (m_HideInteractiveTileTween) m_HideInteractiveTileTween->Kill();
    // The target is worked out while the tile is still held; without it PopoutScrollPosition would
    // return 0 and nothing would move.
    m_HideInteractiveTileTween =
        T::ScrollHorizontalTo(CenterScrollRect, PopoutScrollPosition(), POPOUT_SCROLL_SECONDS)
            ->SetEase(T::Ease::InOutCubic)
            ->SetId(TWEEN_ID)
            ->OnComplete(Engine::Bound(this, [this, tile] {
                if (tile->sceneObject()) tile->sceneObject()->Destroy();
                m_InteractiveTile.reset();
                // With the tile gone the content is narrower, so position 0 now shows what
                // PopoutScrollPosition showed a moment ago.
                Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(CenterMainContentRect);
                CenterScrollRect->SetHorizontalNormalizedPosition(0);
                CenterScrollRect->SetEnabled(true);
                InteractiveTileContainer->sceneObject()->SetActive(false);
            }));
}

// Without a tile the rectangle starts from whatever size and place it last had.
void ViewAppLobbyContent::PlayTileSelectPlayOut(const std::shared_ptr<BaseAppLobbyTile>& tile,
                                                Engine::Color color) {
    TileSelectPlayOutCanvasGroup->SetAlpha(0);
    if (tile) {
        TileSelectPlayOutRectTransform->SetSizeDelta(tile->Size());
        if (tile->CenterAnchorPosition)
            TileSelectPlayOutRectTransform->SetPosition(tile->CenterAnchorPosition->position());
    }
    TileSelectPlayOutImage->SetColor(color);
    if (m_TileSelectPlayOutSequence) m_TileSelectPlayOutSequence->Kill();
    auto sequence = T::Tweens::NewSequence();
    sequence->SetId(TWEEN_ID);
    // The parts overlap: the fade fills 0 to 0.3 s, the move 0 to 0.6 s and the growth 0.2 to 0.8
    // s, so the growth decides when the sequence ends.
    sequence->Insert(0, T::Fade(TileSelectPlayOutCanvasGroup, 1.0f, 0.3f));
    sequence->Insert(
        0,
        T::MoveAnchored(TileSelectPlayOutRectTransform, m_ScreenCenter, 0.6f)->SetEase(T::Ease::InOutQuad));
    sequence->Insert(
        0.2f,
        T::ResizeDelta(TileSelectPlayOutRectTransform, m_ScreenSize, 0.6f)->SetEase(T::Ease::InOutQuad));
    sequence->OnComplete(
        Engine::Bound(this, [this] { OnPlayOutComplete.Invoke(this, Engine::EventArgs::Empty); }));
    m_TileSelectPlayOutSequence = sequence;
}

void ViewAppLobbyContent::KillTweens() {
    for (auto* tween : {&m_ShowInteractiveTileTween, &m_HideInteractiveTileTween})
        if (*tween) (*tween)->Kill();
    if (m_TileSelectPlayOutSequence) m_TileSelectPlayOutSequence->Kill();
    if (m_IntroSequence) m_IntroSequence->Kill();
}

// The tweens are killed first, because their callbacks use the tile, the events and the layout
// parts that are let go afterwards.
void ViewAppLobbyContent::DisposeSelf() {
    KillTweens();
    if (m_InteractiveTile) {
        m_InteractiveTile->OnClick.Remove(this, &ViewAppLobbyContent::HandleInteractiveTileClick);
        m_InteractiveTile->OnClose.Remove(this, &ViewAppLobbyContent::HandleInteractiveTileClose);
        m_InteractiveTile.reset();
    }
    OnPlayOutComplete.Clear();
    OnTileClick.Clear();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
