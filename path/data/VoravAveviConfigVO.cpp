/*
 * Fills the bingo board's configuration from JSON, loose paths or game data, and writes it as
 * JSON.
 */
#include "path/data/VoravAveviConfigVO.h"

#include <utility>

#include "framework/data/FieldTableSerialization.h"
#include "path/data/BingoCardGameDataVO.h"

namespace Vexlo::Lotto::Data {

VoravAveviConfigVO::VoravAveviConfigVO(std::string_view configData) {
    Serialization()->DeserializeFromJSONString(configData);
}

VoravAveviConfigVO::VoravAveviConfigVO(const Engine::Color& loaderBgColor,
                                       std::optional<std::string> logoImagePath,
                                       std::optional<std::string> splashImagePath)
    : SplashImagePath(std::move(splashImagePath)) {
    // An inherited member cannot stand in the initializer list, so it is assigned here.
    LogoImagePath = std::move(logoImagePath);
}

VoravAveviConfigVO::VoravAveviConfigVO(const AppLobby::BingoCardGameDataVO& gameData)
    : SplashImagePath(gameData.SplashImagePath) {
    LogoImagePath = static_cast<const INodeData&>(gameData).LogoImagePath();
}

void VoravAveviConfigVO::SerializeProperties() {
    // Runs before the table, which puts the splash key first in the JSON; the table's own splash
    // entry is read-only.
    SerializeIfNotNull("splash_image_path", SplashImagePath);
    Tarsil::Data::WriteFields(*this, Fields());
}

void VoravAveviConfigVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    // A missing or null key would leave nullopt; after reading, the splash path always has a
    // value.
    if (!SplashImagePath) SplashImagePath = "";
}

}  // namespace Vexlo::Lotto::Data
