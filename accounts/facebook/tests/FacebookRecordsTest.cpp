/*
 * Feeds JSON answers to the Facebook records and checks what each one holds afterwards. Most cases
 * parse a literal string into a new record, while the request and invitable friend cases read into
 * sub-records that a user record already owns. The checks cover absent keys as well as present
 * ones, because an absent key may end up as an empty string, a null pointer, an empty list or no
 * value at all. The last case covers disposal instead of parsing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookUserVO.h"
#include "engine/graphics/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationHelper.h"
#include "framework/data/SerializationUtil.h"

using namespace Vexlo::Lotto::Facebook;
using Tarsil::Data::SerializationUtil;

namespace {

using FacebookRecordsTest = Engine::Testing::EngineTest;

// Each case is compared as a list of pairs, so the order counts too. The first answer names
// public_profile before email, yet email is expected first: iteration goes by name, not by
// arrival. The status match is exact, so "Granted" with a capital counts as not granted.
TEST_F(FacebookRecordsTest, PermissionsMapFollowsTheAnswer) {
    struct Case {
        const char* json;
        std::vector<std::pair<std::string, bool>> expected;  // name, granted
    };
    const Case cases[] = {
        {R"({"data":[{"permission":"public_profile","status":"granted"},
                     {"permission":"email","status":"declined"},
                     {"permission":"user_friends","status":"Granted"}]})",
         {{"email", false}, {"public_profile", true}, {"user_friends", false}}},
        {R"({"data":[]})", {}},
        {R"({"paging":{}})", {}},
        // A nameless entry is skipped; of a name given twice the first entry stands.
        {R"({"data":[{"status":"granted"},{"permission":"email","status":"granted"},
                     {"permission":"email","status":"declined"}]})",
         {{"email", true}}},
    };
    for (const Case& c : cases) {
        auto vo = SerializationUtil::DeserializeFromJSONString<FacebookUserPermissionsVO>(c.json);
        // A parsed answer sets the map even when it has no "data" key, as with the paging-only
        // case. An empty map therefore means that an answer was read and listed nothing, while no
        // value means that nothing was read. The assert also guards the dereference below.
        ASSERT_TRUE(vo->Permissions.has_value()) << c.json;
        std::vector<std::pair<std::string, bool>> actual;
        for (const auto& [name, entry] : *vo->Permissions)
            actual.emplace_back(name, entry->IsGranted());
        EXPECT_EQ(actual, c.expected) << c.json;
    }
    EXPECT_FALSE(Make<FacebookUserPermissionsVO>()->Permissions.has_value()) << "none before the first read";
}

TEST_F(FacebookRecordsTest, ProfileAnswerWithAndWithoutEmail) {
    auto full = SerializationUtil::DeserializeFromJSONString<FacebookUserVO>(
        R"({"id":"10154","email":"shared-address","token_for_business":"AbFz","first_name":"Ann","last_name":"Lee"})");
    EXPECT_EQ(full->ID, "10154");
    EXPECT_EQ(full->Email, "shared-address");
    EXPECT_EQ(full->TokenForBusiness, "AbFz");
    EXPECT_EQ(full->FirstName, "Ann");
    EXPECT_EQ(full->LastName, "Lee");
    // Writing uses a fixed key order: the token came third in the input but goes out last, after
    // both names. The comparison is on the whole string, so reordering the record's fields breaks
    // it.
    EXPECT_EQ(
        full->Serialization()->SerializeToJSONString(),
        R"({"id":"10154","email":"shared-address","first_name":"Ann","last_name":"Lee","token_for_business":"AbFz"})");

    // The same answer without the email key. The address must come back as an empty string, and
    // the fields after the gap must still be filled.
    auto hidden = SerializationUtil::DeserializeFromJSONString<FacebookUserVO>(
        R"({"id":"10154","token_for_business":"AbFz","first_name":"Ann","last_name":"Lee"})");
    EXPECT_EQ(hidden->Email, "");
    EXPECT_EQ(hidden->FirstName, "Ann");
    EXPECT_EQ(hidden->TokenForBusiness, "AbFz");
}

TEST_F(FacebookRecordsTest, FriendsAnswerKeepsOrderAndLeavesEmailEmpty) {
    auto vo = SerializationUtil::DeserializeFromJSONString<FacebookFriendsVO>(
        R"({"data":[{"first_name":"Ann","last_name":"One","id":"1"},{"first_name":"Bob","last_name":"Two","id":"2"}],
            "paging":{"cursors":{"before":"QVFI","after":"QVFJ"}},"summary":{"total_count":7}})");
    // The size follows the entries in "data", two here, and not the total_count of 7 in the
    // summary. Stopping on a wrong size keeps the indexing below in range.
    ASSERT_EQ(vo->Friends.size(), 2u);
    EXPECT_EQ(vo->Friends[0]->ID, "1");
    EXPECT_EQ(vo->Friends[0]->FirstName, "Ann");
    EXPECT_EQ(vo->Friends[1]->LastName, "Two");
    EXPECT_EQ(vo->Friends[1]->Email, "");
    EXPECT_EQ(vo->Friends[1]->TokenForBusiness, "");
}

TEST_F(FacebookRecordsTest, AppRequestsWithAndWithoutObject) {
    // The user record is made directly, without parsing, so its nested lists can be seen before
    // any answer arrives.
    auto user = Make<FacebookUserVO>();
    EXPECT_TRUE(user->ReadRequests()->ReadRequests().empty()) << "an empty list before any read";
    EXPECT_FALSE(user->InvitableFacebookFriends()->InvitableFriends().has_value()) << "none before any read";
    // Both calls must return the same object. The rest of the test relies on it, since it reads
    // JSON through one call and looks at the result through later ones.
    EXPECT_EQ(user->ReadRequests(), user->ReadRequests()) << "made once and kept";

    user->ReadRequests()->Serialization()->DeserializeFromJSONString(R"({"data":[
        {"id":"4711_123","application":{"name":"App","id":"99"},"to":{"name":"Sam Player","id":"123"},
         "from":{"name":"Ann Lee","id":"10154"},"message":"Here is a gift","action_type":"send",
         "data":"tracking","created_time":"2014-01-17T16:39:00+0000",
         "object":{"id":"6600","created_time":"2014-01-10T10:00:00+0000","description":"Tokens",
                   "title":"Token pack","url":"https://gift.test/6600",
                   "data":{"cms_id":42,"gift_quant":500,"local_desc":"500 tokens"}}},
        {"id":"4712_123","message":"Come play","created_time":"2014-01-18T09:00:00+0000"}],
        "paging":{"cursors":{"before":"MTA","after":"MTA"}}})");
    // A reference into the list the user record keeps, so it is usable only while that record
    // lives.
    const auto& requests = user->ReadRequests()->ReadRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]->RequestID(), "4711_123");
    EXPECT_EQ(requests[0]->CreateTime(), "2014-01-17T16:39:00+0000");
    // Nested parts are pointers that stay null when their key is absent, so each is asserted
    // before it is followed.
    ASSERT_TRUE(requests[0]->From());
    EXPECT_EQ(requests[0]->From()->Name(), "Ann Lee");
    EXPECT_EQ(requests[0]->To()->ID(), "123");
    ASSERT_TRUE(requests[0]->FBObject());
    EXPECT_EQ(requests[0]->FBObject()->Title(), "Token pack");
    ASSERT_TRUE(requests[0]->FBObject()->Data());
    EXPECT_EQ(requests[0]->FBObject()->Data()->CMSID(), 42);
    EXPECT_EQ(requests[0]->FBObject()->Data()->Quantity(), 500);
    EXPECT_EQ(requests[0]->FBObject()->Data()->LocalDescription(), "500 tokens");
    EXPECT_EQ(requests[1]->Message(), "Come play");
    // The second entry carries neither "object" nor "from", so both stay null without disturbing
    // its message or the entry before it.
    EXPECT_FALSE(requests[1]->FBObject());
    EXPECT_FALSE(requests[1]->From());

    user->InvitableFacebookFriends()->Serialization()->DeserializeFromJSONString(
        R"({"data":[{"id":"AVk","name":"Cy Three","picture":{"data":{"is_silhouette":false}},"url":"x"}]})");
    ASSERT_TRUE(user->InvitableFacebookFriends()->InvitableFriends().has_value());
    ASSERT_EQ(user->InvitableFacebookFriends()->InvitableFriends()->size(), 1u);
    EXPECT_EQ((*user->InvitableFacebookFriends()->InvitableFriends())[0]->Name(), "Cy Three");
}

TEST_F(FacebookRecordsTest, DisposingThePlayerDropsPictureAndListeners) {
    auto user = Make<FacebookUserVO>();
    user->ProfilePicture = Make<Engine::Texture2D>(146, 146);
    // The weak pointer does not keep the texture alive, so it expires only if Dispose releases the
    // last owner.
    std::weak_ptr<Engine::Texture2D> picture = user->ProfilePicture;
    int heard = 0;
    user->OnProfilePictureLoadedSuccess.Add([&heard] { ++heard; });
    user->Dispose();
    EXPECT_TRUE(picture.expired());
    // The event is still invoked after disposal. The count stays 0 only if Dispose emptied the
    // listener list.
    user->OnProfilePictureLoadedSuccess.Invoke(nullptr, FacebookEventArgs(FacebookEventCodeEnum::OK));
    EXPECT_EQ(heard, 0);
}

}  // namespace
