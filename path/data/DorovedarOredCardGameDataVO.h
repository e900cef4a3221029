#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "path/data/DorovedarOredPathElementVO.h"
#include "path/data/InstantWinGameDataVO.h"
#include "path/data/PathGamePaytableElemenVO.h"

namespace Vexlo::Lotto::AppLobby {

// The game data of a crossword board: its theme, pay table, card and the letters to scratch.
// SplashImagePath, LogoImagePath and PaytableData are its own values. Colours default to clear,
// the image texts to the empty text, the card to an empty card.
class DorovedarOredCardGameDataVO : public InstantWinGameDataVO {
public:
    std::string SplashImagePath;
    std::string LogoImagePath;
    std::string GameBackgroundImagePath;
    std::string ScratchForegroundImagePath;
    Engine::Color BoardBGColor = Engine::Color::clear();
    Engine::Color ScratchAreaBgColor = Engine::Color::clear();
    Engine::Color ScratchLetterTextColor = Engine::Color::clear();
    Engine::Color SquareMatchedBgColor = Engine::Color::clear();
    Engine::Color SquareMatchedFullBgColor = Engine::Color::clear();
    Engine::Color SquareNormalBgColor = Engine::Color::clear();
    Engine::Color TitleTextColor = Engine::Color::clear();
    std::vector<std::shared_ptr<Data::PathGamePaytableElemenVO>> PaytableData;
    std::shared_ptr<Data::DorovedarOredPathElementVO> CrosswordCardData;
    std::vector<std::string> PickedLetters;

    // A missing card becomes an empty one.
    void SetDefaults();

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(
            ReadOnly("splashImagePath", &DorovedarOredCardGameDataVO::SplashImagePath),
            ReadOnly("logoImagePath", &DorovedarOredCardGameDataVO::LogoImagePath),
            ReadOnly("cardBackgroundPath", &DorovedarOredCardGameDataVO::GameBackgroundImagePath),
            ReadOnly("scratchForegroundPath", &DorovedarOredCardGameDataVO::ScratchForegroundImagePath));
    }
    static constexpr auto LateFields() {
        return FieldTable(ReadOnly("payTable", &DorovedarOredCardGameDataVO::PaytableData),
                          ReadOnly("card", &DorovedarOredCardGameDataVO::CrosswordCardData),
                          ReadOnly("pickedLetters", &DorovedarOredCardGameDataVO::PickedLetters));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
