#include <gtest/gtest.h>

#include <string>

#include "app/PagePrinter.h"

namespace {

using Vexlo::Run::PagePrinter;

// A printed page address never carries the query that holds the player's ids, whatever shape the
// configured address gives it.
TEST(PagePrinterTest, AnAddressIsPrintedWithoutItsQuery) {
    const struct {
        const char* url;
        const char* printed;
    } cases[] = {
        {"https://host/path?emh=E&gmt=G", "https://host/path"},
        {"https://host/path#top", "https://host/path"},
        {"https://host/rewards&gmt=G-LOCAL-1001?emh=E", "https://host/rewards"},
        {"&gmt=G-LOCAL-1001?emh=E", "(no address before its query)"},
        {"", "(no address before its query)"},
        {"https://host/path", "https://host/path"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PagePrinter::WithoutQuery(c.url), c.printed) << c.url;
}

}  // namespace
