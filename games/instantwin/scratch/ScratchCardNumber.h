#pragma once

#include <memory>
#include <string>

#include "framework/core/TBehaviour.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Command {
class GetCachedImageCommand;
}

namespace Vexlo::Lotto::Scratch {

// One number cell of a match-number card: its number, its prize value and kind with the token or
// cash icon, or a multiplier's icon. The card marks it scratched through its record.
class ScratchCardNumber : public Tarsil::Core::TBehaviour {
public:
    static constexpr char ICON_CACHE_GROUP[] = "CG_UIImages";

    // Set in the cell's layout.
    std::shared_ptr<Engine::UI::Label> NumberTxt;
    std::shared_ptr<Engine::SceneObject> IconCoin;
    std::shared_ptr<Engine::SceneObject> IconCash;
    std::shared_ptr<Engine::UI::Image> ImageCash;
    std::shared_ptr<Engine::UI::Label> PrizeValueTxt;
    std::shared_ptr<Engine::UI::Label> PrizeTypeTxt;
    std::shared_ptr<Engine::UI::RawImage> MultiplierIcon;

    const std::shared_ptr<ScratchCardNumberVO>& Info() const { return m_Info; }
    void SetData(const std::shared_ptr<ScratchCardNumberVO>& data) { UpdateData(data); }
    std::shared_ptr<Engine::UI::RectTransform> rectTransform();

    // Shows the record; a prize type other than none, tokens and cash throws std::invalid_argument
    // "Prize Type unsupported.".
    void UpdateData(const std::shared_ptr<ScratchCardNumberVO>& data);
    // Loads the multiplier icon into the UI image cache group and shows it once loaded.
    void LoadIcon();

protected:
    void DisposeSelf() override;

private:
    void HandleIconLoaded();

    std::shared_ptr<Engine::UI::RectTransform> m_RectTransform;
    std::string m_IconPath;
    std::shared_ptr<ScratchCardNumberVO> m_Info = std::make_shared<ScratchCardNumberVO>();
    std::shared_ptr<Command::GetCachedImageCommand> m_IconCommand;
};

}  // namespace Vexlo::Lotto::Scratch
