#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "path/data/PathGameConfigVO.h"

namespace Vexlo::Lotto::AppLobby {
class LottoCardGameDataVO;
}

namespace Vexlo::Lotto::Data {

// The theme of the lotto card, the multiplier card and the power-number picker: the card and
// number colours and the splash, banner and selected-number images (URLs or cache paths).
class LottoCardDSConfigVO : public PathGameConfigVO {
public:
    using Text = std::optional<std::string>;

    LottoCardDSConfigVO() = default;
    // Filled from the JSON text.
    explicit LottoCardDSConfigVO(std::string_view configData);
    // The app's way: the theme a tile path node's lotto-card game data carries; no second banner.
    explicit LottoCardDSConfigVO(const AppLobby::LottoCardGameDataVO& pathNodeData);

    Engine::Color CardBackgroundColor = GREY;
    Engine::Color NumberColor = GREY;
    Text SplashImagePath;
    Text Banner1ImagePath;
    Text Banner2ImagePath;
    Text SelectedNumberImagePath;

    // "[LottoCardDSConfigVO: CardBackgroundColor=…, …, SelectedNumberImagePath=…]", for log lines.
    std::string ToString() const;

    // Colours as "0x" texts (grey when missing or empty), then the texts (empty when missing or
    // null), in the order of these tables.
    static constexpr auto ColorFields() {
        return FieldTable(ReadOnly("card_background_color", &LottoCardDSConfigVO::CardBackgroundColor),
                          ReadOnly("number_color", &LottoCardDSConfigVO::NumberColor));
    }
    static constexpr auto PathFields() {
        return FieldTable(
            ReadOnly("logo_image_path", &LottoCardDSConfigVO::LogoImagePath),
            ReadOnly("splash_image_path", &LottoCardDSConfigVO::SplashImagePath),
            ReadOnly("banner_1_image_path", &LottoCardDSConfigVO::Banner1ImagePath),
            ReadOnly("banner_2_image_path", &LottoCardDSConfigVO::Banner2ImagePath),
            ReadOnly("selected_number_image_path", &LottoCardDSConfigVO::SelectedNumberImagePath));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
