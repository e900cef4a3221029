#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Engine {
class Texture2D;
}

namespace Vexlo::Lotto::Data {

// What one card tile of the gift-pack lobby shows; built by the lobby for each card of the pack.
class GiftPackLobbyTileVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Name;
    int32_t GameId = 0;
    // Play shows while the card is available, else the check mark.
    bool Available = false;
    // None when the card has no image or it did not load: the tile then shows no picture.
    std::shared_ptr<Engine::Texture2D> TileImage;
    std::string PlayText;
    std::function<void(const std::shared_ptr<GiftPackLobbyTileVO>&)> PlayCallback;

protected:
    void DisposeSelf() override {
        PlayCallback = nullptr;
        TileImage.reset();
        TAbstractDataVO::DisposeSelf();
    }
};

}  // namespace Vexlo::Lotto::Data
