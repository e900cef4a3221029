/*
 * Carries one Graph object as text fields plus a nested payload record, with one static field
 * table mapping members to keys in both directions.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookObjectDataVO.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// A Graph object sent with an app request.
class FacebookObjectVO : public Tarsil::Data::TAbstractDataVO {
public:
    const std::string& ID() const { return id; }
    // Kept as the received text; nothing in this class parses it into a time value.
    const std::string& CreatedTime() const { return createdTime; }
    const std::string& Description() const { return description; }
    const std::string& Title() const { return title; }
    const std::string& URL() const { return url; }
    // Null in a freshly made record, so test it before reading the gift's quantity or description
    // through it.
    const std::shared_ptr<FacebookObjectDataVO>& Data() const { return data; }

    static constexpr auto Fields() {
        return FieldTable(
            Field("id", &FacebookObjectVO::id), Field("created_time", &FacebookObjectVO::createdTime),
            Field("description", &FacebookObjectVO::description), Field("title", &FacebookObjectVO::title),
            Field("url", &FacebookObjectVO::url), Field("data", &FacebookObjectVO::data));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    std::string id;
    std::string createdTime;
    std::string description;
    std::string title;
    std::string url;
    std::shared_ptr<FacebookObjectDataVO> data;
};

}  // namespace Vexlo::Lotto::Facebook
