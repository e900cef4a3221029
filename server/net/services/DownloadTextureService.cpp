/*
 * Fetches an image from a full address and keeps the texture taken from the response.
 */
#include "server/net/services/DownloadTextureService.h"

#include "engine/graphics/Texture2D.h"
#include "framework/net/RESTResponseData.h"

namespace Vexlo::Lotto::Net {

DownloadTextureService::DownloadTextureService(const std::string& imgUrl)
    : BaseLottoService(std::nullopt, std::nullopt) {
    SetURL(imgUrl);
}

std::string DownloadTextureService::ToString() const {
    return "Vexlo.Lotto.Net.DownloadTextureService";
}

bool DownloadTextureService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    Texture = data.texture();
    // A response without a texture fails the call.
    return Texture != nullptr;
}

void DownloadTextureService::DisposeSelf() {
    // Drops just this service's share before the base cleans up; a caller that copied the pointer
    // keeps the texture alive.
    Texture.reset();
    BaseLottoService::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Net
