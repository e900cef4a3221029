#pragma once

#include <memory>

#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::UI {

class DoubleCurrencyInitDataVO;
class ViewDoubleCurrencyContent;

// An older sibling of the instant-win game over that no flow opens: the player's name and the tokens
// earned, closed by its continue or close button.
class ViewDoubleCurrencyController : public AbstractModalController {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char LAYOUT[] = "ViewDoubleCurrency_TProc.prefab";

    explicit ViewDoubleCurrencyController(std::shared_ptr<DoubleCurrencyInitDataVO> initData);

    const std::shared_ptr<ViewDoubleCurrencyContent>& Content() const { return m_Content; }
    void InitAfterPrefabLoadComplete() override;

protected:
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void RemoveListeners();
    void HandleClose();

    std::shared_ptr<DoubleCurrencyInitDataVO> m_InitData;
    std::shared_ptr<ViewDoubleCurrencyContent> m_Content;
};

}  // namespace Vexlo::Lotto::UI
