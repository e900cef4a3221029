/*
 * Fills and colours one table row made of an id, an award and a background. Texts and colours are
 * set by separate calls, and a part that is not bound is skipped.
 */
#include "results/checkmynumbers/MultiplierMatchKeyContentCell.h"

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
    Engine::ComponentRegistry::Register<MultiplierMatchKeyContentCell>("MultiplierMatchKeyContentCell");
}

void MultiplierMatchKeyContentCell::DescribeFields(Engine::FieldTable<MultiplierMatchKeyContentCell>& f) {
    f.Field("m_ContentID", &MultiplierMatchKeyContentCell::m_ContentID);
    f.Field("m_AwardLabel", &MultiplierMatchKeyContentCell::m_AwardLabel);
    f.Field("m_JackpotImage", &MultiplierMatchKeyContentCell::m_JackpotImage);
    f.Field("m_Background", &MultiplierMatchKeyContentCell::m_Background);
}

void MultiplierMatchKeyContentCell::SetHeaders(const std::string& contentID,
                                               const std::string& awardContent) {
    // The id is forced to white together with its text, whatever colour the layout gave it. A
    // later SetTextColour does not change that, since it reaches the award label only.
    if (m_ContentID) {
        m_ContentID->SetText(contentID);
        m_ContentID->SetColor(Engine::Color::white());
    }
    if (m_AwardLabel) m_AwardLabel->SetText(awardContent);
}

void MultiplierMatchKeyContentCell::SetTextColour(Engine::Color color) {
    if (m_AwardLabel) m_AwardLabel->SetColor(color);
}

// Tinting touches the image alone, so it can come before or after the texts.
void MultiplierMatchKeyContentCell::TintBackground(Engine::Color tintColour) {
    if (m_Background) m_Background->SetColor(tintColour);
}
