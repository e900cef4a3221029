#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
class Slider;
}  // namespace Engine::UI
namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Data {
class UnlockProgressVO;
}

namespace Vexlo::Lotto::Notification {

// The progress banner's layout: a strip that counts the games still to play on a segmented slider
// and a strip that announces the unlock, each coming down from above in turn.
class ViewLottoProgressContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewLottoProgressContent>& fields);

    void SetData(const std::shared_ptr<Data::UnlockProgressVO>& progress);
    void Show();
    void Hide();

    Engine::Event<> OnShowComplete;
    Engine::Event<> OnHideComplete;

    std::shared_ptr<Engine::UI::RectTransform> m_ProgressContainer;
    std::shared_ptr<Engine::UI::RectTransform> m_CompleteContainer;
    std::shared_ptr<Engine::UI::RectTransform> m_Divider;
    std::shared_ptr<Engine::UI::Label> m_ProgressLbl;
    std::shared_ptr<Engine::UI::Label> m_CompleteLbl;
    std::shared_ptr<Engine::UI::Slider> m_ProgressSlider;

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    void AddDividers(int32_t count);
    void Run(std::shared_ptr<Tarsil::Command::SequentialCommand> sequence, Engine::Event<>& done);

    int32_t m_CurrentProgress = 0;
    std::shared_ptr<Data::UnlockProgressVO> m_Data;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_ShowHideSequence;
};

}  // namespace Vexlo::Lotto::Notification
