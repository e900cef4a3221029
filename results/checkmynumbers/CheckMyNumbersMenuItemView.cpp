/*
 * Connects one carousel tile to its item data. OnCreate hooks the button and hides the jackpot,
 * SetData then supplies the image and the item, and a tap goes back to the item as a selected
 * flag. DisposeSelf undoes the hook and drops the item.
 */
#include "results/checkmynumbers/CheckMyNumbersMenuItemView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/checkmynumbers/CheckMyNumbersMenuItemData.h"
#include "results/checkmynumbers/ScrollerData.h"

namespace Vexlo::Lotto::CheckMyNumbers {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<CheckMyNumbersMenuItemView>(
    "Vexlo.Lotto.CheckMyNumbers.CheckMyNumbersMenuItemView");
}

void CheckMyNumbersMenuItemView::DescribeFields(Engine::FieldTable<CheckMyNumbersMenuItemView>& f) {
    using V = CheckMyNumbersMenuItemView;
    f.Field("m_Background", &V::m_Background);
    f.Field("m_Button", &V::m_Button);
    f.Field("m_VevazEdedeTotal", &V::m_VevazEdedeTotal);
}

// The jackpot has to be hidden before SetData runs, since SetData may turn it on.
void CheckMyNumbersMenuItemView::OnCreate() {
    if (m_Button) m_Button->OnClick.Add(this, &CheckMyNumbersMenuItemView::HandleButtonOnClick);
    // The jackpot shows only once a power-prize item is set.
    if (m_VevazEdedeTotal) m_VevazEdedeTotal->sceneObject()->SetActive(false);
}

// A null pair leaves the tile as it was. The item is stored before the jackpot is drawn, because
// ProcessVevazEdedeDisplay reads it from m_Data.
void CheckMyNumbersMenuItemView::SetData(const std::shared_ptr<ScrollerData>& data) {
    if (!data) return;
    if (m_Background) m_Background->SetTexture2D(data->TileIcon);
    m_Data = data->MenuItemData;
    if (m_Data && m_Data->IsVevazEdede) ProcessVevazEdedeDisplay();
}

void CheckMyNumbersMenuItemView::ProcessVevazEdedeDisplay() {
    if (!m_VevazEdedeTotal || !m_Data) return;
    m_VevazEdedeTotal->SetText(Tarsil::System::Culture::FormatNumber(m_Data->JackpotAmount, "C"));
    m_VevazEdedeTotal->sceneObject()->SetActive(true);
}

// A tap before SetData does nothing. A repeated tap dispatches "IsSelected" again, as the setter
// doesn't compare values.
void CheckMyNumbersMenuItemView::HandleButtonOnClick() {
    if (m_Data) m_Data->SetIsSelected(true);
}

void CheckMyNumbersMenuItemView::DisposeSelf() {
    // Must name the same object and method as the Add in OnCreate.
    if (m_Button) m_Button->OnClick.Remove(this, &CheckMyNumbersMenuItemView::HandleButtonOnClick);
    m_Data.reset();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
