/*
 * Checks two lotto records: a number that announces changes of its state and ties its order to
 * being selected, and an answer whose named card groups are also put into fixed slots. The state
 * test runs its steps in sequence on one object, so each row starts from the state the row before
 * it left. The answer tests parse JSON through SerializationUtil and then look at the record's
 * fields, including which side wins when both an error code and results are present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/lotto/records/LottoNumberVO.h"
#include "games/lotto/records/LottoPathCardsDataVO.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {

class LottoCardRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(LottoCardRecordsTest, NumberStateAnnouncesOnlyRealChangesAndUnselectingClearsTheOrder) {
    using State = LottoNumberVO::State;
    struct Step {
        State to;
        int32_t orderBefore;
        int announcements;  // total so far
        int32_t orderAfter;
        bool selected;
    };
    // The rows depend on their order because announcements is a running total. Selecting twice
    // stays at 1, and going from Selected to QuickSelected counts as a change, giving 2, but keeps
    // order 4. Unselecting gives 3 and resets the order to -1.
    const Step steps[] = {
        {State::Selected, 3, 1, 3, true},      {State::Selected, 3, 1, 3, true},
        {State::QuickSelected, 4, 2, 4, true}, {State::Unselected, 4, 3, -1, false},
        {State::Unselected, 7, 3, -1, false},  // already unselected: the order is cleared, nothing announced
    };
    auto number = Make<LottoNumberVO>();
    number->Number = 12;
    EXPECT_EQ(number->Order(), -1);
    EXPECT_FALSE(number->IsSelected());
    int announced = 0;
    std::vector<std::string> names;
    number->Bindings()->OnPropertyChanged.Add(
        [&](Engine::Object* sender, const Tarsil::Data::BindingEventArgs& args) {
            EXPECT_EQ(sender, number.get());
            names.push_back(args.PropertyName());
            ++announced;
        });
    for (const auto& step : steps) {
        // The order goes in before the state so that the state setter has something to clear: 4 is
        // stored, then Unselected turns it into -1.
        number->SetOrder(step.orderBefore);
        number->SetCurrentState(step.to);
        EXPECT_EQ(number->CurrentState(), step.to);
        EXPECT_EQ(announced, step.announcements);
        EXPECT_EQ(number->Order(), step.orderAfter);
        EXPECT_EQ(number->IsSelected(), step.selected);
    }
    for (const auto& name : names)
        EXPECT_EQ(name, LottoNumberVO::STATE_CHANGED);
}

TEST_F(LottoCardRecordsTest, ResultGroupsGoToTheirSlotsByExactName) {
    auto vo = SerializationUtil::DeserializeFromJSONString<LottoPathCardsDataVO>(
        R"({"errorCode": 0, "data": [{"name": "daytime", "cards": []}, {"name": "daytime", "cards": [{}]},
            {"name": "twilightVevazEdede"}, {"name": "vipDaytime"}, {"name": "vipTwilight"},
            {"name": "Twilight"}, {"name": "daytimeVevazEdede", "cards": [{}, {}]}]})");
    EXPECT_EQ(vo->ErrorCode, 0);
    // Stops the test on a wrong size, since the indexes below would otherwise run past the end of
    // the list.
    ASSERT_EQ(vo->DataVO().size(), 7u);
    ASSERT_NE(vo->DayTimeLottoCards, nullptr);
    // Of two groups with the same name the later one takes the slot: index 1, told from the empty
    // first group by its single card. The slot refers to the same object as the list, not to a
    // copy.
    EXPECT_EQ(vo->DayTimeLottoCards, vo->DataVO()[1]);
    EXPECT_EQ(vo->DayTimeLottoCards->Cards.size(), 1u);
    EXPECT_EQ(vo->NightTimeLottoCards, nullptr);  // "Twilight" is no group of its own
    EXPECT_EQ(vo->NightTimeVevazEdedeCards, vo->DataVO()[2]);
    EXPECT_EQ(vo->VIPDayTimeLottoCards, vo->DataVO()[3]);
    EXPECT_EQ(vo->VIPTwilightLottoCards, vo->DataVO()[4]);
    ASSERT_NE(vo->DayTimeVevazEdedeCards, nullptr);
    EXPECT_EQ(vo->DayTimeVevazEdedeCards->Cards.size(), 2u);

    auto none = SerializationUtil::DeserializeFromJSONString<LottoPathCardsDataVO>(R"({"errorCode": 0})");
    EXPECT_TRUE(none->DataVO().empty());
    EXPECT_EQ(none->DayTimeLottoCards, nullptr);
}

// The results answer takes no envelope, so a code beside results is ignored; but a code without
// results is the failure it reports, not a day without cards.
TEST_F(LottoCardRecordsTest, AnErrorCodeCountsOnlyWhenTheAnswerHasNoResults) {
    struct Case {
        const char* json;
        int32_t code;
        std::string description;
        size_t groups;
    };
    // With results present the description is dropped along with the code: 5 and "x" read as 0 and
    // an empty string.
    const Case cases[] = {
        {R"({"errorCode": 5, "errorDescription": "x", "data": [{"name": "daytime"}]})", 0, "", 1},
        {R"({"errorCode": 5, "errorDescription": "Results are not ready."})", 5, "Results are not ready.", 0},
        {R"({"errorCode": 0})", 0, "", 0},
        {"{}", 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<LottoPathCardsDataVO>(c.json);
        EXPECT_EQ(vo->ErrorCode, c.code);
        EXPECT_EQ(vo->ErrorDescription, c.description);
        EXPECT_EQ(vo->DataVO().size(), c.groups);
    }
}

}  // namespace
