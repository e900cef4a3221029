/*
 * Writes the base and bonus titles of a power-prize table, converting both to capitals on the way
 * to their labels.
 */
#include "results/checkmynumbers/PowerNumberMatchKeyHeader.h"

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
    Engine::ComponentRegistry::Register<PowerNumberMatchKeyHeader>("PowerNumberMatchKeyHeader");
}

void PowerNumberMatchKeyHeader::DescribeFields(Engine::FieldTable<PowerNumberMatchKeyHeader>& f) {
    f.Field("m_PickHeaderLabel", &PowerNumberMatchKeyHeader::m_PickHeaderLabel);
    f.Field("m_PickBonusHeaderLabel", &PowerNumberMatchKeyHeader::m_PickBonusHeaderLabel);
}

namespace {
// Works on its own copy, so the caller's text is unchanged. The lambda takes an unsigned char
// because std::toupper is undefined for negative values other than EOF, and it converts byte by
// byte, not by whole multi-byte characters.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

void PowerNumberMatchKeyHeader::SetHeaderLabels(const std::string& headerText,
                                                const std::string& bonusHeaderText) {
    if (m_PickHeaderLabel) m_PickHeaderLabel->SetText(Upper(headerText));
    if (m_PickBonusHeaderLabel) m_PickBonusHeaderLabel->SetText(Upper(bonusHeaderText));
}
