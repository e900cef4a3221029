/*
 * Holds the text of an entry field and runs its edits. Selecting or clicking the field starts an
 * edit and opens a keyboard; Type, Backspace and Assign change the text, then pass it to the
 * keyboard, the label and the listeners in that order. An edit finishes through EndEdit, whether
 * by deselection or by OnFrame noticing that the keyboard has closed. Text is stored as UTF-8, but
 * limits, indexes and deletions count decoded characters.
 */
#include "engine/ui/InputField.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {
namespace {

// Splits UTF-8 into characters, taking the length from the lead byte. The bytes C3 A9 become (3 <<
// 6) | 0x29 = 0xE9. A byte that cannot lead, or a sequence cut off by the end of the string,
// yields one character per byte, so the loop moves on at least one byte each time.
std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + static_cast<size_t>(n) > s.size()) n = 1;
        char32_t c = n == 1 ? b : (b & (0x7F >> n));
        for (int k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(n);
    }
    return out;
}

// Appends one character as UTF-8 in one to four bytes, the reverse of Decode: 0x20AC becomes E2 82
// AC.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

void InputField::SetContentType(ContentType type) {
    m_ContentType = type;
    switch (type) {
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            m_Validation = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            m_Validation = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            m_Validation = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            m_Validation = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            m_Validation = CharacterValidation::EmailAddress;
            break;
        case ContentType::Custom:
            // Custom keeps the validation already chosen through SetCharacterValidation.
            break;
        default:
            m_Validation = CharacterValidation::None;
    }
    // The text itself is not checked again, but the label may have to switch between plain and
    // masked.
    UpdateLabel();
}

// Returns the character to append, or 0 to drop it. The callers pass the text accepted so far and
// its length in characters as the index, so rules about the previous character can look at the end
// of the text. A custom validator replaces all the rules, including the one on line breaks.
char32_t InputField::Validate(const std::string& text, int32_t index, char32_t c) const {
    if (onValidateInput) return onValidateInput(text, index, c);
    if ((c == '\n' || c == '\r') && m_LineType != LineType::MultiLineNewline) return 0;
    switch (m_Validation) {
        case CharacterValidation::Integer:
            return IsDigit(c) || (c == '-' && index == 0 && text.find('-') == std::string::npos) ? c : 0;
        case CharacterValidation::Decimal:
            if (IsDigit(c)) return c;
            if (c == '-' && index == 0 && text.find('-') == std::string::npos) return c;
            return c == '.' && text.find('.') == std::string::npos ? c : 0;
        case CharacterValidation::Alphanumeric:
            return IsDigit(c) || IsLetter(c) ? c : 0;
        case CharacterValidation::Name:
            if (IsLetter(c) || c >= 0x80) return c;
            // A space or apostrophe may neither come first nor follow another one. Comparing the
            // last byte is enough, because bytes of longer UTF-8 characters are never ASCII.
            return (c == ' ' || c == '\'') && !text.empty() && text.back() != ' ' && text.back() != '\'' ? c
                                                                                                         : 0;
        case CharacterValidation::EmailAddress: {
            if (IsDigit(c) || IsLetter(c)) return c;
            if (c == '@') return text.find('@') == std::string::npos ? c : 0;
            static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~.";
            if (allowed.find(c) == std::u32string::npos) return 0;
            // A dot right after a dot is dropped, so "a..b" becomes "a.b".
            return c == '.' && !text.empty() && text.back() == '.' ? 0 : c;
        }
        default:
            return c;
    }
}

void InputField::Assign(const std::string& text, bool notify) {
    std::string accepted;
    int32_t count = 0;
    // Each character is judged against what has been accepted, not against the raw input: "-5-3"
    // as an integer becomes "-53". The limit counts accepted characters too, so a limit of 3 turns
    // "a1b2c3" into "123".
    for (char32_t c : Decode(text)) {
        if (m_CharacterLimit > 0 && count >= m_CharacterLimit) break;
        const char32_t v =
            m_Validation == CharacterValidation::None && !onValidateInput ? c : Validate(accepted, count, c);
        if (v == 0) continue;
        Encode(v, accepted);
        ++count;
    }
    // Stopping on equal text also ends the recursion when a listener sets the same text again.
    if (accepted == m_Text) return;
    m_Text = std::move(accepted);
    if (m_Keyboard) m_Keyboard->SetText(m_Text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(this, {m_Text});
}

void InputField::Type(const std::string& typed) {
    if (!m_Focused) return;
    for (char32_t c : Decode(typed)) {
        // Counted afresh for each character, since a listener called below may have changed the
        // text.
        const auto count = static_cast<int32_t>(Decode(m_Text).size());
        if (m_CharacterLimit > 0 && count >= m_CharacterLimit) break;
        const char32_t v = Validate(m_Text, count, c);
        if (v == 0) continue;
        std::string next = m_Text;
        Encode(v, next);
        m_Text = std::move(next);
        if (m_Keyboard) m_Keyboard->SetText(m_Text);
        UpdateLabel();
        onValueChanged.Invoke(this, {m_Text});
    }
}

void InputField::Backspace() {
    if (!m_Focused || m_Text.empty()) return;
    // Goes through characters so that a multi-byte one is removed whole.
    auto chars = Decode(m_Text);
    chars.pop_back();
    std::string next;
    for (char32_t c : chars)
        Encode(c, next);
    m_Text = std::move(next);
    if (m_Keyboard) m_Keyboard->SetText(m_Text);
    UpdateLabel();
    onValueChanged.Invoke(this, {m_Text});
}

void InputField::SetTextComponent(std::shared_ptr<Label> label) {
    m_TextComponent = std::move(label);
    UpdateLabel();
}

void InputField::SetPlaceholder(std::shared_ptr<Graphic> placeholder) {
    m_Placeholder = std::move(placeholder);
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (m_TextComponent) {
        // One asterisk per character, not per byte.
        m_TextComponent->SetText(isPassword() ? std::string(Decode(m_Text).size(), '*') : m_Text);
    }
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty());
}

void InputField::ActivateInputField() {
    // A click and a selection can both arrive here; a second start would overwrite the text kept
    // for cancelling and replace the open keyboard.
    if (m_Focused || !IsInteractable()) return;
    m_Focused = true;
    m_OriginalText = m_Text;
    m_Keyboard = Make<TouchScreenKeyboard>(m_Text);
}

void InputField::DeactivateInputField() {
    if (m_Focused) EndEdit(true);
}

void InputField::EndEdit(bool keep) {
    // Focus and keyboard are dropped before any event goes out, so a listener that deactivates the
    // field does not end the edit twice, and the restored text is not sent to the closed keyboard.
    // A cancelled edit that changed the text raises onValueChanged before onEndEdit.
    m_Focused = false;
    if (m_Keyboard) m_Keyboard->SetActive(false);
    m_Keyboard.reset();
    if (!keep) Assign(m_OriginalText, true);
    onEndEdit.Invoke(this, {m_Text});
}

void InputField::HandlePointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::HandleSubmitEvent(BaseEventData&) {
    if (IsInteractable() && !m_Focused) ActivateInputField();
}

void InputField::HandleSelect(BaseEventData& eventData) {
    Selectable::HandleSelect(eventData);
    ActivateInputField();
}

void InputField::HandleDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::HandleDeselect(eventData);
}

void InputField::OnFrame() {
    if (!m_Focused || !m_Keyboard || m_Keyboard->active()) return;
    // Read before EndEdit, which releases the keyboard.
    const bool cancelled = m_Keyboard->wasCanceled();
    EndEdit(!cancelled);
    // Clears the selection only if it is still on this object. The deselection finds the focus
    // already gone, so onEndEdit is not raised again.
    if (EventSystem::currentSelectedGameObject() == sceneObject())
        EventSystem::SetSelectedGameObject(nullptr);
}

}  // namespace Engine::UI
