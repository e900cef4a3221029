/*
 * Ties the generic dialog's layout to its component class. The class is registered under a string
 * name, DescribeFields pairs the members with their field names, and AssertEditorAssignments
 * reports the references left empty. The two lists name the same members, so a new reference needs
 * a line in both.
 */
#include "shell/screens/GenericErrorContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// The variable exists for the registration its initialiser performs during static initialisation;
// its value is not read here.
const bool s_Registered = Engine::ComponentRegistry::Register<GenericErrorContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.GenericErrorContent");
}

// The string and the member pointer on a line belong together: swapping two members of the same
// type, such as two labels, would still compile but bind them to the wrong names.
void GenericErrorContent::DescribeFields(Engine::FieldTable<GenericErrorContent>& f) {
    f.Field("Visuals", &GenericErrorContent::Visuals);
    f.Field("ButtonContainer", &GenericErrorContent::ButtonContainer);
    f.Field("HeaderLabel", &GenericErrorContent::HeaderLabel);
    f.Field("SubHeaderLabel", &GenericErrorContent::SubHeaderLabel);
    f.Field("MessageLabel", &GenericErrorContent::MessageLabel);
    f.Field("ActionButtonOneLabel", &GenericErrorContent::ActionButtonOneLabel);
    f.Field("ActionButtonTwoLabel", &GenericErrorContent::ActionButtonTwoLabel);
    f.Field("ActionButtonThreeLabel", &GenericErrorContent::ActionButtonThreeLabel);
    f.Field("DividerImage", &GenericErrorContent::DividerImage);
    f.Field("ActionButtonOneImage", &GenericErrorContent::ActionButtonOneImage);
    f.Field("ActionButtonTwoImage", &GenericErrorContent::ActionButtonTwoImage);
    f.Field("ActionButtonThreeImage", &GenericErrorContent::ActionButtonThreeImage);
    f.Field("CloseButton", &GenericErrorContent::CloseButton);
    f.Field("ActionButtonOne", &GenericErrorContent::ActionButtonOne);
    f.Field("ActionButtonTwo", &GenericErrorContent::ActionButtonTwo);
    f.Field("ActionButtonThree", &GenericErrorContent::ActionButtonThree);
}

// Runs from the base's OnCreate, before InitView. The results are ignored, so one missing
// reference does not hide the next: with HeaderLabel and CloseButton both empty, two errors are
// logged and creation goes on.
void GenericErrorContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(ButtonContainer, "ButtonContainer");
    AssertAssigned(HeaderLabel, "HeaderLabel");
    AssertAssigned(SubHeaderLabel, "SubHeaderLabel");
    AssertAssigned(MessageLabel, "MessageLabel");
    AssertAssigned(ActionButtonOneLabel, "ActionButtonOneLabel");
    AssertAssigned(ActionButtonTwoLabel, "ActionButtonTwoLabel");
    AssertAssigned(ActionButtonThreeLabel, "ActionButtonThreeLabel");
    AssertAssigned(DividerImage, "DividerImage");
    AssertAssigned(ActionButtonOneImage, "ActionButtonOneImage");
    AssertAssigned(ActionButtonTwoImage, "ActionButtonTwoImage");
    AssertAssigned(ActionButtonThreeImage, "ActionButtonThreeImage");
    AssertAssigned(CloseButton, "CloseButton");
    AssertAssigned(ActionButtonOne, "ActionButtonOne");
    AssertAssigned(ActionButtonTwo, "ActionButtonTwo");
    AssertAssigned(ActionButtonThree, "ActionButtonThree");
}

}  // namespace Vexlo::Lotto::UI
