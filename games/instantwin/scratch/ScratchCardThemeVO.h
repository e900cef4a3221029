#pragma once

#include <string>

#include "framework/data/FieldTableSerialization.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A scratch card's four art paths. The cards take their art from their configuration record; no
// screen builds this one.
class ScratchCardThemeVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char FILE_NAME_TOKEN[] = "[FILE_NAME]";

    ScratchCardThemeVO() = default;
    ScratchCardThemeVO(std::string cardLogoPath, std::string cardBackgroundPath,
                       std::string scratchBackgroundPath, std::string scratchForegroundPath);

    // A theme whose paths point into the application's data folder.
    static std::shared_ptr<ScratchCardThemeVO> CreateDebug();

    std::string CardLogoPath;
    std::string CardBackgroundPath;
    std::string ScratchBackgroundPath;
    std::string ScratchForegroundPath;

    static constexpr auto Fields() {
        return FieldTable(Field("logoPath", &ScratchCardThemeVO::CardLogoPath),
                          Field("backgroundPath", &ScratchCardThemeVO::CardBackgroundPath),
                          Field("scratchBackgroundPath", &ScratchCardThemeVO::ScratchBackgroundPath),
                          Field("scratchForegroundPath", &ScratchCardThemeVO::ScratchForegroundPath));
    }
    void SerializeProperties() override { Tarsil::Data::WriteFields(*this, Fields()); }
    void DeserializeProperties() override { Tarsil::Data::ReadFields(*this, Fields()); }
};

}  // namespace Vexlo::Lotto::Data
