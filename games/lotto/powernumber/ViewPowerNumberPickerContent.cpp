/*
 * Builds the number grid and keeps the player's one choice in step across the button marks, the
 * ball's label, the stored number and the submit button. Init has to run first, since it finds the
 * submit component and fills the button list that the other methods walk. A tap arrives through
 * the controller at SelectedNumber, while quick play enters at AutoSelectNumber, which marks the
 * button itself and then takes the same path. The animation lock holds back quick play alone: it
 * is set there and released when the label's punch completes.
 */
#include "games/lotto/powernumber/ViewPowerNumberPickerContent.h"

#include <cmath>
#include <string>

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/LottoNumberButtonLook.h"
#include "games/lotto/powernumber/PowerNumberPickerButton.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

using Engine::Tweening::Tweens;

namespace {

// Initialising this constant makes the registration call at static initialisation. The registered
// name is a separate text, so renaming the class does not change it.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewPowerNumberPickerContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Cards.ViewPowerNumberPickerContent");

}  // namespace

// The field's key is the member's own name turned into text, so renaming a member also renames the
// key it is bound by.
#define VEXLO_PN_FIELD(name) f.Field(#name, &ViewPowerNumberPickerContent::name)

void ViewPowerNumberPickerContent::DescribeFields(Engine::FieldTable<ViewPowerNumberPickerContent>& f) {
    VEXLO_PN_FIELD(Visuals);
    VEXLO_PN_FIELD(CloseBtn);
    VEXLO_PN_FIELD(ClearBtn);
    VEXLO_PN_FIELD(QuickPlayBtn);
    VEXLO_PN_FIELD(SubmitBtn);
    VEXLO_PN_FIELD(ClearBtnLbl);
    VEXLO_PN_FIELD(QuickPickBtnLbl);
    VEXLO_PN_FIELD(HeaderLabel);
    VEXLO_PN_FIELD(SubheaderLabel);
    VEXLO_PN_FIELD(SelectedVevazEdede);
    VEXLO_PN_FIELD(VevazEdedeNumberContainer);
    VEXLO_PN_FIELD(PowerNumberBall);
}

#undef VEXLO_PN_FIELD

// Prepares the panel for a game and makes one button per number. The submit component is looked up
// before the reset, because the reset disables submit through it and would otherwise leave it as
// the layout had it.
void ViewPowerNumberPickerContent::Init(int32_t numbersToPickFrom) {
    if (SubmitBtn) SubmitBtnComponent = SubmitBtn->SceneObject()->GetComponent<Engine::UI::Button>();
    PowerNumberButtonLookup.clear();
    ResetSelectedPowerNumber();
    const auto& locale = m_LocaleManager ? m_LocaleManager : AppContent::Instance()->LocaleManager;
    // Without a locale manager the copy key itself is shown.
    const auto copy = [&](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    if (HeaderLabel) HeaderLabel->SetText(copy(Data::CopyConstants::CP_POWER_NUMBER_PICKER_HEADER_COPY));
    if (SubheaderLabel)
        SubheaderLabel->SetText(copy(Data::CopyConstants::CP_POWER_NUMBER_PICKER_SUB_HEADER_COPY));
    if (PowerNumberBall) PowerNumberBall->SetActive(false);
    // The texts and the empty state are already in place here, so a panel with no numbers still
    // shows its headers and a disabled submit.
    if (numbersToPickFrom < 1 || !VevazEdedeNumberContainer) return;

    const auto container =
        std::dynamic_pointer_cast<Engine::UI::RectTransform>(VevazEdedeNumberContainer->transform());
    for (int32_t i = 0; i < numbersToPickFrom; ++i) {
        auto button = Tarsil::AssetManagement::AssetManager::Instance()
                          ->CreateUnmanagedComponent<PowerNumberPickerButton>(BUTTON_ASSET);
        button->transform()->SetParent(VevazEdedeNumberContainer->transform(), false);
        button->transform()->SetLocalScale({1, 1, 1});
        button->SceneObject()->SetActive(true);
        // The button gets its zero-based index, whereas the choices passed around later are
        // compared with its Number.
        button->Init(i);
        PowerNumberButtonLookup.push_back(button);
        m_PowerNumberButton = button;
        // A container whose transform is not a RectTransform still gets its buttons; only the cell
        // sizing is left out.
        if (!container) continue;
        // Sizes the cells so that the children so far fill the container; the last pass, with the
        // full count, decides. With 5 columns, 26 children and a 500 by 300 container, rows is
        // ceil(26 / 5) = 6 and a cell is 100 by 50. The minimum of 1 keeps a column count of zero
        // from dividing, and rows is at least 1 because a button was just added.
        const int32_t columns = std::max(1, VevazEdedeNumberContainer->constraintCount());
        const auto children = static_cast<float>(container->childCount());
        const float rows = std::ceil(children / static_cast<float>(columns));
        const auto size = container->rect();
        VevazEdedeNumberContainer->SetCellSize(
            {size.width / static_cast<float>(columns), size.height / rows});
    }
}

// The stored number 0 stands for no choice. The animation lock is left alone, so after a clear
// during a quick-play punch, quick play still waits for that punch to end.
void ViewPowerNumberPickerContent::ResetSelectedPowerNumber() {
    ToggleSubmitButton(false);
    if (SelectedVevazEdede) SelectedVevazEdede->SetText("");
    VevazEdedeNumber = 0;
    if (PowerNumberBall) PowerNumberBall->SetActive(false);
    for (const auto& button : PowerNumberButtonLookup)
        button->DeactivateSelf();
}

// Compares by Number, not by position in the list; a number that no button carries unmarks them
// all.
void ViewPowerNumberPickerContent::DeselectOthers(int32_t number) {
    for (const auto& button : PowerNumberButtonLookup)
        if (button->Number != number) button->DeactivateSelf();
}

// Does not mark the chosen button: a tapped one has marked itself, and AutoSelectNumber does it
// beforehand. The lock is not checked either, so a tap during a quick-play punch replaces that
// choice.
void ViewPowerNumberPickerContent::SelectedNumber(int32_t vevazEdedeNumber) {
    if (SelectedVevazEdede) {
        const auto t = SelectedVevazEdede->transform();
        // A running punch is stopped and the scale put back to 1 first, so that the new punch does
        // not start from a half-finished size.
        Tweens::Kill(t);
        t->SetLocalScale({1, 1, 1});
        SelectedVevazEdede->SetText(std::to_string(vevazEdedeNumber));
        const float p = LottoNumberButtonLook::PUNCH_SCALE;
        Engine::Tweening::PunchScale(t, {p, p, p}, PUNCH_SECONDS, LottoNumberButtonLook::PUNCH_VIBRATO,
                                     LottoNumberButtonLook::PUNCH_ELASTICITY)
            ->OnComplete(Engine::Bound(this, [this] { m_AnimationLock = false; }));
    } else {
        // With no label there is no punch whose completion could release the lock, so it is
        // released at once; otherwise quick play would work only one time.
        m_AnimationLock = false;
    }
    if (PowerNumberBall) PowerNumberBall->SetActive(true);
    VevazEdedeNumber = vevazEdedeNumber;
    ToggleSubmitButton(true);
    DeselectOthers(vevazEdedeNumber);
}

// The lock is taken before anything changes and is given back by SelectedNumber, directly or at
// the end of the punch.
void ViewPowerNumberPickerContent::AutoSelectNumber(int32_t vevazEdedeNumber) {
    if (m_AnimationLock) return;
    m_AnimationLock = true;
    ResetSelectedPowerNumber();
    // Walks a copy of the list, so the loop stays valid even if the list changes while a button is
    // being activated.
    for (const auto& button : std::vector(PowerNumberButtonLookup))
        if (button->Number == vevazEdedeNumber) button->ActivateSelf();
    SelectedNumber(vevazEdedeNumber);
}

void ViewPowerNumberPickerContent::ToggleSubmitButton(bool flag) {
    if (SubmitBtnComponent) SubmitBtnComponent->SetInteractable(flag);
}

// False as well when no submit component was found, which makes the controller ignore submit
// clicks.
bool ViewPowerNumberPickerContent::IsSubmitEnabled() const {
    return SubmitBtnComponent && SubmitBtnComponent->interactable();
}

void ViewPowerNumberPickerContent::DisposeSelf() {
    // The punch is stopped before the members go, since its completion writes to this object.
    if (SelectedVevazEdede) Tweens::Kill(SelectedVevazEdede->transform());
    PowerNumberButtonLookup.clear();
    m_PowerNumberButton.reset();
    SubmitBtnComponent.reset();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
