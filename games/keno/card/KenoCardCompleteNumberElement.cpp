/*
 * Shows one number of a tile's grid and switches its background and text colour together as it is
 * selected or cleared.
 */
#include "games/keno/card/KenoCardCompleteNumberElement.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace Vexlo::Keno {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<KenoCardCompleteNumberElement>(
    "Vexlo.Keno.KenoCardCompleteNumberElement", [](Engine::FieldTable<KenoCardCompleteNumberElement>& f) {
        f.Field("m_Background", &KenoCardCompleteNumberElement::m_Background);
        f.Field("m_NumberLbl", &KenoCardCompleteNumberElement::m_NumberLbl);
    });
}  // namespace

// The colour is stored before Select runs, because Select reads it for a selected cell. Numbers
// are padded to two digits, so 7 reads "07".
void KenoCardCompleteNumberElement::Init(int32_t number, Engine::Color numberColor, bool isSelected) {
    if (m_NumberLbl) m_NumberLbl->SetText(fmt::format("{:02}", number));
    m_NumberColor = numberColor;
    Select(isSelected);
}

// Sets the state outright instead of toggling it, so repeating a call changes nothing.
void KenoCardCompleteNumberElement::Select(bool isSelected) {
    m_IsSelected = isSelected;
    if (m_Background) m_Background->SetActive(isSelected);
    if (m_NumberLbl) m_NumberLbl->SetColor(isSelected ? m_NumberColor : Engine::Color::white());
}

}  // namespace Vexlo::Keno
