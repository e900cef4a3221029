#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "path/data/PathGameConfigVO.h"

namespace Vexlo::Lotto::AppLobby {
class TicTacToeCardGameDataVO;
}

namespace Vexlo::Lotto::Data {

// The tic-tac-toe board's configuration. Writing leaves out an empty logo or splash path.
class RadAreVaConfigVO : public PathGameConfigVO {
public:
    RadAreVaConfigVO() = default;
    // Filled from the JSON text.
    explicit RadAreVaConfigVO(std::string_view configData);
    // The colour is not kept.
    RadAreVaConfigVO(const Engine::Color& loaderBgColor, std::optional<std::string> logoImagePath,
                     std::optional<std::string> splashImagePath);
    // The interface's logo and GameDataVO's splash.
    explicit RadAreVaConfigVO(const AppLobby::TicTacToeCardGameDataVO& gameData);

    std::optional<std::string> SplashImagePath;
    // The total of the game-number marker.
    int32_t TotalItemCount = 0;
    int32_t CurrentItemCount = 0;

    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("splash_image_path", &RadAreVaConfigVO::SplashImagePath),
                          Field("totalItemCount", &RadAreVaConfigVO::TotalItemCount),
                          Field("currentItemCount", &RadAreVaConfigVO::CurrentItemCount),
                          ReadOnly("logo_image_path", &RadAreVaConfigVO::LogoImagePath));
    }
};

}  // namespace Vexlo::Lotto::Data
