/*
 * Sets the two column titles of a match-key table. The texts come ready from the caller and are
 * shown unchanged, unlike StandardMatchKeyHeader, which puts its title in capitals.
 */
#include "results/checkmynumbers/StandardMatchKeyHeaderCell.h"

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
    Engine::ComponentRegistry::Register<StandardMatchKeyHeaderCell>("StandardMatchKeyHeaderCell");
}

void StandardMatchKeyHeaderCell::DescribeFields(Engine::FieldTable<StandardMatchKeyHeaderCell>& f) {
    f.Field("m_MatchHeaderLabel", &StandardMatchKeyHeaderCell::m_MatchHeaderLabel);
    f.Field("m_AwardHeaderLabel", &StandardMatchKeyHeaderCell::m_AwardHeaderLabel);
}

void StandardMatchKeyHeaderCell::SetHeaders(const std::string& matchHeaderLabel,
                                            const std::string& awardHeaderLabel) {
    // Each label is checked by itself, so a layout with just one of them still gets that title.
    if (m_MatchHeaderLabel) m_MatchHeaderLabel->SetText(matchHeaderLabel);
    if (m_AwardHeaderLabel) m_AwardHeaderLabel->SetText(awardHeaderLabel);
}
