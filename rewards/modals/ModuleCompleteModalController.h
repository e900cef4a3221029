#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::UI {

class ModuleCompleteModalContent;
class ModuleCompleteModalInitData;

// The tile-completion celebration: the plays for the day are complete and, with a completion bonus,
// the bonus tokens count up. It runs on its own and asks to be cleared at its end; its play-in never
// reports completion.
class ModuleCompleteModalController : public BaseLottoUGUIController {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char PREFAB_ID[] = "ModuleCompleteFlowModal_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryModuleCompleteFlowAssets";

    explicit ModuleCompleteModalController(std::shared_ptr<ModuleCompleteModalInitData> initData);

    void InitAfterPrefabLoadComplete() override;
    // Stops the chain and asks for the modal's clear.
    void RemoveModal();

    const std::shared_ptr<ModuleCompleteModalContent>& Content() const { return m_Content; }
    const std::shared_ptr<ModuleCompleteModalInitData>& InitData() const { return m_InitData; }

protected:
    void PlayIn() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<ModuleCompleteModalInitData> m_InitData;
    std::shared_ptr<ModuleCompleteModalContent> m_Content;
};

}  // namespace Vexlo::Lotto::UI
