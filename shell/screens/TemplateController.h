#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::UI {

class TemplateContent : public BaseLottoUGUIContent {};

// The skeleton every concrete screen follows: keep the typed content after load, attach listeners
// once it has played in, detach them and drop references on dispose.
class TemplateController : public BaseLottoUGUIController {
public:
    TemplateController();

    void InitAfterPrefabLoadComplete() override;
    const std::shared_ptr<TemplateContent>& Content() const { return m_Content; }

protected:
    void InitAfterPlayInComplete() override {}
    void AddListeners() {}
    void RemoveListeners() {}
    void DisposeSelf() override;

    std::shared_ptr<TemplateContent> m_Content;
};

}  // namespace Vexlo::Lotto::UI
