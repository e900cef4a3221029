/*
 * Fills one winner row from a record: the prize type sets the amount's colour and icon, the
 * platform picks one of three icons, and the texts are escaped and set in bold markup. Init does
 * all of this in one pass and keeps a shared reference to the record until disposal.
 */
#include "results/keno/KenoWinnersElement.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/records/KenoRecentWinnerVO.h"
#include "lobby/RichTextEscape.h"

namespace Vexlo::Lotto::UI {

namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<KenoWinnersElement>("Vexlo.Lotto.UI.KenoWinnersElement");

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Show(const std::shared_ptr<Engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void KenoWinnersElement::DescribeFields(Engine::FieldTable<KenoWinnersElement>& f) {
    f.Field("CashIcon", &KenoWinnersElement::CashIcon);
    f.Field("TokenIcon", &KenoWinnersElement::TokenIcon);
    f.Field("MobileIcon", &KenoWinnersElement::MobileIcon);
    f.Field("DesktopIcon", &KenoWinnersElement::DesktopIcon);
    f.Field("AppIcon", &KenoWinnersElement::AppIcon);
    f.Field("Background", &KenoWinnersElement::Background);
    f.Field("AmountLbl", &KenoWinnersElement::AmountLbl);
    f.Field("NameLbl", &KenoWinnersElement::NameLbl);
    f.Field("CashColor", &KenoWinnersElement::CashColor);
    f.Field("TokenColor", &KenoWinnersElement::TokenColor);
}

void KenoWinnersElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                              const std::shared_ptr<Data::KenoRecentWinnerVO>& winner, bool hasBG) {
    auto t = transform();
    t->SetParent(parent);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(t)) rect->SetSizeDelta({0, 0});
    // Stored before the null check: without a winner the row is still placed and DataVO() gives
    // null, but texts, colours and icons stay as they were.
    m_DataVO = winner;
    if (!winner) return;
    const auto& w = *winner;
    using Winner = Data::KenoRecentWinnerVO;
    // Certificates look like cash. Only the other icon is switched off and the fitting one is
    // never switched on, so both must start active in the layout. Any other prize type leaves the
    // colour and both icons alone.
    if (w.PrizeType == Winner::PRIZE_CASH || w.PrizeType == Winner::PRIZE_CERTIFICATE) {
        AmountLbl->SetColor(CashColor);
        Show(TokenIcon, false);
    } else if (w.PrizeType == Winner::PRIZE_TOKENS) {
        AmountLbl->SetColor(TokenColor);
        Show(CashIcon, false);
    }
    // Lowercased once, so "Mobile" and "MOBILE" both match. An unknown or empty platform hides all
    // three icons.
    const std::string platform = Lower(w.WinningPlatform);
    Show(MobileIcon, platform == "mobile");
    Show(DesktopIcon, platform == "desktop");
    Show(AppIcon, platform == "app");
    // Every text of the row comes from the server and goes into markup of our own.
    using AppLobby::EscapeRichText;
    AmountLbl->SetText("<b>" + EscapeRichText(w.PrizeDescription) + "</b> playing <b>" +
                       EscapeRichText(w.Source) + "</b>");
    NameLbl->SetText("<b>" + EscapeRichText(w.Name) + "</b> from <b>" + EscapeRichText(w.Location) + "</b>");
    if (Background) Background->SetEnabled(hasBG);
}

// Lets go of the record first, then hands over to the base class.
void KenoWinnersElement::DisposeSelf() {
    m_DataVO.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
