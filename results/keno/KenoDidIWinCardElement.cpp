/*
 * Fills one card row from a result record and the drawing's winning numbers. Init first sets the
 * card's colour and number, then shows either a row of balls or a status message, and last lays
 * out the token award and, for cash drawings, a cash line below it. Award amounts are looked up in
 * KenoPayLists by the record's match count, not by counting the highlighted balls. Once several
 * cards are filled, IsLeftPanelWiderThan and AlignWith let a caller bring their columns to one
 * width.
 */
#include "results/keno/KenoDidIWinCardElement.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/records/KenoDidIWinCardResultVO.h"
#include "results/keno/KenoDidIWinNumberElement.h"
#include "results/keno/KenoPayLists.h"
#include "results/keno/KenoResultsLayout.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;
using Data::KenoDidIWinCardResultVO;
using Tarsil::System::Culture;

namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<KenoDidIWinCardElement>("Vexlo.Lotto.UI.KenoDidIWinCardElement");

// Falls back to the key itself when there is no locale manager, so the label still shows some
// text.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

float Width(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
    return rect ? rect->rect().width : 0;
}

}  // namespace

void KenoDidIWinCardElement::DescribeFields(Engine::FieldTable<KenoDidIWinCardElement>& f) {
    f.Field("NumbersContainer", &KenoDidIWinCardElement::NumbersContainer);
    f.Field("LeftPanel", &KenoDidIWinCardElement::LeftPanel);
    f.Field("RightPanel", &KenoDidIWinCardElement::RightPanel);
    f.Field("BG", &KenoDidIWinCardElement::BG);
    f.Field("CardNumberLbl", &KenoDidIWinCardElement::CardNumberLbl);
    f.Field("MessageLbl", &KenoDidIWinCardElement::MessageLbl);
    f.Field("TokenAwardContainer", &KenoDidIWinCardElement::TokenAwardContainer);
    f.Field("CashAwardContainer", &KenoDidIWinCardElement::CashAwardContainer);
    f.Field("TokenIcon", &KenoDidIWinCardElement::TokenIcon);
    f.Field("UpToCashIcon", &KenoDidIWinCardElement::UpToCashIcon);
    f.Field("TokenAwardLbl", &KenoDidIWinCardElement::TokenAwardLbl);
    f.Field("CashAwardLbl", &KenoDidIWinCardElement::CashAwardLbl);
    f.Field("KenoDidIWinNumberElementCopy", &KenoDidIWinCardElement::KenoDidIWinNumberElementCopy);
}

void KenoDidIWinCardElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                  const std::shared_ptr<KenoDidIWinCardResultVO>& cardData,
                                  const std::vector<int32_t>& winningNumbers, bool isCashDrawing) {
    KenoResultsLayout::Reset(transform(), parent);
    // Without data the card is attached to its parent but keeps its layout contents.
    if (!cardData) return;
    const auto& card = *cardData;
    if (const auto& keno = AppContent::Instance()->KenoController())
        BG->SetColor(keno->GetKenoColorForCard(card.CardIndex));
    // CardIndex counts from zero, the label from one: index 0 reads 01.
    CardNumberLbl->SetText(Culture::FormatNumber(card.CardIndex + 1, "00"));
    // Stored before the balls are made, because IsNumberPicked searches this list.
    m_WinningNumbers = winningNumbers;
    m_IsCashDrawing = isCashDrawing;

    // A card without picks shows a message by status; a status other than these three leaves the
    // label's text as it is.
    if (card.UserNumbers.empty()) {
        KenoResultsLayout::Show(MessageLbl, true);
        if (card.Status == KenoDidIWinCardResultVO::STATUS_DID_NOT_PLAY)
            MessageLbl->SetText(Copy(CopyConstants::CP_KENO_DIW_DID_NOT_PLAY));
        else if (card.Status == KenoDidIWinCardResultVO::STATUS_TO_BE_DRAWN)
            MessageLbl->SetText(Copy(CopyConstants::CP_KENO_DIW_TO_BE_DRAWN));
        else if (card.Status == KenoDidIWinCardResultVO::STATUS_FAILED)
            MessageLbl->SetText(Copy(CopyConstants::CP_KENO_DIW_FAILED));
    } else {
        KenoResultsLayout::Show(MessageLbl, false);
        for (int32_t pick : card.UserNumbers) {
            auto ball = KenoResultsLayout::Clone<KenoDidIWinNumberElement>(NUMBER_LAYOUT);
            if (!ball) break;
            // A pick is highlighted when it is among the winning numbers: picks 4, 17, 32 against
            // winning 9, 17, 60 highlight only 17.
            ball->Init(NumbersContainer, pick, IsNumberPicked(pick));
            m_Numbers.push_back(ball);
        }
    }
    KenoResultsLayout::Show(KenoDidIWinNumberElementCopy, false);

    const uint64_t tokens = KenoPayLists::StandardTokens(card.NumberOfMatches);
    const uint64_t cash = KenoPayLists::CashTimeCash(card.NumberOfMatches);

    // The text is set before PlacePair, which measures the label to work out the offsets.
    TokenAwardLbl->SetText(tokens > 0 ? Culture::FormatNumber(tokens, "N0")
                                      : Copy(CopyConstants::CP_DIW_NO_TOKENS));
    KenoResultsLayout::Show(TokenIcon, tokens > 0);
    // Without tokens the icon is hidden and the label keeps its layout place, so the no-tokens
    // text is not pushed aside for an icon.
    PlacePair(TokenIcon, TokenAwardLbl, tokens > 0);

    m_CashLineShown = isCashDrawing && cash > 0;
    KenoResultsLayout::Show(UpToCashIcon, m_CashLineShown);
    KenoResultsLayout::Show(CashAwardLbl, m_CashLineShown);
    // With a single line the token award goes to the middle; with two, the lines sit 25 above and
    // 25 below it.
    if (!m_CashLineShown) {
        TokenAwardContainer->SetAnchoredPosition({0, 0});
        CashAwardContainer->SetAnchoredPosition({0, 0});
        return;
    }
    CashAwardLbl->SetText("$" + Culture::FormatNumber(static_cast<double>(cash), "N"));
    PlacePair(UpToCashIcon, CashAwardLbl, true);
    TokenAwardContainer->SetAnchoredPosition({0, 25});
    CashAwardContainer->SetAnchoredPosition({0, -25});
}

// For a text 60 wide and an icon 40 wide, both placed at x = 0, the icon moves to -35 and the
// label to 25. They then cover -55 to -15 and -5 to 55, a centred pair with a gap of 10. The
// offsets add to the current position, so a second call for the same pair would shift it again;
// Init makes one call per pair.
void KenoDidIWinCardElement::PlacePair(const std::shared_ptr<Engine::UI::RectTransform>& icon,
                                       const std::shared_ptr<Engine::UI::Label>& label, bool moveLabel) {
    const float textWidth = label->preferredSize().x;
    const auto iconAt = icon->anchoredPosition();
    icon->SetAnchoredPosition({iconAt.x - (textWidth / 2 + 5), iconAt.y});
    if (!moveLabel) return;
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(label->transform())) {
        const auto at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x + icon->rect().width / 2 + 5, at.y});
    }
}

bool KenoDidIWinCardElement::IsNumberPicked(int32_t number) const {
    return std::find(m_WinningNumbers.begin(), m_WinningNumbers.end(), number) != m_WinningNumbers.end();
}

// Strictly wider: equal widths give false, and a missing panel counts as 0.
bool KenoDidIWinCardElement::IsLeftPanelWiderThan(const KenoDidIWinCardElement& other) const {
    return LeftPanelWidth() > other.LeftPanelWidth();
}

void KenoDidIWinCardElement::AlignWith(const KenoDidIWinCardElement& other) {
    // Width control goes off first, so that the layout group leaves the sizes set below alone.
    if (auto group = LeftPanel->sceneObject()->GetComponent<Engine::UI::HorizontalLayoutGroup>())
        group->SetChildControlWidth(false);
    // Only the width is taken over; the height stays this card's own.
    NumbersContainer->SetSizeDelta({Width(other.NumbersContainer), NumbersContainer->sizeDelta().y});
    if (auto mine = std::dynamic_pointer_cast<Engine::UI::RectTransform>(CardNumberLbl->transform())) {
        auto theirs = std::dynamic_pointer_cast<Engine::UI::RectTransform>(other.CardNumberLbl->transform());
        mine->SetSizeDelta({Width(theirs), mine->sizeDelta().y});
    }
}

float KenoDidIWinCardElement::LeftPanelWidth() const {
    return Width(LeftPanel);
}

float KenoDidIWinCardElement::RightPanelWidth() const {
    return Width(RightPanel);
}

void KenoDidIWinCardElement::DisposeSelf() {
    // The balls are children of the card and go with it.
    m_Numbers.clear();
    m_WinningNumbers.clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
