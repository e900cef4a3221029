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

// One row of a standard match-key table: matches and award, or the jackpot icon.
class StandardMatchKeyContentCell : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<StandardMatchKeyContentCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_ContentID;
    std::shared_ptr<Engine::UI::Label> m_AwardLabel;
    std::shared_ptr<Engine::UI::RectTransform> m_JackpotImage;
    std::shared_ptr<Engine::UI::Image> m_Background;

    void SetHeaders(const std::string& contentID, const std::string& awardContent);
    // Colours the award, never the id.
    void SetTextColour(Engine::Color color);
    void TintBackground(Engine::Color tintColour);
    // The jackpot icon in place of the award.
    void ToggleVevazEdedeIcon(bool toggle);
};
