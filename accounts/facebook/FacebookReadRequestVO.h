/*
 * Describes one app request: its own text fields, the two parties and the attached Graph object.
 * The parties and the object are separate records held by shared pointer, so a caller may keep one
 * after letting go of the request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookObjectVO.h"
#include "accounts/facebook/FacebookReadRequestFriendVO.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// One app request addressed to the player. The Graph read also asks for the application, the data and the
// action type, which are not kept.
class FacebookReadRequestVO : public Tarsil::Data::TAbstractDataVO {
public:
    const std::string& RequestID() const { return requestID; }
    const std::string& Message() const { return message; }
    const std::string& CreateTime() const { return createTime; }
    // Null in a new record, as are From and FBObject; test each before following it.
    const std::shared_ptr<FacebookReadRequestFriendVO>& To() const { return to; }
    const std::shared_ptr<FacebookReadRequestFriendVO>& From() const { return from; }
    const std::shared_ptr<FacebookObjectVO>& FBObject() const { return fbObj; }

    // The key "object" fills fbObj, whose own "data" field leads on to the gift payload, so one
    // request spans three nested levels.
    static constexpr auto Fields() {
        return FieldTable(
            Field("id", &FacebookReadRequestVO::requestID), Field("message", &FacebookReadRequestVO::message),
            Field("created_time", &FacebookReadRequestVO::createTime),
            Field("to", &FacebookReadRequestVO::to), Field("from", &FacebookReadRequestVO::from),
            Field("object", &FacebookReadRequestVO::fbObj));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    std::string requestID;
    std::string message;
    std::string createTime;
    std::shared_ptr<FacebookReadRequestFriendVO> to;
    std::shared_ptr<FacebookReadRequestFriendVO> from;
    std::shared_ptr<FacebookObjectVO> fbObj;
};

}  // namespace Vexlo::Lotto::Facebook
