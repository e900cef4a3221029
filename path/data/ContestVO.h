#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// The contest attached to a game. On a play's answer, IsEntered tells whether the play entered the
// player into it.
class ContestVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Name;
    std::string Copy;
    // The contest banner image.
    std::string ImagePath;
    int32_t TokenAward = 0;
    // A name or a copy text was read.
    bool IsEntered = false;

    // "[ContestVO] Name='…' Copy='…' TokenAward='…'".
    std::string ToString() const;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("name", &ContestVO::Name), ReadOnly("copy", &ContestVO::Copy),
                          ReadOnly("imagePath", &ContestVO::ImagePath),
                          ReadOnly("tokenAward", &ContestVO::TokenAward));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::AppLobby
