/*
 * Declares a bar with one label and one background image, both filled by a single Init call.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

// The legal line under a match-key table.
class MatchKeyLegalBarContent : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<MatchKeyLegalBarContent>& fields);

    // Both pointers start null and stay so unless bound, which Init allows for.
    std::shared_ptr<Engine::UI::Label> m_LegalText;
    std::shared_ptr<Engine::UI::Image> m_Background;

    void Init(Engine::Color bgColor, const std::string& legalText);
};
