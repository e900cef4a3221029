#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchScreenKeyboard.h"

namespace Engine::UI {

enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
};
enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

// A text entry. Selecting it gives it the focus and opens an on-screen keyboard; typed characters
// pass the content type's validation (or the field's own validator, which may change a character
// or drop it by returning 0) and the character limit; the text label shows the text (dots for
// passwords) and the placeholder shows while it is empty. Losing the selection, or the keyboard
// ending, ends the edit: done keeps the text, cancelled restores the text the edit began with.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct TextArgs {
        std::string text;
    };
    using Validator = std::function<char32_t(const std::string& text, int32_t index, char32_t c)>;

    Event<TextArgs> onValueChanged;
    Event<TextArgs> onEndEdit;
    // Validates each typed character when set, instead of the content type's rules.
    Validator onValidateInput;

    const std::string& text() const { return m_Text; }
    void SetText(const std::string& text) { Assign(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Assign(text, false); }

    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType type);
    CharacterValidation characterValidation() const { return m_Validation; }
    void SetCharacterValidation(CharacterValidation v) { m_Validation = v; }
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType t) { m_LineType = t; }
    // 0 is no limit; counted in characters.
    int32_t characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int32_t limit) { m_CharacterLimit = limit; }
    bool isPassword() const {
        return m_ContentType == ContentType::Password || m_ContentType == ContentType::Pin;
    }

    const std::shared_ptr<Label>& textComponent() const { return m_TextComponent; }
    void SetTextComponent(std::shared_ptr<Label> label);
    const std::shared_ptr<Graphic>& placeholder() const { return m_Placeholder; }
    void SetPlaceholder(std::shared_ptr<Graphic> placeholder);

    bool isFocused() const { return m_Focused; }
    // Whether the on-screen keyboard hides its own line of the typed text.
    bool shouldHideMobileInput() const { return m_ShouldHideMobileInput; }
    void SetShouldHideMobileInput(bool value) { m_ShouldHideMobileInput = value; }
    void ActivateInputField();
    void DeactivateInputField();
    // The keyboard of the current edit; none when the field has no focus.
    const std::shared_ptr<TouchScreenKeyboard>& keyboard() const { return m_Keyboard; }

    // Types characters at the end of the text, as the keyboard would; only while focused.
    void Type(const std::string& typed);
    // Deletes the last character, as the keyboard's backspace would.
    void Backspace();

    void HandlePointerClick(PointerEventData& eventData) override;
    void HandleSubmitEvent(BaseEventData& eventData) override;
    void HandleSelect(BaseEventData& eventData) override;
    void HandleDeselect(BaseEventData& eventData) override;
    void OnFrame() override;

private:
    void Assign(const std::string& text, bool notify);
    char32_t Validate(const std::string& text, int32_t index, char32_t c) const;
    void UpdateLabel();
    void EndEdit(bool keep);

    std::string m_Text;
    std::string m_OriginalText;
    ContentType m_ContentType = ContentType::Standard;
    CharacterValidation m_Validation = CharacterValidation::None;
    LineType m_LineType = LineType::SingleLine;
    int32_t m_CharacterLimit = 0;
    std::shared_ptr<Label> m_TextComponent;
    std::shared_ptr<Graphic> m_Placeholder;
    std::shared_ptr<TouchScreenKeyboard> m_Keyboard;
    bool m_Focused = false;
    bool m_ShouldHideMobileInput = false;
};

}  // namespace Engine::UI
