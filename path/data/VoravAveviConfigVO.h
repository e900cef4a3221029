#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "path/data/PathGameConfigVO.h"

namespace Vexlo::Lotto::AppLobby {
class BingoCardGameDataVO;
}

namespace Vexlo::Lotto::Data {

// The bingo board's configuration. Writing leaves out an empty splash path and the logo path.
class VoravAveviConfigVO : public PathGameConfigVO {
public:
    VoravAveviConfigVO() = default;
    // Filled from the JSON text.
    explicit VoravAveviConfigVO(std::string_view configData);
    // The colour is not kept.
    VoravAveviConfigVO(const Engine::Color& loaderBgColor, std::optional<std::string> logoImagePath,
                       std::optional<std::string> splashImagePath);
    // The interface's logo and GameDataVO's splash.
    explicit VoravAveviConfigVO(const AppLobby::BingoCardGameDataVO& gameData);

    std::optional<std::string> SplashImagePath;
    // The total of the game-number marker.
    int32_t TotalItemCount = 0;
    int32_t CurrentItemCount = 0;

    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("splash_image_path", &VoravAveviConfigVO::SplashImagePath),
                          Field("totalItemCount", &VoravAveviConfigVO::TotalItemCount),
                          Field("currentItemCount", &VoravAveviConfigVO::CurrentItemCount),
                          ReadOnly("logo_image_path", &VoravAveviConfigVO::LogoImagePath));
    }
};

}  // namespace Vexlo::Lotto::Data
