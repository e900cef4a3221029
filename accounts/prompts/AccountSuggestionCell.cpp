/*
 * Fills one row of the suggestion list from an account record and registers the row type under its
 * layout name. The labels come from the layout through the field table, so they must be in place
 * before Init or SetDataVO writes to them.
 */
#include "accounts/prompts/AccountSuggestionCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"
#include "server/data/AccountSuggestionVO.h"

namespace Vexlo::Lotto::UI {

namespace {
// The constant exists for its initialiser, which registers the type during static initialisation.
const bool s_Registered =
    Engine::ComponentRegistry::Register<AccountSuggestionCell, Tarsil::UGUI::BaseLottoUGUIButton>(
        "Vexlo.Lotto.UI.AccountSuggestionCell");
}

void AccountSuggestionCell::DescribeFields(Engine::FieldTable<AccountSuggestionCell>& f) {
    f.Field("HeaderLbl", &AccountSuggestionCell::HeaderLbl);
    f.Field("EmailLbl", &AccountSuggestionCell::EmailLbl);
    f.Field("TokenLbl", &AccountSuggestionCell::TokenLbl);
}

void AccountSuggestionCell::SetDataVO(const std::shared_ptr<Data::AccountSuggestionVO>& value) {
    m_DataVO = value;
    // A null record is stored, but the labels keep their former text.
    if (!m_DataVO) return;
    EmailLbl->SetText(m_DataVO->MaskedEmail);
    TokenLbl->SetText(Tarsil::System::Culture::FormatNumber(m_DataVO->TokenBalance, "N0"));
}

void AccountSuggestionCell::Init(const std::shared_ptr<Engine::UI::RectTransform>& parent,
                                 const std::string& header) {
    auto t = transform();
    // The parent is set first because the scale and position below are relative to it.
    t->SetParent(parent);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    HeaderLbl->SetText(header);
}

void AccountSuggestionCell::DisposeSelf() {
    m_DataVO.reset();
    BaseLottoUGUIButton::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
