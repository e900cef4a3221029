#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Net {
class DownloadTextureService;
}

namespace Vexlo::Lotto {

// An image by URL straight from the network, through the queue of calls, with no cache. Completes
// after success and failure alike; Texture is none until a picture arrived.
class DownloadTextureCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit DownloadTextureCommand(std::string imagePath);

    const std::shared_ptr<Engine::Texture2D>& Texture() const { return m_Texture; }
    // Ends the call early; Texture stays as it is.
    void DisposeService();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::string m_ImagePath;
    std::shared_ptr<Net::DownloadTextureService> m_Service;
    std::shared_ptr<Engine::Texture2D> m_Texture;
};

}  // namespace Vexlo::Lotto
