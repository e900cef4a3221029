/*
 * Runs placeholder replacement over a table of cases and then checks the instance wrapper. Each
 * case goes through both static forms, the copying one and the in-place one, and must give the
 * same text. The remaining tests cover the shared lookup table and the null arguments.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/locale/StringContextualizer.h"

using Tarsil::Util::StringContextualizer;
using LookupTable = StringContextualizer::LookupTable;

namespace {

// One row of the table: the input text, the replacements in the order they apply, and the wanted
// result. The name labels the row in test names and failure output.
struct ParseCase {
    const char* name;
    std::string copy;
    LookupTable lookup;
    std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseVarsTest : public ::testing::TestWithParam<ParseCase> {};

}  // namespace

TEST_P(ParseVarsTest, ReplacesPlaceholders) {
    const auto& c = GetParam();
    EXPECT_EQ(StringContextualizer::ParseVars(c.copy, c.lookup), c.expected);
    std::string builder = c.copy;
    // The in-place form must return the very pointer it was given, not merely an equal text.
    EXPECT_EQ(StringContextualizer::ParseVars(&builder, c.lookup), &builder);
    EXPECT_EQ(builder, c.expected);
}

// Two rows pin down the table order. With a -> "<{b}>" before b -> "B", "{a}" becomes "<{b}>" and
// then "<B>". With a -> "A" before b -> "<{a}>", the pass for a finds nothing in "{b}", and the
// "{a}" inserted afterwards stays. The closing lambda turns each row's name into the test name, so
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseVarsTest,
    ::testing::Values(
        ParseCase{"Fills", "Welcome Back {cv_name}", {{"cv_name", "Ann"}}, "Welcome Back Ann"},
        ParseCase{"EmptyTableLeavesText", "Hi {cv_name}!", {}, "Hi {cv_name}!"},
        ParseCase{"EveryOccurrence", "{a}-{a}-{a}", {{"a", "x"}}, "x-x-x"},
        ParseCase{"CaseSensitive", "{A} {a}", {{"a", "x"}}, "{A} x"},
        ParseCase{"UnknownStays", "{cv_other} {cv_name}", {{"cv_name", "Ann"}}, "{cv_other} Ann"},
        ParseCase{"PositionalUntouched", "Card {0} of {1}", {{"cv_name", "Ann"}}, "Card {0} of {1}"},
        ParseCase{"LaterEntryFillsEarlierValue", "{a}", {{"a", "<{b}>"}, {"b", "B"}}, "<B>"},
        ParseCase{"EarlierEntryDoesNotFillLaterValue", "{b}", {{"a", "A"}, {"b", "<{a}>"}}, "<{a}>"},
        ParseCase{"ValueHoldingItsOwnPlaceholderIsNotRescanned", "{a}{a}", {{"a", "{a}"}}, "{a}{a}"},
        ParseCase{"EmptyValueRemoves", "x{a}y{a}z", {{"a", ""}}, "xyz"},
        ParseCase{"TagsInTextAndValueKept",
                  "<b>{cv_number}</b>",
                  {{"cv_number", "<#4cea69>7</color>"}},
                  "<b><#4cea69>7</color></b>"},
        ParseCase{"KeyShapedPlaceholder",
                  "Enjoy {CP_KENO_MAINTENANCE_GAME_TYPE}!",
                  {{"CP_KENO_MAINTENANCE_GAME_TYPE", "Keno"}},
                  "Enjoy Keno!"},
        ParseCase{"NoBracesNoMatch", "cv_name {cv_name", {{"cv_name", "Ann"}}, "cv_name {cv_name"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringContextualizerTest, InstanceSeesLaterChangesToItsTable) {
    auto table = std::make_shared<LookupTable>(LookupTable{{"cv_name", "Ann"}});
    StringContextualizer contextualizer(table);
    // cv_level is not in the table yet, so its placeholder survives this first parse.
    EXPECT_EQ(contextualizer.Parse("Hi {cv_name} {cv_level}"), "Hi Ann {cv_level}");
    // The entry is added through the test's own pointer, and the contextualizer, built earlier,
    // picks it up in the next parse.
    table->emplace_back("cv_level", "3");
    EXPECT_EQ(&contextualizer.Lookup(), table.get());
    std::string builder = "Hi {cv_name} {cv_level}";
    EXPECT_EQ(contextualizer.Parse(&builder), &builder);
    EXPECT_EQ(builder, "Hi Ann 3");
}

TEST(StringContextualizerTest, MissingTableOrBuilderThrows) {
    // Construction with a null table succeeds; the exception comes from Parse.
    StringContextualizer contextualizer(nullptr);
    EXPECT_THROW(contextualizer.Parse("x"), std::invalid_argument);
    // A bare nullptr would match the string_view overload as well, so the cast selects the pointer
    // one.
    EXPECT_THROW(StringContextualizer::ParseVars(static_cast<std::string*>(nullptr), {}),
                 std::invalid_argument);
}
