/*
 * Fills and styles one match-key row. The setters are independent and each skips a field that is
 * not bound, so they can be called in any order; no row state is kept outside the widgets.
 */
#include "results/checkmynumbers/StandardMatchKeyContentCell.h"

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
    Engine::ComponentRegistry::Register<StandardMatchKeyContentCell>("StandardMatchKeyContentCell");
}

void StandardMatchKeyContentCell::DescribeFields(Engine::FieldTable<StandardMatchKeyContentCell>& f) {
    f.Field("m_ContentID", &StandardMatchKeyContentCell::m_ContentID);
    f.Field("m_AwardLabel", &StandardMatchKeyContentCell::m_AwardLabel);
    f.Field("m_JackpotImage", &StandardMatchKeyContentCell::m_JackpotImage);
    f.Field("m_Background", &StandardMatchKeyContentCell::m_Background);
}

void StandardMatchKeyContentCell::SetHeaders(const std::string& contentID, const std::string& awardContent) {
    if (m_ContentID) {
        m_ContentID->SetText(contentID);
        // White is set again on each call, so another colour given to the id earlier does not
        // survive.
        m_ContentID->SetColor(Engine::Color::white());
    }
    if (m_AwardLabel) m_AwardLabel->SetText(awardContent);
}

void StandardMatchKeyContentCell::SetTextColour(Engine::Color color) {
    if (m_AwardLabel) m_AwardLabel->SetColor(color);
}

void StandardMatchKeyContentCell::TintBackground(Engine::Color tintColour) {
    if (m_Background) m_Background->SetColor(tintColour);
}

// The two switches are opposites. SetHeaders does not touch visibility, so a row that showed the
// icon needs a call with false before its award can be seen again.
void StandardMatchKeyContentCell::ToggleVevazEdedeIcon(bool toggle) {
    if (m_JackpotImage) m_JackpotImage->sceneObject()->SetActive(toggle);
    if (m_AwardLabel) m_AwardLabel->sceneObject()->SetActive(!toggle);
}
