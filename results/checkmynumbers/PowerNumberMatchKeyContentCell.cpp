/*
 * Fills one power-prize row, where the base award and the bonus award each have a text and an icon
 * that take turns. SetHeaders writes the texts, and ToggleVevazEdedeIcon decides for each award
 * whether its text or its icon is visible. The two awards are switched independently.
 */
#include "results/checkmynumbers/PowerNumberMatchKeyContentCell.h"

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
    Engine::ComponentRegistry::Register<PowerNumberMatchKeyContentCell>("PowerNumberMatchKeyContentCell");
}

void PowerNumberMatchKeyContentCell::DescribeFields(Engine::FieldTable<PowerNumberMatchKeyContentCell>& f) {
    f.Field("m_ContentID", &PowerNumberMatchKeyContentCell::m_ContentID);
    f.Field("m_Background", &PowerNumberMatchKeyContentCell::m_Background);
    f.Field("m_AwardLabel", &PowerNumberMatchKeyContentCell::m_AwardLabel);
    f.Field("m_VevazEdedeIcon2", &PowerNumberMatchKeyContentCell::m_VevazEdedeIcon2);
    f.Field("m_BonusAwardLabel", &PowerNumberMatchKeyContentCell::m_BonusAwardLabel);
    f.Field("m_VevazEdedeIcon", &PowerNumberMatchKeyContentCell::m_VevazEdedeIcon);
}

// Texts are written even to a hidden label, so the order of this call and the icon toggle does not
// matter.
void PowerNumberMatchKeyContentCell::SetHeaders(const std::string& contentID, const std::string& awardContent,
                                                const std::string& bonusAwardContent) {
    if (m_ContentID) m_ContentID->SetText(contentID);
    if (m_AwardLabel) m_AwardLabel->SetText(awardContent);
    if (m_BonusAwardLabel) m_BonusAwardLabel->SetText(bonusAwardContent);
}

// Colours both awards but not the id.
void PowerNumberMatchKeyContentCell::SetTextColour(Engine::Color color) {
    if (m_AwardLabel) m_AwardLabel->SetColor(color);
    if (m_BonusAwardLabel) m_BonusAwardLabel->SetColor(color);
}

void PowerNumberMatchKeyContentCell::TintBackground(Engine::Color tintColour) {
    if (m_Background) m_Background->SetColor(tintColour);
}

// The icon with the 2 belongs to the base award and the one without it to the bonus. With
// isJackpot true and isPowerJackpot false, the base award shows its icon while the bonus still
// shows its text.
void PowerNumberMatchKeyContentCell::ToggleVevazEdedeIcon(bool isJackpot, bool isPowerJackpot) {
    if (m_AwardLabel) m_AwardLabel->sceneObject()->SetActive(!isJackpot);
    if (m_VevazEdedeIcon2) m_VevazEdedeIcon2->sceneObject()->SetActive(isJackpot);
    if (m_BonusAwardLabel) m_BonusAwardLabel->sceneObject()->SetActive(!isPowerJackpot);
    if (m_VevazEdedeIcon) m_VevazEdedeIcon->sceneObject()->SetActive(isPowerJackpot);
}
