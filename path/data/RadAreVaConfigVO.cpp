/*
 * Builds the board's configuration from JSON text, from given paths or from a tile's game data,
 * and writes and reads it under the same keys.
 */
#include "path/data/RadAreVaConfigVO.h"

#include <utility>

#include "framework/data/FieldTableSerialization.h"
#include "path/data/TicTacToeCardGameDataVO.h"

namespace Vexlo::Lotto::Data {

RadAreVaConfigVO::RadAreVaConfigVO(std::string_view configData) {
    Serialization()->DeserializeFromJSONString(configData);
}

RadAreVaConfigVO::RadAreVaConfigVO(const Engine::Color& loaderBgColor,
                                   std::optional<std::string> logoImagePath,
                                   std::optional<std::string> splashImagePath)
    : SplashImagePath(std::move(splashImagePath)) {
    // The logo is a base class member, so it is set here and not in the initializer list.
    LogoImagePath = std::move(logoImagePath);
}

RadAreVaConfigVO::RadAreVaConfigVO(const AppLobby::TicTacToeCardGameDataVO& gameData)
    : SplashImagePath(gameData.SplashImagePath) {
    LogoImagePath = static_cast<const INodeData&>(gameData).LogoImagePath();
}

void RadAreVaConfigVO::SerializeProperties() {
    // Both paths are ReadOnly in the field table, so the table writes the two counts alone and the
    // paths need these calls.
    SerializeIfNotNull("logo_image_path", LogoImagePath);
    SerializeIfNotNull("splash_image_path", SplashImagePath);
    Tarsil::Data::WriteFields(*this, Fields());
}

void RadAreVaConfigVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    // After a read the splash is never none, while the logo may be.
    if (!SplashImagePath) SplashImagePath = "";
}

}  // namespace Vexlo::Lotto::Data
