/*
 * Wraps an auth ticket check as a 1.0 service that needs no player details from its caller.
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

// Checks an auth ticket; its answer is never encrypted.
class ValidateAuthTicketService : public BaseLottoService {
public:
    explicit ValidateAuthTicketService(const std::string& authTicket);
    // Null until an answer has been handled, then the latest one's record.
    std::shared_ptr<Data::BaseServerDataVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
