/*
 * Checks an image record's placeholder, change events and constructor values, and the text a
 * downloaded step prints. The event test gathers property names in a list, so it proves how often
 * listeners are told as well as what about. Every image record is disposed of before its test
 * ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/BindingHelper.h"
#include "path/data/CachedImageVO.h"
#include "path/data/DownloadedPathStepVO.h"

using namespace Vexlo::Lotto::Data;

namespace {

class CachedMediaRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(CachedMediaRecordsTest, AnImageRecordShowsItsOwnPlaceholderUntilAnotherImageIsSet) {
    auto record = Make<CachedImageVO>("http://h/a.png", "CG_UIImages");
    std::vector<std::string> dispatched;
    // The listener captures the list by reference, so the list must outlive any later change to
    // the record.
    record->Bindings()->OnPropertyChanged.Add([&](Engine::Object*, const Tarsil::Data::BindingEventArgs& a) {
        dispatched.push_back(a.PropertyName());
    });
    const auto placeholder = record->Image();
    // An ASSERT, because the next lines dereference the placeholder.
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->width(), 1);
    EXPECT_EQ(placeholder->height(), 1);
    EXPECT_TRUE(record->IsDefaultImage());

    auto picture = Make<Engine::Texture2D>(8, 8);
    record->SetImage(picture);
    EXPECT_FALSE(record->IsDefaultImage());
    // Setting the same picture again still raises an event: the three SetImage calls up to the
    // placeholder give three entries.
    record->SetImage(picture);
    // Being the default is judged by the image held now, so putting the placeholder back makes it
    // true again.
    record->SetImage(placeholder);
    EXPECT_TRUE(record->IsDefaultImage());
    EXPECT_EQ(dispatched, (std::vector<std::string>{"image", "image", "image"}));

    // Another record's placeholder is not this one's default.
    auto bare = Make<CachedImageVO>();
    EXPECT_NE(bare->DefaultImage(), placeholder);
    record->SetImage(bare->DefaultImage());
    EXPECT_FALSE(record->IsDefaultImage());

    record->Dispose();
    EXPECT_FALSE(record->Image());
    EXPECT_FALSE(record->IsDefaultImage());
    // The fourth entry came from setting the other record's placeholder.
    EXPECT_EQ(dispatched.size(), 4u);  // disposal drops the image without telling
    bare->Dispose();
}

TEST_F(CachedMediaRecordsTest, TheConstructorsSetUrlGroupFormatAndMipmaps) {
    struct Case {
        std::shared_ptr<CachedImageVO> record;
        const char* url;
        const char* group;
        Engine::TextureFormat format;
        bool mipMap;
    };
    // The two-argument form fills in ARGB32 and no mipmaps, while the one without arguments leaves
    // the format at its zero value.
    const std::vector<Case> cases = {
        {Make<CachedImageVO>(), "", "", Engine::TextureFormat{}, false},
        {Make<CachedImageVO>("u", "g"), "u", "g", Engine::TextureFormat::ARGB32, false},
        {Make<CachedImageVO>("u", "g", Engine::TextureFormat::RGB24, true), "u", "g",
         Engine::TextureFormat::RGB24, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(c.record->Url(), c.url);
        EXPECT_EQ(c.record->CacheGroup(), c.group);
        EXPECT_EQ(c.record->CacheID(), "");
        EXPECT_EQ(c.record->Format(), c.format);
        EXPECT_EQ(c.record->MipMap(), c.mipMap);
        EXPECT_TRUE(c.record->IsDefaultImage());
        c.record->Dispose();
    }
}

TEST_F(CachedMediaRecordsTest, ADownloadedStepNamesItsValidityAndAnswerWithoutAClosingBracket) {
    DownloadedPathStepVO step(Make<NullLoadPathSRVO>(), true, nullptr,
                              Tarsil::Net::RESTServiceEventArgs(nullptr));
    // The data is printed as a dotted type name, and a NullLoadPathSRVO shows as LoadPathSRVO.
    EXPECT_EQ(step.ToString(),
              "[DownloadedPathStepVO: IsValidResponse=True, Data=Vexlo.Lotto.Data.LoadPathSRVO");
    DownloadedPathStepVO empty;
    // Without data the text stops straight after the equals sign.
    EXPECT_EQ(empty.ToString(), "[DownloadedPathStepVO: IsValidResponse=False, Data=");
}

}  // namespace
