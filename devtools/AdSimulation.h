#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devtools/AssetConstants.h"
#include "framework/command/AbstractCommand.h"
#include "framework/data/TAbstractDataVO.h"
#include "shell/screens/BaseLottoUGUIContent.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::AdSimulation {

class AdSimulationInitData : public Tarsil::Data::TAbstractDataVO {
public:
    explicit AdSimulationInitData(std::string placementName) : m_PlacementName(std::move(placementName)) {}
    const std::string& PlacementName() const { return m_PlacementName; }
    void SetPlacementName(std::string value) { m_PlacementName = std::move(value); }

private:
    std::string m_PlacementName;
};

// The panel in place of an advertisement: names the placement and counts down to its close.
class ViewAdSimulationContent : public UI::BaseLottoUGUIContent {
public:
    static constexpr char MESSAGE[] =
        "* Advertisement Placeholder *\nPlacement: {0}\nClosing in {1} seconds.";

    static void DescribeFields(Engine::FieldTable<ViewAdSimulationContent>& fields);

    // Shows the text at once and updates it every second; the callback runs on the update that
    // reaches 0.
    void Show(std::string placementName, uint32_t closeAfterSeconds, std::function<void()> completeCallback);
    void UpdateAutoCloseTimer();

    std::shared_ptr<Engine::UI::Label> m_Text;

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    std::function<void()> m_CompleteCallback;
    uint32_t m_AutoClose = 0;
    // The asset manager's shared handle: borrowed, never disposed here.
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_Count = 0;
    std::string m_PlacementName;
};

// A stand-in for an ad: while it is up the app is as during an ad (muted, out of the
// experience); it plays itself out when its countdown ends, and the app resumes after that.
class ViewAdSimulationController : public UI::BaseLottoUGUIController {
public:
    static constexpr const char* LAYOUT = AssetConstants::VIEW_AD_SIMULATION_PREFAB;
    static constexpr uint32_t CLOSE_AFTER_SECONDS = 5;

    explicit ViewAdSimulationController(std::shared_ptr<AdSimulationInitData> initData);

protected:
    void InitAfterPlayInComplete() override;
    void PlayOutComplete() override;

private:
    std::shared_ptr<AdSimulationInitData> m_InitData;
};

}  // namespace Vexlo::Lotto::AdSimulation

namespace Vexlo::Lotto {

// Does nothing and completes two seconds after it is executed; disposed first, it never completes.
class PlaceholderCommand : public Tarsil::Command::AbstractCommand {
public:
    PlaceholderCommand();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void CompleteAfterDelay(float seconds);
    void DisposeAutoComplete();
    void DisposeUpdateHandle();

    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedCompleteCall = 0;
};

}  // namespace Vexlo::Lotto
