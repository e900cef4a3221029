/*
 * Checks percent-escaping in both directions: a table of pairs is escaped and unescaped back, and
 * a separate test unescapes input that escaping does not produce.
 */
#include <gtest/gtest.h>

#include "engine/net/Uri.h"

using Engine::Uri;

namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    std::string escaped;
};

// Found by GoogleTest through the argument's type; prints the escaped form, which stays readable
// for control bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name << " (" << c.escaped << ")";
}

class UriEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(UriEscapeTest, EscapesAndUnescapesBack) {
    const auto& c = GetParam();
    EXPECT_EQ(Uri::EscapeDataString(c.text), c.escaped);
    EXPECT_EQ(Uri::UnescapeDataString(c.escaped), c.text);
}

// ControlBytes passes its length of 2, since the leading zero byte would otherwise end the string
// at once.
INSTANTIATE_TEST_SUITE_P(Rfc3986, UriEscapeTest,
                         ::testing::Values(EscapeCase{"Empty", "", ""},
                                           EscapeCase{"Unreserved", "AZaz09-_.~", "AZaz09-_.~"},
                                           EscapeCase{"Space", "a b", "a%20b"},
                                           EscapeCase{"Reserved", "a+b&c=d/e?", "a%2Bb%26c%3Dd%2Fe%3F"},
                                           EscapeCase{"Percent", "100%", "100%25"},
                                           EscapeCase{"Utf8", "\xC3\xA9", "%C3%A9"},
                                           EscapeCase{"SubDelimiters", "*'()!", "%2A%27%28%29%21"},
                                           EscapeCase{"ControlBytes", std::string("\0\n", 2), "%00%0A"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UriTest, UnescapeLeavesMalformedEscapesAlone) {
    // "zz" are no hex digits and "%4" lacks its second one, so both stay as written.
    EXPECT_EQ(Uri::UnescapeDataString("%zz%4"), "%zz%4");
    EXPECT_EQ(Uri::UnescapeDataString("%"), "%");
    EXPECT_EQ(Uri::UnescapeDataString("%2a%2A"), "**");
    // A plus stays a plus; only form decoding reads it as a space.
    EXPECT_EQ(Uri::UnescapeDataString("a+b"), "a+b");
}

}  // namespace
