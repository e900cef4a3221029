#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/data/AppDataVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the app configuration; its answer is always encrypted and becomes the app data before it is read.
class LoadServerDataService : public BaseLotto20Service {
public:
    explicit LoadServerDataService(const std::string& buildNumber);
    std::shared_ptr<Data::AppDataVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
