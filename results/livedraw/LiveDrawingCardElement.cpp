/*
 * Builds one keno card from a drawing result, brings it on screen, reacts to drawn numbers and
 * turns it over between its number side and its payout side. Init must run first: it fills the
 * texts, works out the payouts and creates the number cells that Contains and DOSelect search
 * later. PlayIn then lifts the card to its resting place. A turn starts with VerticalFlip or
 * HorizontalFlip, which prepares the hidden face, followed by DOCardFlip, which swaps the faces
 * halfway and ends by attaching the edge buttons. m_IsFront tells which face is showing and
 * m_Listening whether the buttons are attached.
 */
#include "results/livedraw/LiveDrawingCardElement.h"

#include <fmt/format.h>

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/records/KenoDrawingCardResultVO.h"
#include "games/keno/records/KenoModeGamePlayVO.h"
#include "results/livedraw/LiveDrawingCardNumberElement.h"
#include "results/livedraw/LiveDrawingPayouts.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace T = Engine::Tweening;
using Data::KenoDrawingCardResultVO;
using Tarsil::System::Culture;

namespace {
// The constant exists for its initialiser, which registers the type during static initialisation
// under this exact string.
const bool s_Registered =
    Engine::ComponentRegistry::Register<LiveDrawingCardElement>("Vexlo.Lotto.UI.LiveDrawingCardElement");

constexpr char NUMBER_LAYOUT[] = "LiveDrawingCardNumberElement_TProc.prefab";

// For a SceneObject pointer both overloads match equally well and C++ prefers this non-template
// one. The template below serves components, whose scene object has to be fetched first.
void Show(const std::shared_ptr<Engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}
template <typename C>
void Show(const std::shared_ptr<C>& component, bool show) {
    if (component) component->sceneObject()->SetActive(show);
}
float Width(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
    return rect ? rect->sizeDelta().x : 0;
}
float TextWidth(const std::shared_ptr<Engine::UI::Label>& label) {
    return label ? label->preferredSize().x : 0;
}
void PlaceX(const std::shared_ptr<Engine::UI::RectTransform>& rect, float x) {
    if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}
// Without a locale manager the key itself is returned, so the label still gets some text.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}
}  // namespace

// The string keys are independent of the C++ names, so the compiler does not notice when a key and
// the data that uses it drift apart.
void LiveDrawingCardElement::DescribeFields(Engine::FieldTable<LiveDrawingCardElement>& f) {
    f.Field("Completed", &LiveDrawingCardElement::Completed);
    f.Field("DidNotPlay", &LiveDrawingCardElement::DidNotPlay);
    f.Field("CardContainer", &LiveDrawingCardElement::CardContainer);
    f.Field("CardBack", &LiveDrawingCardElement::CardBack);
    f.Field("CardFront", &LiveDrawingCardElement::CardFront);
    f.Field("DrawingNumberParent", &LiveDrawingCardElement::DrawingNumberParent);
    f.Field("TokenContainer", &LiveDrawingCardElement::TokenContainer);
    f.Field("CashContainer", &LiveDrawingCardElement::CashContainer);
    f.Field("NoMatchesContainer", &LiveDrawingCardElement::NoMatchesContainer);
    f.Field("UpToCash", &LiveDrawingCardElement::UpToCash);
    f.Field("CardNumberLbl", &LiveDrawingCardElement::CardNumberLbl);
    f.Field("CardNumberBackLbl", &LiveDrawingCardElement::CardNumberBackLbl);
    f.Field("MatchedLbl", &LiveDrawingCardElement::MatchedLbl);
    f.Field("CashAmountLbl", &LiveDrawingCardElement::CashAmountLbl);
    f.Field("TokenAmountLbl", &LiveDrawingCardElement::TokenAmountLbl);
    f.Field("NoMatchesLbl", &LiveDrawingCardElement::NoMatchesLbl);
    f.Field("PlusIcon", &LiveDrawingCardElement::PlusIcon);
    f.Field("TokenIcon", &LiveDrawingCardElement::TokenIcon);
    f.Field("CashIcon", &LiveDrawingCardElement::CashIcon);
    f.Field("CardBG", &LiveDrawingCardElement::CardBG);
    f.Field("CardBackBG", &LiveDrawingCardElement::CardBackBG);
    f.Field("TopBtn", &LiveDrawingCardElement::TopBtn);
    f.Field("BottomBtn", &LiveDrawingCardElement::BottomBtn);
    f.Field("LeftBtn", &LiveDrawingCardElement::LeftBtn);
    f.Field("RightBtn", &LiveDrawingCardElement::RightBtn);
    f.Field("LiveDrawingCardNumberElementCopy", &LiveDrawingCardElement::LiveDrawingCardNumberElementCopy);
}

// Meant to run once per card: FlipCard toggles and the cells are appended, so a second call would
// show the back and add another set of cells.
void LiveDrawingCardElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                  const std::shared_ptr<KenoDrawingCardResultVO>& data, bool isCashDrawing) {
    auto t = transform();
    t->SetParent(parent);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    m_isCashDrawing = isCashDrawing;
    // m_IsFront starts out false, so this toggle shows the front. That path also skips
    // UpdateAmounts, which depends on texts and values set further down.
    FlipCard();
    if (CardContainer) {
        // The card waits tilted and lowered; PlayIn undoes both. The drop is relative to the
        // layout's position, but PlayIn ends at {0, 0} whatever that position was.
        CardContainer->SetLocalEulerAngles({-30, 0, 0});
        const auto at = CardContainer->anchoredPosition();
        CardContainer->SetAnchoredPosition({at.x, at.y - RISE});
    }
    // An empty result stands in for a null one, so the code below can read its fields without
    // checking.
    m_DataVO = data ? data : Make<KenoDrawingCardResultVO>();
    const auto& card = *m_DataVO;
    auto app = AppContent::Instance();
    if (const auto& clock = app->KenoController()) {
        const auto color = clock->GetKenoColorForCard(card.CardIndex);
        if (CardBG) CardBG->SetColor(color);
        if (CardBackBG) CardBackBG->SetColor(color);
    }
    const bool played = WasPlayed();
    // The two statuses are tested separately, so a card with any other status shows neither
    // marker.
    const bool notPlayed = card.Status == KenoDrawingCardResultVO::STATUS_DID_NOT_PLAY;

    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    const auto numberParent =
        DrawingNumberParent ? std::static_pointer_cast<Engine::Transform>(DrawingNumberParent) : transform();
    // A played card with 7 picks gives cells 0 to 6 their numbers and cells 7 to 9 a 0. A card
    // that was not played gets 0 in each cell.
    for (int32_t i = 0; i < NUMBER_COUNT; ++i) {
        // A played card short of picks shows "X" where a pick is missing.
        const int32_t number = played && static_cast<size_t>(i) < card.UserNumbers.size()
                                   ? card.UserNumbers[static_cast<size_t>(i)]
                                   : 0;
        auto cell = assets->CreateUnmanagedComponent<LiveDrawingCardNumberElement>(NUMBER_LAYOUT);
        // A failed creation ends the loop but not Init. Later code walks the vector instead of
        // counting to NUMBER_COUNT, so a shorter list is fine there.
        if (!cell) {
            Engine::Log::Error("[LiveDrawingCardElement] - no card number layout");
            break;
        }
        cell->sceneObject()->SetActive(true);
        cell->Init(numberParent, number);
        m_LiveDrawingCardNumberElements.push_back(cell);
    }
    Show(LiveDrawingCardNumberElementCopy, false);

    Show(Completed, played);
    Show(DidNotPlay, notPlayed);
    // CardIndex counts from zero and the label from one: index 0 reads "01" and index 11 reads
    // "12".
    const std::string cardNumber = fmt::format("{:02d}", card.CardIndex + 1);
    if (CardNumberLbl) CardNumberLbl->SetText(cardNumber);
    if (CardNumberBackLbl) CardNumberBackLbl->SetText(cardNumber);
    // Nothing is put between the copy and the count, so any space or colon has to come from the
    // copy itself.
    if (MatchedLbl)
        MatchedLbl->SetText(Copy(Data::CopyConstants::CP_KENO_DIW_MATCHED) +
                            std::to_string(card.NumberOfMatches));
    if (NoMatchesLbl) NoMatchesLbl->SetText(Copy(Data::CopyConstants::CP_LIVEDRAW_NOMATCHES));

    const auto pay = KenoPayLists();
    const int32_t m = card.NumberOfMatches;
    // A standard drawing leaves m_CashValue at 0, which is what keeps the cash part hidden in
    // UpdateAmounts.
    if (m_isCashDrawing) {
        m_CashValue = PayoutFor(pay ? &pay->CashTimeCashPayouts : nullptr, m);
        m_TokenValue = PayoutFor(pay ? &pay->CashTimeTokenPayouts : nullptr, m);
        if (CashAmountLbl) CashAmountLbl->SetText("$" + Culture::FormatNumber(m_CashValue, "N0") + "!");
    } else {
        m_TokenValue = PayoutFor(pay ? &pay->StandardTimeTokenPayouts : nullptr, m);
    }
    if (TokenAmountLbl) TokenAmountLbl->SetText(Culture::FormatNumber(m_TokenValue, "N0") + "!");
}

bool LiveDrawingCardElement::WasPlayed() const {
    return m_DataVO && m_DataVO->Status == KenoDrawingCardResultVO::STATUS_COMPLETED;
}

// Swaps the faces at once, without animation. The amounts are laid out each time the back comes
// up, by which time Init has set their texts.
void LiveDrawingCardElement::FlipCard() {
    m_IsFront = !m_IsFront;
    Show(CardFront, m_IsFront);
    Show(CardBack, !m_IsFront);
    if (!m_IsFront) UpdateAmounts();
}

// Positions depend on the measured text widths, so this has to run after the amount texts are set.
void LiveDrawingCardElement::UpdateAmounts() {
    const float wt = TextWidth(TokenAmountLbl);
    const float a = Width(TokenIcon);
    if (TokenAmountLbl) {
        if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(TokenAmountLbl->transform())) {
            // With centred pivots, a 40 wide icon and 100 wide text put the label at 30 and the
            // icon at 30 - (50 + 20 + 10) = -50. The icon then ends at -30 and the text starts at
            // -20, a gap of 10.
            rect->SetAnchoredPosition({a * 0.5f + 10, 0});
            PlaceX(TokenIcon, rect->anchoredPosition().x - (wt * 0.5f + a * 0.5f + 10));
        }
    }
    const bool tokens = m_TokenValue != 0, cash = m_CashValue != 0;
    // The choice rests on the payouts, not on the match count: a card with matches that pay
    // nothing also shows this container.
    Show(NoMatchesContainer, !tokens && !cash);
    Show(TokenContainer, tokens);
    Show(CashContainer, cash);
    Show(PlusIcon, cash);
    if (tokens && cash) {
        const float tokenX = TokenAmountLbl ? TokenAmountLbl->transform()->localPosition().x : 0;
        // The plus follows the token text with a gap of 10: text at 30 and 100 wide with a 20 wide
        // icon gives 30 + 50 + 10 + 10 = 100.
        PlaceX(PlusIcon, tokenX + (wt * 0.5f + Width(PlusIcon) * 0.5f + 10));
        const float wc = TextWidth(CashAmountLbl);
        const float u = Width(UpToCash);
        if (CashAmountLbl) {
            if (auto rect =
                    std::dynamic_pointer_cast<Engine::UI::RectTransform>(CashAmountLbl->transform())) {
                // Same scheme as the token pair, with UpToCash in the icon's place: widths of 60
                // and 80 put the amount at 35 and UpToCash at -45.
                rect->SetAnchoredPosition({u * 0.5f + 5, 0});
                PlaceX(UpToCash, rect->anchoredPosition().x - (wc * 0.5f + u * 0.5f + 10));
            }
        }
    } else if (tokens && TokenContainer) {
        // With tokens alone there is nothing to share the row with, so the container is anchored
        // to the middle of its parent.
        TokenContainer->SetAnchorMin({0.5f, 0.5f});
        TokenContainer->SetAnchorMax({0.5f, 0.5f});
        TokenContainer->SetPivot({0.5f, 0.5f});
    }
}

// Cells showing "X" hold 0, so asking for 0 finds them; drawn numbers are expected to start at 1.
bool LiveDrawingCardElement::Contains(int32_t number) const {
    for (const auto& cell : m_LiveDrawingCardNumberElements)
        if (cell->Number() == number) return true;
    return false;
}

// The returned tween covers the rise alone. The tilt is straightened by a second half-second tween
// started on completion, so the card is still moving when the returned one ends.
std::shared_ptr<T::Tween> LiveDrawingCardElement::PlayIn() {
    auto move = T::MoveAnchored(CardContainer, {0, 0}, 0.5f);
    move->OnComplete(Engine::Bound(this, [this] {
        if (CardContainer) T::RotateLocal(CardContainer, {0, 0, 0}, 0.5f)->SetEase(T::Ease::OutBack, 5);
    }));
    return move;
}

// Scale is put back to 1 first, so that punches in quick succession do not build on a
// half-finished one. The kill targets the container, so it also hits a rise or a turn still
// running there.
std::shared_ptr<T::Tween> LiveDrawingCardElement::DOCardPunch() {
    CardContainer->SetLocalScale({1, 1, 1});
    T::Tweens::Kill(CardContainer);
    return T::PunchScale(CardContainer, {0.1f, 0.1f, 0.1f}, 0.5f, 7, 0.5f);
}

// The result is the punch of the first matching cell, while its delayed colour change runs on its
// own. Callers must handle null, as many drawn numbers are not on the card.
std::shared_ptr<T::Tween> LiveDrawingCardElement::DOSelect(int32_t winningNumber, float delay) {
    for (const auto& cell : m_LiveDrawingCardNumberElements)
        if (cell->Number() == winningNumber) return cell->DOSelect(delay);
    return nullptr;
}

// Pre-turns the hidden face by 180 about x, so that the container's own 180 brings it upright. It
// must run before DOCardFlip, since m_IsFront changes halfway through the turn.
void LiveDrawingCardElement::VerticalFlip() {
    const auto& hidden = m_IsFront ? CardBack : CardFront;
    if (!hidden) return;
    hidden->SetLocalEulerAngles({180, 0, 0});
    hidden->SetLocalScale({1, 1, 1});
}

// A half turn about y mirrors the face left to right, and the x scale of -1 cancels that. Both
// flips set rotation and scale, which clears what an earlier turn along the other axis left
// behind.
void LiveDrawingCardElement::HorizontalFlip() {
    const auto& hidden = m_IsFront ? CardBack : CardFront;
    if (!hidden) return;
    hidden->SetLocalEulerAngles({0, 0, 0});
    hidden->SetLocalScale({-1, 1, 1});
}

// localRotation is half of the turn and is applied twice: {90, 0, 0} goes from 0 to 90 and then on
// to 180. The returned tween ends at the halfway point, before the new face has settled.
std::shared_ptr<T::Tween> LiveDrawingCardElement::DOCardFlip(Engine::Vector3 localRotation) {
    auto half = T::RotateLocalBy(CardContainer, localRotation, 0.5f);
    half->SetEase(T::Ease::InQuad);
    half->OnComplete(Engine::Bound(this, [this, localRotation] {
        if (!CardContainer) return;
        // At 90 degrees the card is edge-on, so the swap of faces cannot be seen.
        FlipCard();
        T::RotateLocalBy(CardContainer, localRotation, 0.5f)
            ->SetEase(T::Ease::OutBack, 2.5f)
            ->OnComplete(Engine::Bound(this, [this] {
                if (!CardContainer) return;
                // The faces keep where they are on screen while the container's turn is undone.
                for (const auto& face : {CardFront, CardBack})
                    if (face) face->SetParent(transform(), true);
                // Each turn has to start from zero, otherwise its halfway point would not be
                // edge-on and the angles prepared by the flip methods would not fit.
                CardContainer->SetLocalEulerAngles({0, 0, 0});
                for (const auto& face : {CardFront, CardBack}) {
                    if (!face) continue;
                    face->SetParent(CardContainer, true);
                    face->SetAnchoredPosition({0, 0});
                }
                // Clicks are accepted again from here. This also attaches the buttons the first
                // time a card is turned by a direct call.
                AddListeners();
            }));
    }));
    return half;
}

// The listeners go first so that a second click cannot start another turn during this one;
// DOCardFlip puts them back. The other three handlers differ in axis and direction.
void LiveDrawingCardElement::HandleTop() {
    RemoveListeners();
    VerticalFlip();
    DOCardFlip({90, 0, 0});
}

void LiveDrawingCardElement::HandleBottom() {
    RemoveListeners();
    VerticalFlip();
    DOCardFlip({-90, 0, 0});
}

void LiveDrawingCardElement::HandleLeft() {
    RemoveListeners();
    HorizontalFlip();
    DOCardFlip({0, 90, 0});
}

void LiveDrawingCardElement::HandleRight() {
    RemoveListeners();
    HorizontalFlip();
    DOCardFlip({0, -90, 0});
}

// m_Listening makes repeated calls harmless: each handler is added once and RemoveListeners has
// one matching removal to do.
void LiveDrawingCardElement::AddListeners() {
    if (m_Listening) return;
    m_Listening = true;
    if (TopBtn) TopBtn->OnClick.Add(this, &LiveDrawingCardElement::HandleTop);
    if (BottomBtn) BottomBtn->OnClick.Add(this, &LiveDrawingCardElement::HandleBottom);
    if (LeftBtn) LeftBtn->OnClick.Add(this, &LiveDrawingCardElement::HandleLeft);
    if (RightBtn) RightBtn->OnClick.Add(this, &LiveDrawingCardElement::HandleRight);
}

void LiveDrawingCardElement::RemoveListeners() {
    if (!m_Listening) return;
    m_Listening = false;
    if (TopBtn) TopBtn->OnClick.Remove(this, &LiveDrawingCardElement::HandleTop);
    if (BottomBtn) BottomBtn->OnClick.Remove(this, &LiveDrawingCardElement::HandleBottom);
    if (LeftBtn) LeftBtn->OnClick.Remove(this, &LiveDrawingCardElement::HandleLeft);
    if (RightBtn) RightBtn->OnClick.Remove(this, &LiveDrawingCardElement::HandleRight);
}

// The card created its cells and disposes of them here, passing over those already disposed.
// Tweens on the container are killed first, and the base class comes last, once the members are
// released.
void LiveDrawingCardElement::DisposeSelf() {
    RemoveListeners();
    if (CardContainer) T::Tweens::Kill(CardContainer);
    for (const auto& cell : m_LiveDrawingCardNumberElements)
        if (cell && !cell->IsDisposed()) cell->Dispose();
    m_LiveDrawingCardNumberElements.clear();
    m_DataVO.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
