/*
 * Holds a text label, strips its markup and estimates the room it needs. preferredSize measures
 * the output of parsedText, so tags take no space, and a text change marks both the mesh and the
 * layout.
 */
#include "engine/ui/Label.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Engine::UI {
namespace {

// Counts the bytes that do not continue a UTF-8 character, which gives one per character.
size_t CodePoints(std::string_view s) {
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void Label::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    SetVerticesDirty();
    // Its preferred size follows the text.
    if (auto o = sceneObject()) o->MarkLayoutChanged();
}

std::string Label::parsedText() const {
    if (!m_RichText) return m_Text;
    std::string out;
    out.reserve(m_Text.size());
    for (size_t i = 0; i < m_Text.size(); ++i) {
        if (m_Text[i] == '<') {
            // Tag names are not checked against a list: "<b>Hi</b> 1 < 2" gives "Hi 1 < 2", but
            // "<hello>" vanishes too. When no further "<" exists, find returns npos, which is
            // greater than any position, so the test still passes.
            const size_t close = m_Text.find('>', i + 1);
            // A tag is a name (or "/" and a name), maybe with "=value"; anything else is text.
            if (close != std::string::npos && close > i + 1 && m_Text.find('<', i + 1) > close &&
                (std::isalpha(static_cast<unsigned char>(m_Text[i + 1])) || m_Text[i + 1] == '/' ||
                 m_Text[i + 1] == '#')) {
                i = close;
                continue;
            }
        }
        out += m_Text[i];
    }
    return out;
}

void Label::SetAlpha(float a) {
    Color c = color();
    c.a = std::clamp(a, 0.0f, 1.0f);
    SetColor(c);
}

std::shared_ptr<Material> Label::fontMaterial() {
    // The first call makes a private copy and later calls return it, so edits do not reach the
    // shared material.
    if (!m_OwnMaterial) {
        m_OwnMaterial = m_SharedMaterial ? Material::CopyOf(*m_SharedMaterial) : Make<Material>();
        SetMaterialDirty();
    }
    return m_OwnMaterial;
}

Vector2 Label::preferredSize() const {
    const std::string shown = parsedText();
    if (shown.empty()) return {};
    size_t longest = 0, lines = 0, start = 0;
    // A trailing line break counts as one more empty line, hence <=. For "ab" above "cde" at font
    // size 20, the result is 3 * 10 = 30 wide and 2 * 24 = 48 high.
    while (start <= shown.size()) {
        const size_t end = std::min(shown.find('\n', start), shown.size());
        longest = std::max(longest, CodePoints(std::string_view(shown).substr(start, end - start)));
        ++lines;
        start = end + 1;
    }
    return {static_cast<float>(longest) * m_FontSize * 0.5f, static_cast<float>(lines) * m_FontSize * 1.2f};
}

}  // namespace Engine::UI
