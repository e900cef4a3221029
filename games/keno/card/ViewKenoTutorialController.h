#pragma once

#include <map>
#include <memory>
#include <string>

#include "games/keno/card/ITutorialController.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::Manager {
class TutorialStepVO;
}

namespace Vexlo::Keno {

class ViewKenoTutorialContent;

// The keno card's coaching overlay: four bubbles, each shown at most once; completing the last
// ends the coaching for good. Calls before the layout has loaded, after disposal or for an unknown
// step are logged and ignored.
class ViewKenoTutorialController : public Lotto::UI::BaseLottoUGUIController, public ITutorialController {
public:
    static constexpr char LAYOUT[] = "ViewKenoTutorial_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryViewKenoTutorialAssets";
    static constexpr char TUTORIAL_KENO_CARD_COACHING[] = "TUTORIAL_KENO_CARD_COACHING";

    ViewKenoTutorialController();

    void InitAfterPrefabLoadComplete() override;

    void ShowStep(const std::string& stepId) override;
    void CompleteStep(const std::string& stepId) override;
    State GetStepState(const std::string& stepId) const override;
    void SetStepContentPosition(const std::string& stepId, const Engine::Vector3& position) override;
    void HideSteps() override;

    const std::shared_ptr<ViewKenoTutorialContent>& Content() const { return m_Content; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Lotto::Manager::TutorialStepVO> Step(const std::string& stepId,
                                                         const char* operation) const;
    void CheckComplete(const std::string& stepId);

    std::shared_ptr<ViewKenoTutorialContent> m_Content;
    std::map<std::string, std::shared_ptr<Lotto::Manager::TutorialStepVO>> m_StepLookup;
};

}  // namespace Vexlo::Keno
