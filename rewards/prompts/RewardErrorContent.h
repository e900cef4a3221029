/*
 * Declares the widget references of the reward screen as public members, with no logic beyond
 * describing and checking them. The lotto and keno variants sit side by side in one layout, as do
 * the three prize groups, so the code that uses this class has to show the parts that apply and
 * hide the rest.
 */
#pragma once

#include <memory>
#include <vector>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
// Forward declarations are enough here because the members are shared pointers; code that calls
// into a widget must include its header.
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// The reward screen's layout: a sliding panel whose height follows the record, the lotto and keno
// looks, one container per kind of prize with its amount and claim-code labels, a place for the
// token particles and a row of three action buttons.
class RewardErrorContent : public BaseLottoUGUIContent {
public:
    // Static, because it describes the members through member pointers and needs no instance.
    static void DescribeFields(Engine::FieldTable<RewardErrorContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> PromptVisuals;
    std::shared_ptr<Engine::UI::RectTransform> ParticleContainer;
    std::shared_ptr<Engine::UI::RectTransform> ButtonContainer;

    // These are whole scene objects rather than widgets, since they are switched as a unit with
    // everything below them.
    std::shared_ptr<Engine::SceneObject> LottoBG;
    std::shared_ptr<Engine::SceneObject> KenoBG;
    std::shared_ptr<Engine::SceneObject> LottoNiceJobHeader;
    std::shared_ptr<Engine::SceneObject> LottoCongratsHeader;
    std::shared_ptr<Engine::SceneObject> KenoGreatJobHeader;
    std::shared_ptr<Engine::SceneObject> KenoCongratsHeader;
    std::shared_ptr<Engine::SceneObject> CashAndTokenContainer;
    std::shared_ptr<Engine::SceneObject> TokenContainer;
    std::shared_ptr<Engine::SceneObject> CashContainer;
    std::shared_ptr<Engine::SceneObject> LottoAmperstamp;
    std::shared_ptr<Engine::SceneObject> KenoAmperstamp;
    // One list per look, each of any length, including empty.
    std::vector<std::shared_ptr<Engine::SceneObject>> LottoNumberContainers;
    std::vector<std::shared_ptr<Engine::SceneObject>> KenoNumberContainers;

    // Three label sets follow, one per prize group; a text set in one group does not appear in the
    // others.
    std::shared_ptr<Engine::UI::Label> CashAndTokensHeaderLbl;
    std::shared_ptr<Engine::UI::Label> CashAndTokensCashAmountLbl;
    std::shared_ptr<Engine::UI::Label> CashAndTokensTokenAmountLbl;
    std::shared_ptr<Engine::UI::Label> CashAndTokensClaimCodeLbl;
    std::shared_ptr<Engine::UI::Label> TokensHeaderLbl;
    std::shared_ptr<Engine::UI::Label> TokensMessageLbl;
    std::shared_ptr<Engine::UI::Label> TokensAmountLbl;
    std::shared_ptr<Engine::UI::Image> DividerImage;
    std::shared_ptr<Engine::UI::Image> CashImage;
    std::shared_ptr<Engine::UI::Image> CashAndTokenCashImage;
    std::shared_ptr<Engine::UI::Label> CashHeaderLbl;
    std::shared_ptr<Engine::UI::Label> CashAmountLbl;
    std::shared_ptr<Engine::UI::Label> CashClaimCodeLbl;

    // The number in the name is the only link between a button and its label.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ActionButtonOne;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ActionButtonTwo;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ActionButtonThree;
    std::shared_ptr<Engine::UI::Label> ActionButtonOneLabel;
    std::shared_ptr<Engine::UI::Label> ActionButtonTwoLabel;
    std::shared_ptr<Engine::UI::Label> ActionButtonThreeLabel;

protected:
    // Leaves out the two number container lists.
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
