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

// One row of a power-prize table: matches, base award and bonus, each with its jackpot icon.
class PowerNumberMatchKeyContentCell : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<PowerNumberMatchKeyContentCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_ContentID;
    std::shared_ptr<Engine::UI::Image> m_Background;
    std::shared_ptr<Engine::UI::Label> m_AwardLabel;
    std::shared_ptr<Engine::UI::RectTransform> m_VevazEdedeIcon2;
    std::shared_ptr<Engine::UI::Label> m_BonusAwardLabel;
    std::shared_ptr<Engine::UI::RectTransform> m_VevazEdedeIcon;

    // Sets the three texts; the id keeps its laid-out colour.
    void SetHeaders(const std::string& contentID, const std::string& awardContent,
                    const std::string& bonusAwardContent);
    void SetTextColour(Engine::Color color);
    void TintBackground(Engine::Color tintColour);
    void ToggleVevazEdedeIcon(bool isJackpot, bool isPowerJackpot);
};
