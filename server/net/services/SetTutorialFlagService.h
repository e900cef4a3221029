/*
 * Carries one tutorial value and its state to the game server and holds the parsed answer for the
 * caller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/net/BaseLottoService.h"
#include "server/net/BaseServerDataVO.h"

namespace Vexlo::Lotto::Net {

// Sets or clears a tutorial flag.
class SetTutorialFlagService : public BaseLottoService {
public:
    SetTutorialFlagService(const std::optional<std::string>& gmt, const std::optional<std::string>& email,
                           const std::string& value, bool flag);
    // Null until an answer is handled; after that it holds the latest record, even a refused one.
    std::shared_ptr<Data::BaseServerDataVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
