/*
 * Builds a card theme in one of two ways, from JSON text or from the game data of a path node, and
 * prints it for logs. JSON goes through DeserializeProperties, which walks the colour and text
 * tables of the header, while the node constructor copies members directly and does not use the
 * tables.
 */
#include "games/lotto/records/LottoCardDSConfigVO.h"

#include <fmt/format.h>

#include "framework/data/SerializationUtil.h"
#include "path/data/LottoCardGameDataVO.h"

namespace Vexlo::Lotto::Data {

namespace {
// Three decimals a channel, so 128/255 prints as 0.502.
std::string ColorText(const Engine::Color& c) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}
}  // namespace

LottoCardDSConfigVO::LottoCardDSConfigVO(std::string_view configData) {
    Serialization()->DeserializeFromJSONString(configData);
}

LottoCardDSConfigVO::LottoCardDSConfigVO(const AppLobby::LottoCardGameDataVO& pathNodeData)
    : CardBackgroundColor(pathNodeData.CardBackgroundColor),
      NumberColor(pathNodeData.NumberColor),
      SplashImagePath(pathNodeData.SplashImagePath),
      Banner1ImagePath(pathNodeData.BannerImagePath),
      SelectedNumberImagePath(pathNodeData.SelectedNumberImagePath) {
    // These two are assigned in the body because they are inherited members, which an initializer
    // list cannot name.
    ContestBannerImagePath = pathNodeData.ContestBannerImagePath();
    LogoImagePath = pathNodeData.LogoImagePath();
}

// An absent path and an empty one print alike. The logo and contest banner are not part of the
// text.
std::string LottoCardDSConfigVO::ToString() const {
    return fmt::format(
        "[LottoCardDSConfigVO: CardBackgroundColor={}, NumberColor={}, SplashImagePath={}, "
        "Banner1ImagePath={}, "
        "Banner2ImagePath={}, SelectedNumberImagePath={}]",
        ColorText(CardBackgroundColor), ColorText(NumberColor), SplashImagePath.value_or(""),
        Banner1ImagePath.value_or(""), Banner2ImagePath.value_or(""), SelectedNumberImagePath.value_or(""));
}

// Every colour and path in the tables is overwritten, so no earlier value survives a second read.
// ContestBannerImagePath has no table entry and is left as it was.
void LottoCardDSConfigVO::DeserializeProperties() {
    ColorFields().ForEach([this](const auto& field) { this->*field.Member = GetColor(field.Key); });
    const auto s = Serialization();
    PathFields().ForEach([&](const auto& field) {
        this->*field.Member = ConvertNullToEmpty(s->DeserializeElement<Text>(field.Key));
    });
}

}  // namespace Vexlo::Lotto::Data
