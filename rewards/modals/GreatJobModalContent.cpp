/*
 * Binds the great-job modal's layout to C++ members and builds the object that animates it. The
 * registration lets the component be found by name, the field table fills the public references
 * from the layout, and the assertion pass checks those same references. InitView then copies the
 * five transition references into a new transition manager, so the fields have to be filled before
 * it runs. The modal's controller later takes the manager from here, initializes it and starts its
 * animations, while this class disposes it.
 */
#include "rewards/modals/GreatJobModalContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/modals/GreatJobTransitionManager.h"

namespace Vexlo::Lotto::UI {

namespace {
// Registration is a side effect of initializing this constant, so it happens during static
// initialization without anyone calling it. The string is the lookup name and is independent of
// the C++ class name: renaming the class leaves it alone.
const bool s_Registered = Engine::ComponentRegistry::Register<GreatJobModalContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.GreatJobModalContent");
}

// Each string is the field's name on the layout side and each pointer says which member receives
// it. A member may be renamed freely, but a changed string no longer matches layouts that use the
// old one.
void GreatJobModalContent::DescribeFields(Engine::FieldTable<GreatJobModalContent>& f) {
    using C = GreatJobModalContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("BottomEffectsFront", &C::BottomEffectsFront);
    f.Field("BottomEffectsBack", &C::BottomEffectsBack);
    f.Field("DisclaimerContainer", &C::DisclaimerContainer);
    f.Field("Container2X", &C::Container2X);
    f.Field("ContainerVIP", &C::ContainerVIP);
    f.Field("ContainerTokens", &C::ContainerTokens);
    f.Field("DisclaimerLbl", &C::DisclaimerLbl);
    f.Field("Header2XLbl", &C::Header2XLbl);
    f.Field("Name2XLbl", &C::Name2XLbl);
    f.Field("Message2XLbl", &C::Message2XLbl);
    f.Field("HeaderVIPLbl", &C::HeaderVIPLbl);
    f.Field("SubHeaderVIPLbl", &C::SubHeaderVIPLbl);
    f.Field("TokensAmountVIPLbl", &C::TokensAmountVIPLbl);
    f.Field("MessageVIPLbl", &C::MessageVIPLbl);
    f.Field("HeaderTokensLbl", &C::HeaderTokensLbl);
    f.Field("TokensAmountLbl", &C::TokensAmountLbl);
    f.Field("MessageTokensLbl", &C::MessageTokensLbl);
    f.Field("ContinueBtn", &C::ContinueBtn);
    f.Field("ContinueBtnLbl", &C::ContinueBtnLbl);
    f.Field("ParticleContainer", &C::ParticleContainer);
    f.Field("ParticleCamera", &C::ParticleCamera);
    f.Field("ParticleRawImageBack", &C::ParticleRawImageBack);
    f.Field("ParticleRawImageFront", &C::ParticleRawImageFront);
    // The dotted names reach into a nested "TransitionManager" group, while the members stay flat
    // on this class because the manager object does not exist until InitView.
    f.Field("TransitionManager.MessageBox", &C::TransitionMessageBox);
    f.Field("TransitionManager.Logo", &C::TransitionLogo);
    f.Field("TransitionManager.IconVIP", &C::TransitionIconVIP);
    f.Field("TransitionManager.Icon2X", &C::TransitionIcon2X);
    f.Field("TransitionManager.TokenParticles", &C::TransitionTokenParticles);
}

// Checks the same 29 references as DescribeFields, in the same order and under the same names. A
// new field needs a line in both lists, or it is bound without being checked.
void GreatJobModalContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(BottomEffectsFront, "BottomEffectsFront");
    AssertAssigned(BottomEffectsBack, "BottomEffectsBack");
    AssertAssigned(DisclaimerContainer, "DisclaimerContainer");
    AssertAssigned(Container2X, "Container2X");
    AssertAssigned(ContainerVIP, "ContainerVIP");
    AssertAssigned(ContainerTokens, "ContainerTokens");
    AssertAssigned(DisclaimerLbl, "DisclaimerLbl");
    AssertAssigned(Header2XLbl, "Header2XLbl");
    AssertAssigned(Name2XLbl, "Name2XLbl");
    AssertAssigned(Message2XLbl, "Message2XLbl");
    AssertAssigned(HeaderVIPLbl, "HeaderVIPLbl");
    AssertAssigned(SubHeaderVIPLbl, "SubHeaderVIPLbl");
    AssertAssigned(TokensAmountVIPLbl, "TokensAmountVIPLbl");
    AssertAssigned(MessageVIPLbl, "MessageVIPLbl");
    AssertAssigned(HeaderTokensLbl, "HeaderTokensLbl");
    AssertAssigned(TokensAmountLbl, "TokensAmountLbl");
    AssertAssigned(MessageTokensLbl, "MessageTokensLbl");
    AssertAssigned(ContinueBtn, "ContinueBtn");
    AssertAssigned(ContinueBtnLbl, "ContinueBtnLbl");
    AssertAssigned(ParticleContainer, "ParticleContainer");
    AssertAssigned(ParticleCamera, "ParticleCamera");
    AssertAssigned(ParticleRawImageBack, "ParticleRawImageBack");
    AssertAssigned(ParticleRawImageFront, "ParticleRawImageFront");
    // Reported under the dotted layout name, not the member name, so a message points to the entry
    // in the layout.
    AssertAssigned(TransitionMessageBox, "TransitionManager.MessageBox");
    AssertAssigned(TransitionLogo, "TransitionManager.Logo");
    AssertAssigned(TransitionIconVIP, "TransitionManager.IconVIP");
    AssertAssigned(TransitionIcon2X, "TransitionManager.Icon2X");
    AssertAssigned(TransitionTokenParticles, "TransitionManager.TokenParticles");
}

// The manager gets its own shared pointers, so replacing a Transition member afterwards does not
// reach it. Nothing is moved yet: positions are read in the manager's Init, which the controller
// calls.
void GreatJobModalContent::InitView() {
    m_TransitionManager = Make<GreatJobTransitionManager>();
    m_TransitionManager->MessageBox = TransitionMessageBox;
    m_TransitionManager->Logo = TransitionLogo;
    m_TransitionManager->IconVIP = TransitionIconVIP;
    m_TransitionManager->Icon2X = TransitionIcon2X;
    m_TransitionManager->TokenParticles = TransitionTokenParticles;
}

// The member is emptied before the manager is disposed, so TransitionManager() already answers
// null during the disposal and a second pass finds nothing to dispose.
void GreatJobModalContent::DisposeSelf() {
    if (auto manager = std::exchange(m_TransitionManager, nullptr)) manager->Dispose();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
