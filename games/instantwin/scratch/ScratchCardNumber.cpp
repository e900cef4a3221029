/*
 * Fills a number cell's labels and icons from its record and fetches a multiplier's icon through
 * the texture manager. UpdateData chooses the visible parts by prize type and then writes the
 * texts; for a multiplier it first stores the icon path and calls LoadIcon. That starts a command
 * whose completion reaches HandleIconLoaded, which reads the texture back by the same path.
 * m_IconCommand holds the load under way, so that a newer load or the cell's disposal can dispose
 * it.
 */
#include "games/instantwin/scratch/ScratchCardNumber.h"

#include <stdexcept>

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"
#include "path/data/CachedImageVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Scratch {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<ScratchCardNumber>(
    "Vexlo.Lotto.Scratch.ScratchCardNumber", [](Engine::FieldTable<ScratchCardNumber>& f) {
        f.Field("NumberTxt", &ScratchCardNumber::NumberTxt);
        f.Field("IconCoin", &ScratchCardNumber::IconCoin);
        f.Field("IconCash", &ScratchCardNumber::IconCash);
        f.Field("ImageCash", &ScratchCardNumber::ImageCash);
        f.Field("PrizeValueTxt", &ScratchCardNumber::PrizeValueTxt);
        f.Field("PrizeTypeTxt", &ScratchCardNumber::PrizeTypeTxt);
        f.Field("MultiplierIcon", &ScratchCardNumber::MultiplierIcon);
    });

// A null part is skipped, so a layout may leave parts out. A SceneObject is switched directly, a
// component through the object that carries it.
template <typename T>
void Show(const std::shared_ptr<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->sceneObject()->SetActive(shown);
}
}  // namespace

std::shared_ptr<Engine::UI::RectTransform> ScratchCardNumber::rectTransform() {
    // Cast on first use and then kept. A transform that is not a RectTransform gives null, and the
    // next call tries the cast again.
    if (!m_RectTransform) m_RectTransform = std::dynamic_pointer_cast<Engine::UI::RectTransform>(transform());
    return m_RectTransform;
}

void ScratchCardNumber::UpdateData(const std::shared_ptr<ScratchCardNumberVO>& data) {
    if (!data) return;
    m_Info = data;
    std::string valueText;
    std::string kindText;
    switch (static_cast<Data::PrizeType>(data->PrizeType)) {
        case Data::PrizeType::None:
            if (MultiplierIcon) {
                m_IconPath = data->MultiplierIconPath;
                Show(MultiplierIcon, true);
                LoadIcon();
            }
            Show(IconCoin, true);
            Show(IconCash, false);
            Show(NumberTxt, false);
            Show(PrizeTypeTxt, false);
            Show(PrizeValueTxt, false);
            break;
        case Data::PrizeType::Tokens:
            valueText = std::to_string(data->PrizeValue);
            Show(IconCoin, true);
            Show(IconCash, false);
            kindText = "Tokens";
            break;
        case Data::PrizeType::Cash: {
            valueText = "$" + Tarsil::System::Culture::FormatNumber(data->PrizeValue, "N0");
            Show(IconCoin, false);
            Show(IconCash, true);
            const auto& cashImage = AppContent::Instance()->IWECashImage();
            // Only a winning cell takes the shared cash image, as a sprite over the whole texture
            // with its pivot in the centre; otherwise ImageCash keeps the sprite it has.
            if (data->IsWinner && ImageCash && cashImage) {
                const Engine::Rect whole(0, 0, static_cast<float>(cashImage->width()),
                                         static_cast<float>(cashImage->height()));
                ImageCash->SetSprite(
                    std::make_shared<Engine::Sprite>(cashImage, whole, Engine::Vector2{0.5f, 0.5f}));
            }
            kindText = "Dollars";
            break;
        }
        default:
            throw std::invalid_argument("Prize Type unsupported.");
    }
    if (NumberTxt) NumberTxt->SetText(std::to_string(data->Number));
    if (PrizeValueTxt) PrizeValueTxt->SetText(valueText);
    if (PrizeTypeTxt) PrizeTypeTxt->SetText(kindText);
}

void ScratchCardNumber::LoadIcon() {
    if (m_IconPath.empty()) return;
    const auto& textures = AppContent::Instance()->TextureManager();
    if (!textures) return;
    // One load at a time: the earlier command is disposed before m_IconCommand is replaced.
    if (m_IconCommand) m_IconCommand->Dispose();
    auto command = textures->LoadTexture(m_IconPath, ICON_CACHE_GROUP);
    // Stored before Execute, so that a load completing at once resets the right command; the local
    // pointer keeps that command alive until Execute returns.
    m_IconCommand = command;
    command->OnComplete().Add(this, &ScratchCardNumber::HandleIconLoaded);
    command->Execute();
}

void ScratchCardNumber::HandleIconLoaded() {
    m_IconCommand.reset();
    const auto& textures = AppContent::Instance()->TextureManager();
    // The load may end after the icon is gone. When the manager has no texture for the path, the
    // icon keeps its present one.
    if (!textures || !MultiplierIcon || MultiplierIcon->IsDestroyed()) return;
    if (auto cached = textures->GetTexture(m_IconPath)) MultiplierIcon->SetTexture(cached->Image());
}

void ScratchCardNumber::DisposeSelf() {
    // Moved out first, so the member is already empty while the command is disposed.
    if (auto command = std::move(m_IconCommand)) command->Dispose();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch
