#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// The account-upgrade offer beside a load-tile answer's game data. A new record has the empty
// upgrade type; a read one has none when "upgradeType" is missing.
class UserUpgradeDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The player's account has no password yet.
    static constexpr char NO_PASSWORD[] = "noPassword";

    std::optional<std::string> UpgradeType = std::string();
    // The tokens offered for creating a password.
    uint64_t Tokens = 0;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("upgradeType", &UserUpgradeDataVO::UpgradeType),
                          ReadOnly("tokens", &UserUpgradeDataVO::Tokens));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::AppLobby
