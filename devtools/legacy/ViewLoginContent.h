/*
 * Holds the references that the login controller works with once the layout is loaded. The
 * controller sets the label texts, scales the two containers, listens to the two buttons and runs
 * the intro and outro through the transition manager kept here by value. That manager gets its
 * elements through the private setters, which serve as binding targets for DescribeFields.
 */
#pragma once

#include <memory>
#include <vector>

#include "devtools/legacy/ViewLoginTransitionManager.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Tarsil::UGUI {
// A forward declaration is enough for the shared pointers below; code that uses a button's members
// has to include its full header.
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// The old login view's layout: the two sign-in buttons with their labels, the description, and the
// transition manager's elements ("TransitionManager." references).
class ViewLoginContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewLoginContent>& fields);

    // The controller gives this and BottomEffectsContainer the same full-screen scale, before the
    // transition manager records any positions.
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> BottomEffectsContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> FacebookLoginBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> VexloLoginBtn;
    std::shared_ptr<Engine::UI::Label> FacebookLoginLbl;
    std::shared_ptr<Engine::UI::Label> VexloLoginLbl;
    std::shared_ptr<Engine::UI::Label> DescriptionLbl;
    // Lives and dies with this content, so its Init, StartIntro and StartOutro can be called only
    // while the controller still holds the content.
    ViewLoginTransitionManager TransitionManager;

protected:
    void AssertEditorAssignments() override;

private:
    // Takes the list by value and moves it on, replacing any earlier list. It must be filled
    // before TransitionManager.Init, which records one position for each element.
    void SetTopElements(std::vector<std::shared_ptr<Engine::UI::RectTransform>> elements) {
        TransitionManager.TopElements = std::move(elements);
    }
    void SetBottomElement(std::shared_ptr<Engine::UI::RectTransform> element) {
        TransitionManager.BottomElement = std::move(element);
    }
    void SetDesctiptionLbl(std::shared_ptr<Engine::UI::Label> label) {
        TransitionManager.DesctiptionLbl = std::move(label);
    }
};

}  // namespace Vexlo::Lotto::UI
