/*
 * Binds the modal's layout to code and writes its texts. The type registers itself at static
 * initialization, DescribeFields pairs field names with members, and AssertEditorAssignments
 * checks those members. Fill then puts localized copy and the player's data into the labels.
 */
#include "lobby/modals/ViewDoubleCurrencyContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "lobby/modals/DoubleCurrencyInitDataVO.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::UI {

namespace {
// Nothing reads this constant; its initializer is there for the registration. The string is
// independent of the C++ name, so renaming the class does not change it.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewDoubleCurrencyContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ViewDoubleCurrencyContent");
}

using Data::CopyConstants;

// Each string stands apart from its member, so a renamed member still compiles with the old field
// name.
void ViewDoubleCurrencyContent::DescribeFields(Engine::FieldTable<ViewDoubleCurrencyContent>& f) {
    using C = ViewDoubleCurrencyContent;
    f.Field("m_Visuals", &C::m_Visuals);
    f.Field("m_Title", &C::m_Title);
    f.Field("m_HeaderMessage", &C::m_HeaderMessage);
    f.Field("m_FooterMessage", &C::m_FooterMessage);
    f.Field("m_ContinueButtonLbl", &C::m_ContinueButtonLbl);
    f.Field("m_TokensOnlyLbl", &C::m_TokensOnlyLbl);
    f.Field("m_PlayerName", &C::m_PlayerName);
    f.Field("m_TokensOnlyAmount", &C::m_TokensOnlyAmount);
    f.Field("m_ContinueButton", &C::m_ContinueButton);
    f.Field("m_CloseButton", &C::m_CloseButton);
}

// Covers the same ten fields as DescribeFields; a new field belongs in both lists.
void ViewDoubleCurrencyContent::AssertEditorAssignments() {
    AssertAssigned(m_Visuals, "m_Visuals");
    AssertAssigned(m_Title, "m_Title");
    AssertAssigned(m_HeaderMessage, "m_HeaderMessage");
    AssertAssigned(m_FooterMessage, "m_FooterMessage");
    AssertAssigned(m_ContinueButtonLbl, "m_ContinueButtonLbl");
    AssertAssigned(m_TokensOnlyLbl, "m_TokensOnlyLbl");
    AssertAssigned(m_PlayerName, "m_PlayerName");
    AssertAssigned(m_TokensOnlyAmount, "m_TokensOnlyAmount");
    AssertAssigned(m_ContinueButton, "m_ContinueButton");
    AssertAssigned(m_CloseButton, "m_CloseButton");
}

// The player's name is escaped so that markup characters in it show as text instead of styling the
// label. The token balance is formatted as a whole number.
void ViewDoubleCurrencyContent::Fill(const DoubleCurrencyInitDataVO& initData) {
    // Without a locale manager the copy key itself is shown, so the label is not left blank.
    const auto copy = [this](const char* key) {
        return m_LocaleManager ? m_LocaleManager->GetCopy(key) : std::string(key);
    };
    // A label that is not assigned is skipped, and the others are still filled.
    const auto set = [](const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    set(m_Title, copy(CopyConstants::CP_DOUBLE_CURRENCY_TITLE_MESSAGE));
    set(m_HeaderMessage, copy(CopyConstants::CP_DOUBLE_CURRENCY_HEADER_MESSAGE));
    set(m_FooterMessage, copy(CopyConstants::CP_DOUBLE_CURRENCY_FOOTER_MESSAGE));
    set(m_ContinueButtonLbl, copy(CopyConstants::CP_DOUBLE_CURRENCY_CONTINUE_BTN));
    set(m_TokensOnlyLbl, copy(CopyConstants::CP_DOUBLE_CURRENCY_TOKENS_EARNED));
    set(m_PlayerName, AppLobby::EscapeRichText(initData.PlayerName));
    set(m_TokensOnlyAmount, Tarsil::System::Culture::FormatNumber(initData.TokenBalance, "N0"));
}

}  // namespace Vexlo::Lotto::UI
