/*
 * Fills the bar above the results from its init data and switches its parts on and off. Init must
 * come first, because ShowUI and HideUI look at the stored data to decide whether the power number
 * takes part. The drawn balls in StandardNumberBallContainer aren't touched here.
 */
#include "results/checkmynumbers/CheckMyNumbersResultsBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "results/checkmynumbers/CheckMyNumbersPowerNumberBallObject.h"
#include "server/data/CopyConstants.h"

using Vexlo::Lotto::CheckMyNumbers::CopyOf;
using Vexlo::Lotto::Data::CopyConstants;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<CheckMyNumbersResultsBar>("CheckMyNumbersResultsBar");
}

void CheckMyNumbersResultsBar::DescribeFields(Engine::FieldTable<CheckMyNumbersResultsBar>& f) {
    f.Field("m_DrawnDateLabel", &CheckMyNumbersResultsBar::m_DrawnDateLabel);
    f.Field("m_PowerNumberLabel", &CheckMyNumbersResultsBar::m_PowerNumberLabel);
    f.Field("StandardNumberBallContainer", &CheckMyNumbersResultsBar::StandardNumberBallContainer);
    f.Field("PowerNumberBall", &CheckMyNumbersResultsBar::PowerNumberBall);
}

// Null data is accepted: the date label keeps its text and the power number stays hidden. Hiding
// first matters when a bar is reused, or a drawing without a power number would still show the
// previous one.
void CheckMyNumbersResultsBar::Init(const std::shared_ptr<CheckMyNumbersResultsBarInitData>& data) {
    m_InitData = data;
    if (m_DrawnDateLabel && data)
        m_DrawnDateLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_DRAWN_ON) + " " +
                                  data->DrawingDate.ToShortDateString());
    if (m_PowerNumberLabel)
        m_PowerNumberLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_POWER_NUMBER));
    HidePowerNumberUI();
    if (data && data->HasPowerNumber) ShowPowerNumberUI();
}

void CheckMyNumbersResultsBar::HidePowerNumberUI() {
    if (PowerNumberBall) PowerNumberBall->HideBall();
    if (m_PowerNumberLabel) m_PowerNumberLabel->sceneObject()->SetActive(false);
    if (PowerNumberBall) PowerNumberBall->HidePowerBallObject();
}

// The number is written before anything is made visible, so the old one doesn't appear first.
void CheckMyNumbersResultsBar::ShowPowerNumberUI() {
    if (PowerNumberBall) {
        PowerNumberBall->SetNumber(m_InitData ? m_InitData->PowerNumber : 0);
        PowerNumberBall->ShowBall();
    }
    if (m_PowerNumberLabel) m_PowerNumberLabel->sceneObject()->SetActive(true);
    if (PowerNumberBall) PowerNumberBall->ShowPowerBallObject();
}

// Without a power number only the date returns, which keeps the state Init left.
void CheckMyNumbersResultsBar::ShowUI() {
    if (m_DrawnDateLabel) m_DrawnDateLabel->sceneObject()->SetActive(true);
    if (m_InitData && m_InitData->HasPowerNumber) ShowPowerNumberUI();
}

// With no power number there is nothing more to hide, as Init has already hidden that part.
void CheckMyNumbersResultsBar::HideUI() {
    if (m_DrawnDateLabel) m_DrawnDateLabel->sceneObject()->SetActive(false);
    if (m_InitData && m_InitData->HasPowerNumber) HidePowerNumberUI();
}
