#pragma once

#include <memory>
#include <string>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"
#include "server/data/ApiVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LaunchVO.h"

namespace Vexlo::Lotto::Data {

// The "appConfigs" part of the configuration: launch record, settings, service keys and the
// server's copy texts, which override the default copy table.
class AppConfigsVO : public Tarsil::Data::TAbstractDataVO {
public:
    using CopyMap = Tarsil::Data::OrderedMap<std::string, std::string>;

    std::shared_ptr<LaunchVO> Launch;
    std::shared_ptr<ConfigVO> Config;
    std::shared_ptr<ApiVO> Api;
    CopyMap Copy;

    static constexpr auto Fields() {
        return FieldTable(Field("launch", &AppConfigsVO::Launch), Field("config", &AppConfigsVO::Config),
                          Field("api", &AppConfigsVO::Api), Field("copy", &AppConfigsVO::Copy));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
