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

// One row of a multiplier match-key table: the multiplier and its cash payout.
class MultiplierMatchKeyContentCell : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<MultiplierMatchKeyContentCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_ContentID;
    std::shared_ptr<Engine::UI::Label> m_AwardLabel;
    std::shared_ptr<Engine::UI::RectTransform> m_JackpotImage;
    std::shared_ptr<Engine::UI::Image> m_Background;

    void SetHeaders(const std::string& contentID, const std::string& awardContent);
    // Colours the award, never the id.
    void SetTextColour(Engine::Color color);
    void TintBackground(Engine::Color tintColour);
};
