#pragma once

#include <memory>
#include <string>

#include "server/net/BaseLottoService.h"

namespace Engine {
class Texture2D;
}

namespace Vexlo::Lotto::Net {

// Downloads an image by its own URL. It is not a game-server call: it carries none of the game
// server's parameters, verifier or cookie.
class DownloadTextureService : public BaseLottoService {
public:
    explicit DownloadTextureService(const std::string& imgUrl);

    std::shared_ptr<Engine::Texture2D> Texture;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
    bool IsGameServerCall() const override { return false; }
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::Net
