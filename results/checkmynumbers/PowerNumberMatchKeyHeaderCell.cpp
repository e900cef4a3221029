/*
 * Writes the three column names of a power-prize table to labels bound by field name. The texts
 * are shown exactly as passed in.
 */
#include "results/checkmynumbers/PowerNumberMatchKeyHeaderCell.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<PowerNumberMatchKeyHeaderCell>("PowerNumberMatchKeyHeaderCell");
}

// The names in quotes are separate from the member names, so renaming a member does not change the
// name it is bound under.
void PowerNumberMatchKeyHeaderCell::DescribeFields(Engine::FieldTable<PowerNumberMatchKeyHeaderCell>& f) {
    f.Field("m_MatchHeaderLabel", &PowerNumberMatchKeyHeaderCell::m_MatchHeaderLabel);
    f.Field("m_AwardHeaderLabel", &PowerNumberMatchKeyHeaderCell::m_AwardHeaderLabel);
    f.Field("m_BonusAwardHeaderLabel", &PowerNumberMatchKeyHeaderCell::m_BonusAwardHeaderLabel);
}

// The order is match, award, bonus; all three are plain strings, so swapped arguments would still
// compile.
void PowerNumberMatchKeyHeaderCell::SetHeaders(const std::string& matchHeaderLabel,
                                               const std::string& awardHeaderLabel,
                                               const std::string& bonusAwardHeaderLabel) {
    if (m_MatchHeaderLabel) m_MatchHeaderLabel->SetText(matchHeaderLabel);
    if (m_AwardHeaderLabel) m_AwardHeaderLabel->SetText(awardHeaderLabel);
    if (m_BonusAwardHeaderLabel) m_BonusAwardHeaderLabel->SetText(bonusAwardHeaderLabel);
}
