#pragma once

#include <memory>
#include <string>

#include "assets/management/AbstractAssetPlatformSwapper.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"

namespace Tarsil::AssetManagement {
class AssetManager;
}

namespace Tarsil::UGUI::AssetManagement {

// Shows, on its object's image, the sprite of that name from a sprite lookup of the loaded
// libraries, chosen once when the engine creates it.
class ImageAssetPlatformSwapper : public Tarsil::AssetManagement::AbstractAssetPlatformSwapper {
public:
    std::string SpriteName;
    std::string SpriteAtlasLookupName;

    void OnCreate() override;
    // Fails as the asset lookup or the sprite lookup fails; a missing image is skipped.
    void SwapAsset();

    static void DescribeFields(Engine::FieldTable<ImageAssetPlatformSwapper>& fields);

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::AssetManagement::AssetManager> m_AssetManager;
    std::shared_ptr<Engine::UI::Image> m_UGUIImage;
};

}  // namespace Tarsil::UGUI::AssetManagement
