// Deliberately includes no serializer header: a file that only uses records' fields must not
// have to parse the serializer's templates, and gets none through the record headers.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "assets/management/PackageVO.h"
#include "engine/testing/EngineTest.h"
#include "lobby/records/DailyPrizeVO.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataSRVO.h"
#include "server/net/BaseServerDataVO.h"

namespace {

template <typename T>
concept Complete = requires {
    sizeof(T);
};

static_assert(!Complete<Tarsil::Data::SerializationHelper>,
              "a record header brought in the serializer (SerializationHelper / SerializationUtil)");

using Vexlo::Lotto::Data::LocalUserVO;

class RecordHeadersTest : public Engine::Testing::EngineTest {};

TEST_F(RecordHeadersTest, FieldsAndTablesAreUsableWithoutTheSerializer) {
    auto local = Make<LocalUserVO>();
    local->EmailAddress = "a@b.test";
    EXPECT_EQ(local->EmailAddress, "a@b.test");
    constexpr auto table = LocalUserVO::Fields();
    EXPECT_EQ(std::get<0>(table.Entries).Key, std::string_view("EmailAddress"));
}

}  // namespace
