/*
 * Fetches an image and keeps the result in the command itself. Convert decodes into m_Texture and
 * Accept publishes that as Image, so bytes that fail to decode never change Image.
 */
#include "assets/caching/GetURLImageCommand.h"

#include "assets/caching/CachingConstants.h"

namespace Vexlo::Lotto::Command {

GetURLImageCommand::GetURLImageCommand(std::string url) : m_URL(std::move(url)) {
    // Disposal drops Image, so the command must outlive its completion for the creator to read the
    // result.
    SetWillDisposeOnComplete(false);
}

void GetURLImageCommand::ExecuteActual() {
    FetchURLImage(m_URL);
}

// Takes the URL as a parameter so that a subclass can supply one it learns only on execution.
void GetURLImageCommand::FetchURLImage(const std::string& url) {
    m_CacheID = CacheIDForURL(url);
    FetchFromDiskOrNetwork(url, Tarsil::Caching::CachingConstants::CACHE_GROUP_UI_IMAGES, m_CacheID);
}

bool GetURLImageCommand::Convert(const Tarsil::AssetManagement::SharedBytes& bytes) {
    auto texture = Make<Engine::Texture2D>(4, 4);
    if (!bytes || !texture->LoadImage(*bytes)) return false;
    m_Texture = std::move(texture);
    return true;
}

void GetURLImageCommand::Accept() {
    Image = m_Texture;
}

void GetURLImageCommand::DisposeSelf() {
    DisposeDownload();
    m_Texture.reset();
    Image.reset();
    CachedFileFetchCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
