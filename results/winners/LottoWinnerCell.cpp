/*
 * Shows one winner in a cell whose labels, icons and containers are set through the field table.
 * SetData stores the record, hides the cell for a placeholder, and otherwise runs the four setters
 * for prize, name, location and platform. Those setters read m_Data without a null check, so they
 * must not be called before SetData has received a winner. The platform also decides where the
 * labels begin, since an icon takes up room on their left. Layout parts that are not set are
 * skipped.
 */
#include "results/winners/LottoWinnerCell.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "lobby/RichTextEscape.h"
#include "results/winners/LottoWinnerDataVO.h"

namespace Vexlo::Lotto::Winners {

namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<LottoWinnerCell>("Vexlo.Lotto.Winners.LottoWinnerCell");

// The cast to unsigned char matters: std::tolower has undefined behaviour for negative values,
// which a plain char can hold for bytes outside ASCII.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Show(const std::shared_ptr<Engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void LottoWinnerCell::DescribeFields(Engine::FieldTable<LottoWinnerCell>& f) {
    f.Field("m_CellCanvasGroup", &LottoWinnerCell::m_CellCanvasGroup);
    f.Field("m_LabelContainer", &LottoWinnerCell::m_LabelContainer);
    f.Field("m_CellBackground", &LottoWinnerCell::m_CellBackground);
    f.Field("m_PrizeDescriptionLabel", &LottoWinnerCell::m_PrizeDescriptionLabel);
    f.Field("m_WinnerNameLabel", &LottoWinnerCell::m_WinnerNameLabel);
    f.Field("m_WinnerLocationLabel", &LottoWinnerCell::m_WinnerLocationLabel);
    f.Field("m_IconApp", &LottoWinnerCell::m_IconApp);
    f.Field("m_IconMobile", &LottoWinnerCell::m_IconMobile);
    f.Field("m_IconDesktop", &LottoWinnerCell::m_IconDesktop);
}

void LottoWinnerCell::SetData(const std::shared_ptr<LottoWinnerDataVO>& winner) {
    m_Data = winner;
    // A null winner counts as a placeholder just like the padding type.
    const bool placeholder = !winner || std::dynamic_pointer_cast<NullLottoWinnerDataVO>(winner) != nullptr;
    // Only the alpha changes and the object stays active, so the grid still reserves its slot. A
    // placeholder leaves the earlier texts and icons in place, unseen; the next real winner
    // overwrites them.
    if (m_CellCanvasGroup) m_CellCanvasGroup->SetAlpha(placeholder ? 0.0f : 1.0f);
    if (placeholder) return;
    SetPrizeDescription();
    SetName();
    SetLocation();
    SetPlatform();
}

// The winner's texts come from the server and go into rich-text labels: escaped, they open no markup.
void LottoWinnerCell::SetPrizeDescription() {
    // Any type other than Cash takes the token pattern. A cash prize "$5" from "Daily" gives "Won
    // $5* Daily", a token prize "500" gives "Won 500 Daily".
    const std::string& pattern = m_Data->PrizeType == Data::PrizeType::Cash ? cashTemplate : tokenTemplate;
    std::string line = pattern;
    auto fill = [&line](const std::string& key, const std::string& value) {
        const size_t at = line.find(key);
        if (at != std::string::npos) line.replace(at, key.size(), value);
    };
    // The source goes in first: a description that reads "{1}" stays as it is.
    fill("{1}", AppLobby::EscapeRichText(m_Data->Source));
    // A source that itself reads "{0}" is left alone too: find stops at the first match, and the
    // pattern's own {0} stands before the place where the source went in.
    fill("{0}", AppLobby::EscapeRichText(m_Data->PrizeDescription));
    SetText(m_PrizeDescriptionLabel, line);
}

void LottoWinnerCell::SetName() {
    SetText(m_WinnerNameLabel, AppLobby::EscapeRichText(m_Data->Name));
}

void LottoWinnerCell::SetLocation() {
    SetText(m_WinnerLocationLabel, AppLobby::EscapeRichText(m_Data->Location));
}

void LottoWinnerCell::SetPlatform() {
    // Lower-casing lets "Mobile" and "MOBILE" match the same literal. A name that matches none of
    // the three shows no icon, and the labels then start at 0.098 of the width instead of 0.25.
    const std::string platform = Lower(m_Data->WinningPlatform);
    const bool desktop = platform == "desktop", mobile = platform == "mobile", app = platform == "app";
    // All three icons are set each time, because a cell can be filled again and must lose the icon
    // of its former winner.
    Show(m_IconDesktop, desktop);
    Show(m_IconMobile, mobile);
    Show(m_IconApp, app);
    if (desktop || mobile || app)
        SetAnchorsIcon();
    else
        SetAnchorsNoIcon();
}

void LottoWinnerCell::SetAnchorsIcon() {
    SetLabelsLeft(ICON_ANCHOR);
}

void LottoWinnerCell::SetAnchorsNoIcon() {
    SetLabelsLeft(NO_ICON_ANCHOR);
}

// Anchor minimum (anchor, 0) and offset minimum (0, 0); the far corner stays where it was.
void LottoWinnerCell::SetLabelsLeft(float anchor) {
    if (!m_LabelContainer) return;
    // Read before the size and position are written, since the far offset is derived from these
    // two.
    const Engine::Vector2 offsetMax = m_LabelContainer->offsetMax();
    const Engine::Vector2 pivot = m_LabelContainer->pivot();
    m_LabelContainer->SetAnchorMin({anchor, 0});
    m_LabelContainer->SetSizeDelta(offsetMax);
    // With size delta equal to the far offset, this position makes the near offset zero. For a far
    // offset of -10 and a pivot of 0.5 the position is -5: the near offset is -5 - (-10 * 0.5) = 0
    // and the far one -5 + (-10 * 0.5) = -10, as before.
    m_LabelContainer->SetAnchoredPosition({offsetMax.x * pivot.x, offsetMax.y * pivot.y});
}

void LottoWinnerCell::DisposeSelf() {
    m_Data.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Winners
