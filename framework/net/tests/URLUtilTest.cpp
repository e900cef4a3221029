/*
 * Pins down the URL helpers as plain text operations: building and splitting queries, cutting out
 * a path's last segment, forcing https and telling web addresses from other text. Most tests run a
 * table of small cases through one helper, and the text after << names the failing input. Where a
 * helper takes an optional, the tables keep an absent result apart from an empty string. The tests
 * share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/net/URLUtil.h"

using Tarsil::Util::URLUtil;
using Params = std::map<std::string, std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// A '?' already in the URL turns the next separator into '&'. The last case shows that values go
// in as given, so a caller has to encode a space or an '&' beforehand.
TEST(URLUtilTest, AppendingPicksTheSeparatorFromTheUrl) {
    EXPECT_EQ(URLUtil::GetNextQueryParamSeparator("a/b"), '?');
    EXPECT_EQ(URLUtil::GetNextQueryParamSeparator("a/b?x=1"), '&');
    EXPECT_EQ(URLUtil::AppendQueryParams("a/b", "id", "7"), "a/b?id=7");
    EXPECT_EQ(URLUtil::AppendQueryParams("a/b?x=1", "id", "7"), "a/b?x=1&id=7");
    EXPECT_EQ(URLUtil::AppendQueryParams("a/b", "k", "v w&z"), "a/b?k=v w&z");  // no encoding
}

TEST(URLUtilTest, AppendingASequenceKeepsItsOrderAndEmptyGivesTheUrlBack) {
    struct Case {
        std::string url;
        Pairs pairs;
        std::string expected;
    };
    // An empty sequence must add no separator either, so "a/b" comes back without a trailing '?'.
    // A pair with an empty value still writes its '=', as in "a?e=".
    for (const Case& c : {Case{"a/b", {}, "a/b"}, Case{"a/b?x=1", {}, "a/b?x=1"},
                          Case{"a/b", {{"z", "1"}, {"a", "2"}}, "a/b?z=1&a=2"},
                          Case{"a/b?x=1", {{"id", "7"}}, "a/b?x=1&id=7"}, Case{"a", {{"e", ""}}, "a?e="}}) {
        EXPECT_EQ(URLUtil::AppendQueryParams(c.url, c.pairs), c.expected) << c.url;
    }
    // A std::map iterates by key, so "a" comes out first although "b" is listed first.
    EXPECT_EQ(URLUtil::AppendQueryParams("h", Params{{"b", "2"}, {"a", "1"}}), "h?a=1&b=2");
}

TEST(URLUtilTest, QueryStringIsTheTextAfterTheFirstQuestionMark) {
    struct Case {
        std::optional<std::string> url, expected;
    };
    // No '?' gives nullopt, while a '?' at the very end gives an empty string. Only the first '?'
    // splits, so a second one stays in the query text.
    for (const Case& c : {Case{std::nullopt, std::nullopt}, Case{"http://h/p", std::nullopt},
                          Case{"http://h/p?", ""}, Case{"http://h/p?a=1?b=2", "a=1?b=2"}}) {
        EXPECT_EQ(URLUtil::GetQueryStringFromURL(c.url), c.expected) << c.url.value_or("<none>");
    }
}

TEST(URLUtilTest, QueryParsingKeepsOnlyPiecesOfOneKeyAndOneValue) {
    struct Case {
        std::optional<std::string> query;
        Params expected;
    };
    // In the first case "c" has no '=' and "d=2=3" has two, so both are dropped, and the later
    // "a=4" replaces "a=1". An empty key or value is kept, and nothing is decoded.
    for (const Case& c : {Case{"a=1&b=&c&d=2=3&a=4", {{"a", "4"}, {"b", ""}}}, Case{std::nullopt, {}},
                          Case{"", {}}, Case{"&&=x&y=", {{"", "x"}, {"y", ""}}}, Case{"?k=v", {{"?k", "v"}}},
                          Case{"k=a%20b+c", {{"k", "a%20b+c"}}}}) {
        EXPECT_EQ(URLUtil::GetQueryParamsFromQueryString(c.query), c.expected) << c.query.value_or("<none>");
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(URLUtil::GetQueryParamsFromURL("http://h/p?gmt=12&email=a@b.c"),
              (Params{{"gmt", "12"}, {"email", "a@b.c"}}));
    EXPECT_TRUE(URLUtil::GetQueryParamsFromURL("http://h/p").empty());
    EXPECT_TRUE(URLUtil::GetQueryParamsFromURL(std::nullopt).empty());
}

TEST(URLUtilTest, LastSegmentNeedsAQueryAfterTheLastSlash) {
    struct Case {
        std::optional<std::string> url, expected;
    };
    for (const Case& c : {Case{"http://h/a/img.png?v=2", "img.png"}, Case{"http://h/a/img.png", std::nullopt},
                          Case{std::nullopt, std::nullopt}, Case{"img.png?v=2", std::nullopt},
                          Case{"http://h/a/?v=1", ""}, Case{"http://h/a?b/c.png?x", "c.png"}}) {
        EXPECT_EQ(URLUtil::GetLastURLSegment(c.url), c.expected) << c.url.value_or("<none>");
    }
}

TEST(URLUtilTest, SetHttpsReplacesTheSchemeOrPrefixesOne) {
    struct Case {
        std::optional<std::string> url, expected;
    };
    // Text before the first colon counts as the scheme and is replaced, which is why "h:8080/p"
    // becomes "https:8080/p". A colon in first place has no scheme before it, so ":x" only gets
    // the prefix, and an empty URL stays empty.
    for (const Case& c : {Case{"http://h/p?x=1", "https://h/p?x=1"}, Case{"https://h/p", "https://h/p"},
                          Case{"ftp://h", "https://h"}, Case{"h/p", "https://h/p"},
                          Case{"//h/p", "https:////h/p"}, Case{":x", "https://:x"},
                          Case{"h:8080/p", "https:8080/p"}, Case{"", ""}, Case{std::nullopt, std::nullopt}}) {
        EXPECT_EQ(URLUtil::SetHTTPS(c.url), c.expected) << c.url.value_or("<none>");
    }
}

TEST(URLUtilTest, OnlyHttpAndHttpsPagesAreWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://rules.example.com/keno", true},
        {"HTTP://rules.example.com", true},
        {"http://127.0.0.1:8642/page?x=1", true},
        {"javascript:alert(1)", false},
        {"javascript://rules.example.com/%0Aalert(1)", false},
        {"file:///etc/passwd", false},
        {"file://host/share", false},
        {"intent://open#Intent;end", false},
        {"rules.example.com", false},
        {"https://", false},
        {"https:///path", false},
        {" https://rules.example.com", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(URLUtil::IsWebAddress(c.url), c.web) << c.url;
}

TEST(URLUtilTest, AWebPageLinkBeginsWithHttpOrHttpsAndSomethingAfterIt) {
    const std::pair<const char*, bool> cases[] = {
        {"https://promo.example.test/offer", true},
        {"HTTP://promo.example.test", true},
        {"http://x", true},
        {"http://", false},
        {"https://", false},
        {"market://details?id=other.app", false},
        {"javascript:alert(1)", false},
        {"promo.example.test", false},
        {"", false},
        {" https://a.test", false},
    };
    for (const auto& [url, page] : cases)
        EXPECT_EQ(URLUtil::IsWebPage(url), page) << url;
}
