/*
 * Fetches one picture at a time for a raw image: Load starts a command, HandleLoaded hands the
 * cached result to the target if it is still alive, and Stop disposes the command and releases the
 * cache entry.
 */
#include "shell/navbar/ShelfIcon.h"

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "engine/ui/RawImage.h"
#include "path/data/CachedImageVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI::Lobby {

void ShelfIcon::Load(const std::string& url, const std::shared_ptr<Engine::UI::RawImage>& target) {
    const auto& textures = AppContent::Instance()->TextureManager();
    if (!textures || url.empty()) return;
    // Stop has to run before m_Url changes, because it releases the old picture by that URL;
    // m_Stored makes the release happen once per load.
    Stop();
    m_Url = url;
    m_Target = target;
    m_Stored = true;
    m_Command = textures->LoadTexture(url, CACHE_GROUP);
    m_Command->OnComplete().Add(this, &ShelfIcon::HandleLoaded);
    m_Command->Execute();
}

void ShelfIcon::HandleLoaded() {
    m_Command.reset();
    auto target = m_Target.lock();
    const auto& textures = AppContent::Instance()->TextureManager();
    if (!target || target->IsDestroyed() || !textures) return;
    if (auto cached = textures->GetTexture(m_Url)) target->SetTexture(cached->Image());
}

void ShelfIcon::Stop() {
    if (auto command = std::move(m_Command)) command->Dispose();
    if (m_Stored) {
        if (const auto& textures = AppContent::Instance()->TextureManager()) textures->ReleaseTexture(m_Url);
        m_Stored = false;
    }
}

}  // namespace Vexlo::Lotto::UI::Lobby
