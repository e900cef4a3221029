/*
 * Holds a gift's payload as three plain values behind getters. One static field table pairs each
 * member with its key and serves both writing and reading.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// The app's own payload of a Graph object sent with an app request (a gift).
class FacebookObjectDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t CMSID() const { return cmsID; }
    int32_t Quantity() const { return quantity; }
    const std::string& LocalDescription() const { return localDescription; }

    // Keys and member names are independent: "gift_quant" fills quantity. Renaming a member is
    // harmless, while changing a key changes the serialized form.
    static constexpr auto Fields() {
        return FieldTable(Field("cms_id", &FacebookObjectDataVO::cmsID),
                          Field("gift_quant", &FacebookObjectDataVO::quantity),
                          Field("local_desc", &FacebookObjectDataVO::localDescription));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    int32_t cmsID = 0;
    int32_t quantity = 0;
    std::string localDescription;
};

}  // namespace Vexlo::Lotto::Facebook
