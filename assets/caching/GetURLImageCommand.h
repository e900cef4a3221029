#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "assets/caching/CachedFileFetchCommand.h"
#include "engine/graphics/Texture2D.h"

namespace Vexlo::Lotto::Command {

// A screen image by URL in the "CG_UIImages" group: from the disk cache, else downloaded and
// saved there, keyed by a hash of the whole URL. Stays after completion until its creator disposes
// it; Image is none until a picture arrived.
class GetURLImageCommand : public CachedFileFetchCommand {
public:
    explicit GetURLImageCommand(std::string url);

    // Set and read only by the creator, to tell its requests apart.
    int32_t Index = 0;
    std::shared_ptr<Engine::Texture2D> Image;

protected:
    // The URL is known only when the fetch starts.
    GetURLImageCommand() = default;

    void ExecuteActual() override;
    void DisposeSelf() override;
    bool Convert(const Tarsil::AssetManagement::SharedBytes& bytes) override;
    void Accept() override;
    const char* FetchName() const override { return "GetURLImageCommand"; }

    void FetchURLImage(const std::string& url);

    std::string m_CacheID;
    std::string m_URL;

private:
    std::shared_ptr<Engine::Texture2D> m_Texture;
};

}  // namespace Vexlo::Lotto::Command
