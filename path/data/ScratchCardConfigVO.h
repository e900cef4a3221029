#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "path/data/PathGameConfigVO.h"

namespace Vexlo::Lotto::AppLobby {
class ScratchCardGameDataVO;
}

namespace Vexlo::Lotto::Data {

// The look of a match-number scratch card, built from a tile's game data or read from a path
// element's "configData". Colours default to grey. Writing gives the colours, "Type" and the six
// card images; the splash and logo paths and the item counts are not written.
class ScratchCardConfigVO : public PathGameConfigVO {
public:
    // The card that a keno scratch-card step opens; MATCH_3_OF_6 opens none.
    enum class ScratchCardType : int32_t {
        MATCH_3_OF_6 = 0,
        MATCH_7_OF_15 = 1,
        MATCH_7_OF_25 = 2,
        DUZ_UDU_DIRA = 3
    };

    ScratchCardConfigVO() = default;
    // Copies the eight colours, the six images that are not empty and GameDataVO's splash.
    explicit ScratchCardConfigVO(const AppLobby::ScratchCardGameDataVO& gameData);

    ScratchCardType Type = ScratchCardType::MATCH_3_OF_6;
    Engine::Color ScratchContainerBorderColor = Engine::Color::clear();
    Engine::Color ScratchContainerFillColor = Engine::Color::clear();
    Engine::Color TitleTextColor = Engine::Color::clear();
    Engine::Color PrizeValueTextColorCash = Engine::Color::clear();
    Engine::Color PrizeValueTextColorTokens = Engine::Color::clear();
    Engine::Color PrizeTypeTextColor = Engine::Color::clear();
    Engine::Color PrizeNumberTextColor = Engine::Color::clear();
    Engine::Color PrizeMatchTextColor = Engine::Color::clear();
    std::optional<std::string> CardLogoPath;
    std::optional<std::string> CardBackgroundPath;
    std::optional<std::string> ScratchBackgroundPath;
    std::optional<std::string> ScratchForegroundPath;
    // The icons of matched multiplier squares of value 5 and 10.
    std::optional<std::string> Multiplier5xIcon;
    std::optional<std::string> Multiplier10xIcon;
    std::optional<std::string> SplashImagePath;
    // The set-for-life marker: the current game number against the total.
    int32_t CurrentItemCount = 0;
    int32_t TotalItemCount = 0;

    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    static constexpr auto SplashFields() {
        return FieldTable(ReadOnly("splash_image_path", &ScratchCardConfigVO::SplashImagePath));
    }
    static constexpr auto Fields() {
        return FieldTable(Field("Type", &ScratchCardConfigVO::Type),
                          Field("CardLogoPath", &ScratchCardConfigVO::CardLogoPath),
                          Field("CardBackgroundPath", &ScratchCardConfigVO::CardBackgroundPath),
                          Field("ScratchBackgroundPath", &ScratchCardConfigVO::ScratchBackgroundPath),
                          Field("ScratchForegroundPath", &ScratchCardConfigVO::ScratchForegroundPath),
                          Field("Multiplier5xIcon", &ScratchCardConfigVO::Multiplier5xIcon),
                          Field("Multiplier10xIcon", &ScratchCardConfigVO::Multiplier10xIcon),
                          ReadOnly("logo_image_path", &ScratchCardConfigVO::LogoImagePath),
                          ReadOnly("totalItemCount", &ScratchCardConfigVO::TotalItemCount),
                          ReadOnly("currentItemCount", &ScratchCardConfigVO::CurrentItemCount));
    }
};

}  // namespace Vexlo::Lotto::Data
