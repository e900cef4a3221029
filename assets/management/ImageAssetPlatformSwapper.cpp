/*
 * Puts a named sprite on the object's image, taken from a sprite lookup that the asset manager
 * finds by name. OnCreate gathers the manager and the image and swaps at once, so the library with
 * the lookup must be loaded before this component is created, or SwapAsset throws.
 */
#include "assets/management/ImageAssetPlatformSwapper.h"

#include <stdexcept>
#include "assets/management/AssetManager.h"
#include "assets/management/SpriteAtlasLookup.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI::AssetManagement {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<ImageAssetPlatformSwapper>(
    "Tarsil.UGUI.AssetManagement.ImageAssetPlatformSwapper");
}

void ImageAssetPlatformSwapper::DescribeFields(Engine::FieldTable<ImageAssetPlatformSwapper>& f) {
    f.Field("SpriteName", &ImageAssetPlatformSwapper::SpriteName);
    f.Field("SpriteAtlasLookupName", &ImageAssetPlatformSwapper::SpriteAtlasLookupName);
}

void ImageAssetPlatformSwapper::OnCreate() {
    m_AssetManager = Tarsil::AssetManagement::AssetManager::Instance();
    auto o = SceneObject();
    m_UGUIImage = o ? o->GetComponent<Engine::UI::Image>() : nullptr;
    SwapAsset();
}

void ImageAssetPlatformSwapper::SwapAsset() {
    auto lookup = m_AssetManager->GetManagedComponent<SpriteAtlasLookup>(SpriteAtlasLookupName);
    if (!lookup)
        throw std::runtime_error("[ImageAssetPlatformSwapper] - " + SpriteAtlasLookupName +
                                 " holds no SpriteAtlasLookup");
    // Both lookups come before the image check, so a failing lookup shows up even on an object
    // without an image.
    auto sprite = lookup->GetSpriteByName(SpriteName);
    if (Engine::IsAlive(m_UGUIImage)) m_UGUIImage->SetSprite(sprite);
    UpdateShaders();
}

void ImageAssetPlatformSwapper::DisposeSelf() {
    m_AssetManager.reset();
    m_UGUIImage.reset();
    AbstractAssetPlatformSwapper::DisposeSelf();
}

}  // namespace Tarsil::UGUI::AssetManagement
