/*
 * Puts a background colour and a legal text on a bar whose two parts are bound by field name.
 */
#include "results/checkmynumbers/MatchKeyLegalBarContent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {
// The registration runs during static initialisation, so no other code here has to call it.
const bool s_Registered =
    Engine::ComponentRegistry::Register<MatchKeyLegalBarContent>("MatchKeyLegalBarContent");
}

void MatchKeyLegalBarContent::DescribeFields(Engine::FieldTable<MatchKeyLegalBarContent>& f) {
    f.Field("m_LegalText", &MatchKeyLegalBarContent::m_LegalText);
    f.Field("m_Background", &MatchKeyLegalBarContent::m_Background);
}

// Each part is optional; a bar without a background still gets its text.
void MatchKeyLegalBarContent::Init(Engine::Color bgColor, const std::string& legalText) {
    if (m_Background) m_Background->SetColor(bgColor);
    if (m_LegalText) m_LegalText->SetText(legalText);
}
