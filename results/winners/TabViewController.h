#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::Winners {

struct TabViewEventArgs {
    std::string TabName;
};

// A tab's button: its selected or unselected background.
class TabButton : public Tarsil::UGUI::BaseLottoUGUIButton {
public:
    static void DescribeFields(Engine::FieldTable<TabButton>& fields);

    std::shared_ptr<Engine::SceneObject> m_BackgroundSelected;
    std::shared_ptr<Engine::SceneObject> m_BackgroundUnselected;

    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);
    void UpdateSelected();

private:
    bool m_Selected = false;
};

// One tab: the category it stands for, its button, its logo and the container shown while selected.
class TabView : public Tarsil::Core::TBehaviour {
public:
    static constexpr float PUNCH = 0.1f;
    static constexpr float PUNCH_SECONDS = 0.4f;
    static constexpr int PUNCH_VIBRATO = 8;

    static void DescribeFields(Engine::FieldTable<TabView>& fields);

    std::string m_TabName;
    std::shared_ptr<Engine::SceneObject> m_Container;
    std::shared_ptr<TabButton> m_Button;
    std::shared_ptr<Engine::UI::RectTransform> m_Logo;

    const std::string& TabName() const { return m_TabName; }
    const std::shared_ptr<Engine::SceneObject>& Container() const { return m_Container; }
    const std::shared_ptr<TabButton>& Button() const { return m_Button; }
    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);
    // The button's look and the container follow the selection; the logo punches.
    void UpdateSelected();

protected:
    void DisposeSelf() override;

private:
    bool m_Selected = false;
};

// The tabs: a click on another tab than the active one raises OnChanged with its name; the tabs
// change only when told (SetTab).
class TabViewController : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<TabViewController>& fields);

    Engine::Event<TabViewEventArgs> OnChanged;

    std::vector<std::shared_ptr<TabView>> m_TabViews;

    void OnCreate() override;
    void SetTab(const std::string& category);
    const std::string& ActiveTabName() const { return m_ActiveTabName; }

protected:
    void DisposeSelf() override;

private:
    void HandleTabButtonOnClick(const Engine::SceneObject* button);

    std::map<const Engine::SceneObject*, std::shared_ptr<Engine::SceneObject>> m_TabViewLookup;
    std::map<const Engine::SceneObject*, std::string> m_TabViewNameLookup;
    std::vector<Engine::ListenerToken> m_ClickTokens;
    std::string m_ActiveTabName;
};

}  // namespace Vexlo::Lotto::Winners
