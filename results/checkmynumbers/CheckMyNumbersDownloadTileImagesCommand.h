#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"
#include "results/checkmynumbers/ScrollerData.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::Util {
class ImageGrabberUtil;
}

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersMenuInitData;

// Fetches the wide tile image of every menu item, one after another in menu order, into the lotto
// cards' cache group. ScrollerData ends with one pair per item at the item's own index: an item
// without an image path gets no icon, a failed fetch the image record's blank placeholder.
class CheckMyNumbersDownloadTileImagesCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char CACHE_GROUP[] = "CG_LottoCards";

    explicit CheckMyNumbersDownloadTileImagesCommand(std::shared_ptr<CheckMyNumbersMenuInitData> initData);

    std::vector<std::shared_ptr<CheckMyNumbers::ScrollerData>> ScrollerData;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void FetchNext();
    void HandleImageComplete();
    void Unhook();

    std::shared_ptr<CheckMyNumbersMenuInitData> m_InitData;
    std::shared_ptr<Tarsil::Util::ImageGrabberUtil> m_ImageGrabber;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
    Engine::ListenerToken m_SequenceToken = 0;
    int32_t m_TileIndex = 0;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
