/*
 * Draws one card of the gift-pack lobby from its data object and passes a press of Play on to that
 * object's callback. SetData stores the data and redraws; presses are heard only between
 * AddListeners and RemoveListeners.
 */
#include "lobby/giftpack/GiftPackLobbyTile.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/giftpack/GiftPackLobbyTileVO.h"

namespace Vexlo::Lotto::AppLobby {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<GiftPackLobbyTile>(
    "Vexlo.Lotto.AppLobby.GiftPackLobbyTile", [](Engine::FieldTable<GiftPackLobbyTile>& f) {
        f.Field("m_TileImage", &GiftPackLobbyTile::m_TileImage);
        f.Field("m_PlayTxt", &GiftPackLobbyTile::m_PlayTxt);
        f.Field("m_PlayBtn", &GiftPackLobbyTile::m_PlayBtn);
        f.Field("m_PlayBtnObject", &GiftPackLobbyTile::m_PlayBtnObject);
        f.Field("m_Checkmark", &GiftPackLobbyTile::m_Checkmark);
    });
}  // namespace

void GiftPackLobbyTile::SetData(const std::shared_ptr<Data::GiftPackLobbyTileVO>& data) {
    // Handing in the same object again does not redraw, even if its contents have changed; that
    // takes a Refresh.
    if (data == m_Data) return;
    m_Data = data;
    Refresh();
}

void GiftPackLobbyTile::Refresh() {
    // Counts calls without data too, which return below and leave the widgets as they were.
    ++m_RefreshCount;
    if (!m_Data) return;
    if (m_TileImage) {
        // A card without a picture (no path, or it did not load) shows the tile without one.
        const auto& texture = m_Data->TileImage;
        if (texture) {
            // The sprite covers the full texture, with its pivot in the middle.
            m_TileImage->SetSprite(
                Make<Engine::Sprite>(texture,
                                     Engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                  static_cast<float>(texture->height())),
                                     Engine::Vector2{0.5f, 0.5f}));
        } else {
            m_TileImage->SetSprite(nullptr);
        }
        m_TileImage->sceneObject()->SetActive(texture != nullptr);
    }
    if (m_PlayTxt) m_PlayTxt->SetText(m_Data->PlayText);
    // The Play button and the checkmark are opposites, both driven by Available.
    if (m_PlayBtnObject) m_PlayBtnObject->SetActive(m_Data->Available);
    if (m_Checkmark) m_Checkmark->SetActive(!m_Data->Available);
}

void GiftPackLobbyTile::AddListeners() {
    // Removing first keeps a repeated call from subscribing twice, which would run one press
    // twice.
    RemoveListeners();
    if (m_PlayBtn) m_PlayBtn->OnClick.Add(this, &GiftPackLobbyTile::HandlePlayClick);
}

void GiftPackLobbyTile::RemoveListeners() {
    if (m_PlayBtn) m_PlayBtn->OnClick.Remove(this, &GiftPackLobbyTile::HandlePlayClick);
}

void GiftPackLobbyTile::HandlePlayClick() {
    // The local copy keeps the data and its callback alive even if the callback replaces or clears
    // m_Data.
    auto data = m_Data;
    if (data && data->PlayCallback) data->PlayCallback(data);
}

void GiftPackLobbyTile::DisposeSelf() {
    RemoveListeners();
    m_Data.reset();
    AbstractCanvasElement::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
