/*
 * Runs a row of tabs of which one is active, keeping the click apart from the change on screen. A
 * click on a tab's button records the new name and raises OnChanged; the buttons, containers and
 * logos change only when SetTab is called, so a listener has to do that. SetTab passes the choice
 * to each TabView, which passes it on to its TabButton. OnCreate subscribes to the buttons, and
 * DisposeSelf undoes this by walking the tabs in the same order.
 */
#include "results/winners/TabViewController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Vexlo::Lotto::Winners {

namespace {

const bool s_Button = Engine::ComponentRegistry::Register<TabButton, Tarsil::UGUI::BaseLottoUGUIButton>(
    "Vexlo.Lotto.Winners.TabButton");
const bool s_View = Engine::ComponentRegistry::Register<TabView>("Vexlo.Lotto.Winners.TabView");
const bool s_Controller =
    Engine::ComponentRegistry::Register<TabViewController>("Vexlo.Lotto.Winners.TabViewController");

void Show(const std::shared_ptr<Engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// --- TabButton -----------------------------------------------------------------------------------

void TabButton::DescribeFields(Engine::FieldTable<TabButton>& f) {
    f.Field("m_BackgroundSelected", &TabButton::m_BackgroundSelected);
    f.Field("m_BackgroundUnselected", &TabButton::m_BackgroundUnselected);
}

void TabButton::SetSelected(bool selected) {
    m_Selected = selected;
    UpdateSelected();
}

// Exactly one of the two backgrounds is switched on, whichever way the flag stands.
void TabButton::UpdateSelected() {
    Show(m_BackgroundSelected, m_Selected);
    Show(m_BackgroundUnselected, !m_Selected);
}

// --- TabView ---------------------------------------------------------------------------------------

void TabView::DescribeFields(Engine::FieldTable<TabView>& f) {
    f.Field("m_TabName", &TabView::m_TabName);
    f.Field("m_Container", &TabView::m_Container);
    f.Field("m_Button", &TabView::m_Button);
    f.Field("m_Logo", &TabView::m_Logo);
}

// Stores the flag only; the screen follows when UpdateSelected is called.
void TabView::SetSelected(bool selected) {
    m_Selected = selected;
}

void TabView::UpdateSelected() {
    if (m_Button) m_Button->SetSelected(m_Selected);
    Show(m_Container, m_Selected);
    if (m_Logo) Engine::Tweening::PunchScale(m_Logo, {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO, 1);
}

void TabView::DisposeSelf() {
    // The tween is stopped while the logo is still known, as it would otherwise go on with a
    // target this view has let go.
    if (m_Logo) Engine::Tweening::Tweens::Kill(m_Logo);
    m_Button.reset();
    m_Container.reset();
    m_Logo.reset();
    TBehaviour::DisposeSelf();
}

// --- TabViewController ---------------------------------------------------------------------------

void TabViewController::DescribeFields(Engine::FieldTable<TabViewController>& f) {
    f.Field("m_TabViews", &TabViewController::m_TabViews);
}

void TabViewController::OnCreate() {
    for (const auto& view : m_TabViews) {
        // Views without a button get no token; DisposeSelf has to skip the same ones for its count
        // to match.
        if (!view || !view->Button()) continue;
        const auto button = view->Button()->SceneObject();
        m_TabViewLookup[button.get()] = view->Container();
        m_TabViewNameLookup[button.get()] = view->TabName();
        // The handler captures the bare address, which serves only as a lookup key and does not
        // keep the button's object alive.
        const Engine::SceneObject* key = button.get();
        m_ClickTokens.push_back(
            view->Button()->OnClick.Add(this, [this, key] { HandleTabButtonOnClick(key); }));
    }
}

void TabViewController::HandleTabButtonOnClick(const Engine::SceneObject* button) {
    auto it = m_TabViewNameLookup.find(button);
    // A click on the tab that is already active ends here, so listeners do not load the same
    // category twice.
    if (it == m_TabViewNameLookup.end() || it->second == m_ActiveTabName) return;
    // Stored before the event goes out, so a listener that asks for the active tab gets the new
    // one.
    m_ActiveTabName = it->second;
    ::Dispatch(OnChanged, this, TabViewEventArgs{m_ActiveTabName});
}

// Raises no event, so a listener of OnChanged can call it without starting a loop. A category that
// no tab bears leaves all of them unselected.
void TabViewController::SetTab(const std::string& category) {
    m_ActiveTabName = category;
    for (const auto& view : m_TabViews) {
        if (!view) continue;
        // The flag has to be set before UpdateSelected, which reads it.
        view->SetSelected(view->TabName() == category);
        view->UpdateSelected();
    }
}

void TabViewController::DisposeSelf() {
    // Listeners go first, so nothing is reported to them while the tabs are taken apart.
    OnChanged.Clear();
    // i counts views and t counts tokens. With three views of which the second has no button, the
    // third is at i = 2 but its token is at t = 1.
    for (size_t i = 0, t = 0; i < m_TabViews.size(); ++i) {
        const auto& view = m_TabViews[i];
        if (!view || !view->Button()) continue;
        if (t < m_ClickTokens.size()) view->Button()->OnClick.Remove(m_ClickTokens[t]);
        ++t;
    }
    m_ClickTokens.clear();
    // Cleared only after the loop above, which needs the views to reach their buttons.
    m_TabViews.clear();
    m_TabViewLookup.clear();
    m_TabViewNameLookup.clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Winners
