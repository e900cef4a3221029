/*
 * Declares the header row of a power-prize table, with one label for each column and one call that
 * sets them together.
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

// The column names of a power-prize table: match, award and bonus.
class PowerNumberMatchKeyHeaderCell : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<PowerNumberMatchKeyHeaderCell>& fields);

    // The labels start null; SetHeaders skips one that is not bound and still fills the others.
    std::shared_ptr<Engine::UI::Label> m_MatchHeaderLabel;
    std::shared_ptr<Engine::UI::Label> m_AwardHeaderLabel;
    std::shared_ptr<Engine::UI::Label> m_BonusAwardHeaderLabel;

    void SetHeaders(const std::string& matchHeaderLabel, const std::string& awardHeaderLabel,
                    const std::string& bonusAwardHeaderLabel);
};
