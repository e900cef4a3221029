#pragma once

#include <memory>
#include <string>

#include "shell/screens/LoaderInitDataVO.h"

namespace Vexlo::Lotto::UI {

// What the loader shows: its text and, for a game's loader, the game's skin.
class ViewLottoLoaderInitData {
public:
    ViewLottoLoaderInitData(std::string message, std::shared_ptr<LoaderInitDataVO> loaderData)
        : Message(std::move(message)), LoaderData(std::move(loaderData)) {}

    std::string Message;
    std::shared_ptr<LoaderInitDataVO> LoaderData;
};

}  // namespace Vexlo::Lotto::UI
