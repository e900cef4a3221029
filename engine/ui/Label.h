#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A text element; its text may hold rich-text tags. Seed of the UI layer: text and colour so far.
class Label : public Graphic {
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

private:
    std::string m_Text;
};

}  // namespace Engine::UI
