#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text element. Its text keeps its rich-text markup ("<b>", "<color=#FF0000>", "<size=40>")
// exactly as set; parsedText is what would show. Its font material's colour properties
// ("_FaceColor", "_OutlineColor") live on a material of its own, made on first use of fontMaterial.
class Label : public Graphic {
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    // The text without its markup (when rich text is on).
    std::string parsedText() const;
    bool richText() const { return m_RichText; }
    void SetRichText(bool value) { SetLayoutField(*this, m_RichText, value); }

    float alpha() const { return color().a; }
    void SetAlpha(float a);
    float fontSize() const { return m_FontSize; }
    void SetFontSize(float size) { SetLayoutField(*this, m_FontSize, size); }
    TextAlignment alignment() const { return m_Alignment; }
    void SetAlignment(TextAlignment a) { m_Alignment = a; }

    // The material shared with other labels of the same font.
    const std::shared_ptr<Material>& fontSharedMaterial() const { return m_SharedMaterial; }
    void SetFontSharedMaterial(std::shared_ptr<Material> m) { m_SharedMaterial = std::move(m); }
    // This label's own copy of the font material, made from the shared one on first use.
    std::shared_ptr<Material> fontMaterial();

    // An estimate of the room the parsed text needs at the font size: half the size per
    // character of its longest line, and 1.2 times the size per line.
    Vector2 preferredSize() const;

private:
    std::string m_Text;
    bool m_RichText = true;
    float m_FontSize = 36;
    TextAlignment m_Alignment = TextAlignment::TopLeft;
    std::shared_ptr<Material> m_SharedMaterial;
    std::shared_ptr<Material> m_OwnMaterial;
};

}  // namespace Engine::UI
