/*
 * Fills the create-password screen with its texts and checks what the player typed. Fill chooses
 * the visible section from the view mode, sets the labels and masks both fields. Validate trims
 * both inputs and stops at the first failed test, which ShowError reports in the placeholder of
 * the field concerned. After a success the trimmed texts stay in m_Password and m_ConfirmPassword.
 */
#include "lobby/modals/ViewCreatePasswordContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/ViewCreatePasswordInitData.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::UI {

namespace {
// Runs during static initialization, for the sake of the registration itself.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewCreatePasswordContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ViewCreatePasswordContent");

// Cuts blanks from both ends and keeps those inside. For two spaces, "ab c" and one space, from is
// 2 and the last non-blank is at 5, so 5 - 2 + 1 = 4 characters remain.
std::string Trimmed(const std::string& text) {
    const char* blank = " \t\r\n\v\f";
    const size_t from = text.find_first_not_of(blank);
    // Text that is empty or all blanks ends here; substr would throw if it started at npos.
    if (from == std::string::npos) return {};
    return text.substr(from, text.find_last_not_of(blank) - from + 1);
}

// Characters, not bytes: a UTF-8 continuation byte starts none.
size_t CharacterCount(const std::string& text) {
    // For "né" the bytes are 6E, C3 and A9; A9 & C0 gives 80 and is not counted, so the result is
    // 2. Code points are counted, so a separate combining accent adds one.
    size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

using Data::CopyConstants;

void ViewCreatePasswordContent::DescribeFields(Engine::FieldTable<ViewCreatePasswordContent>& f) {
    using C = ViewCreatePasswordContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("PasswordField", &C::PasswordField);
    f.Field("PasswordConfirmField", &C::PasswordConfirmField);
    f.Field("PlaceholderPasswordField", &C::PlaceholderPasswordField);
    f.Field("PlaceholderPasswordConfirmField", &C::PlaceholderPasswordConfirmField);
    f.Field("SubmitBtn", &C::SubmitBtn);
    f.Field("ForfeitBtn", &C::ForfeitBtn);
    f.Field("CloseBtn", &C::CloseBtn);
    f.Field("SubmitBtnLbl", &C::SubmitBtnLbl);
    f.Field("ForfeitBtnLbl", &C::ForfeitBtnLbl);
    f.Field("NonTokenSection", &C::NonTokenSection);
    f.Field("TokenSectionSection", &C::TokenSectionSection);
    f.Field("NonTokenHeader", &C::NonTokenHeader);
    f.Field("NonTokenMessage", &C::NonTokenMessage);
    f.Field("TokenSectionHeader", &C::TokenSectionHeader);
    f.Field("TotalTokenLbl", &C::TotalTokenLbl);
    f.Field("TotalTokenCount", &C::TotalTokenCount);
    f.Field("CreateYourPassword", &C::CreateYourPassword);
}

void ViewCreatePasswordContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(PasswordField, "PasswordField");
    AssertAssigned(PasswordConfirmField, "PasswordConfirmField");
    AssertAssigned(PlaceholderPasswordField, "PlaceholderPasswordField");
    AssertAssigned(PlaceholderPasswordConfirmField, "PlaceholderPasswordConfirmField");
    AssertAssigned(SubmitBtn, "SubmitBtn");
    AssertAssigned(ForfeitBtn, "ForfeitBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(NonTokenSection, "NonTokenSection");
    AssertAssigned(TokenSectionSection, "TokenSectionSection");
}

void ViewCreatePasswordContent::Fill(const std::shared_ptr<ViewCreatePasswordInitData>& initData) {
    m_Initdata = initData;
    // Without a locale manager the key itself becomes the text.
    const auto copy = [this](const char* key) {
        return m_LocaleManager ? m_LocaleManager->GetCopy(key) : std::string(key);
    };
    // Labels missing from a layout are skipped, in keeping with AssertEditorAssignments, which
    // does not check the ones set here.
    const auto set = [](const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    // Both sections go off first, so filling again with another mode leaves no old section showing
    // and an unsupported mode shows neither.
    TokenSectionSection->sceneObject()->SetActive(false);
    NonTokenSection->sceneObject()->SetActive(false);
    switch (initData->ViewMode) {
        case ViewCreatePasswordInitData::Mode::InstantWin:
            set(ForfeitBtnLbl, copy(CopyConstants::CP_CREATE_PASSWORD_FORFEIT_INSTANT_WIN));
            TokenSectionSection->sceneObject()->SetActive(true);
            set(TotalTokenCount, std::to_string(initData->Tokens));
            break;
        case ViewCreatePasswordInitData::Mode::LottoCard:
            set(ForfeitBtnLbl, copy(CopyConstants::CP_CREATE_PASSWORD_FORFEIT));
            NonTokenSection->sceneObject()->SetActive(true);
            break;
        // An unsupported mode is logged but does not stop the fill: the shared texts and field
        // types below are still set, while the forfeit label keeps the text it had.
        default: {
            std::string line = UNSUPPORTED_MODE;
            // UNSUPPORTED_MODE must contain {0}, which is 3 characters long; without it find
            // returns npos and replace throws.
            line.replace(line.find("{0}"), 3, std::to_string(static_cast<int>(initData->ViewMode)));
            Engine::Log::Error(line);
        }
    }
    set(NonTokenHeader, copy(CopyConstants::CP_CREATE_PASSWORD_LOTTOCARD_HEADER));
    set(NonTokenMessage, copy(CopyConstants::CP_CREATE_PASSWORD_LOTTOCARD_MESSAGE));
    set(TokenSectionHeader,
        copy(initData->IsGiftPack ? CopyConstants::CP_GIFT_PACK_GAME_OVER_HEADER
                                  : CopyConstants::CP_CREATE_PASSWORD_SCRATCHCARD_HEADER));
    set(TotalTokenLbl, copy(CopyConstants::CP_CREATE_PASSWORD_SCRATCHCARD_TOTAL_TOKENS));
    set(CreateYourPassword, copy(CopyConstants::CP_CREATE_PASSWORD_SCRATCHCARD_CREATE_PASSWORD));
    set(SubmitBtnLbl, copy(CopyConstants::CP_CREATE_PASSWORD_SUBMIT));
    PasswordField->SetContentType(Engine::UI::ContentType::Password);
    PasswordConfirmField->SetContentType(Engine::UI::ContentType::Password);
}

void ViewCreatePasswordContent::ShowError(const std::shared_ptr<Engine::UI::InputField>& field,
                                          const std::shared_ptr<Engine::UI::Label>& placeholder,
                                          const char* message) {
    // The placeholder may be null, and then the field is only cleared; the field itself must
    // exist.
    if (placeholder) {
        placeholder->SetText(message);
        placeholder->SetColor(Engine::Color::red());
    }
    // A placeholder shows only in an empty field, so clearing the text is what brings the message
    // into view.
    field->SetText("");
}

// Emptiness is tested before length and length before equality, so the player gets one message at
// a time, the most basic first. A failure clears just the field it is reported in.
bool ViewCreatePasswordContent::Validate() {
    // Trimming comes first, so a password of blanks counts as empty. Both members are overwritten
    // even when a test fails, so their values count only after a return of true.
    m_Password = Trimmed(PasswordField->text());
    m_ConfirmPassword = Trimmed(PasswordConfirmField->text());
    if (m_Password.empty()) {
        ShowError(PasswordField, PlaceholderPasswordField, EMPTY_PASSWORD);
        return false;
    }
    if (m_ConfirmPassword.empty()) {
        ShowError(PasswordConfirmField, PlaceholderPasswordConfirmField, EMPTY_CONFIRMATION);
        return false;
    }
    // Measures the trimmed text in characters, so neither blanks at the ends nor multi-byte
    // letters help a short password reach the minimum.
    if (CharacterCount(m_Password) < MIN_PASSWORD_LENGTH) {
        ShowError(PasswordField, PlaceholderPasswordField, TOO_SHORT);
        return false;
    }
    // Compares the trimmed texts exactly: "abc " matches "abc", but "Abc" does not. The message
    // goes to the first field, and the confirmation keeps its text.
    if (m_Password != m_ConfirmPassword) {
        ShowError(PasswordField, PlaceholderPasswordField, NOT_IDENTICAL);
        return false;
    }
    return true;
}

}  // namespace Vexlo::Lotto::UI
