/*
 * Carries four texts about the app and its device outward: SerializeProperties hands them to the
 * shared field writer, guided by the table in Fields().
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The app statistics that the registration and password web pages receive.
class WebviewAppStatsVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Platform;
    std::string AppVersion;
    std::string DeviceModel;
    std::string OperatingSystem;

    // The quoted names are what the receiver sees; members can be renamed freely, but these must
    // stay.
    static constexpr auto Fields() {
        return FieldTable(Field("platform", &WebviewAppStatsVO::Platform),
                          Field("appVersion", &WebviewAppStatsVO::AppVersion),
                          Field("deviceModel", &WebviewAppStatsVO::DeviceModel),
                          Field("operatingSystem", &WebviewAppStatsVO::OperatingSystem));
    }
    void SerializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
