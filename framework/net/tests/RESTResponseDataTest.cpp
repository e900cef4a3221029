/*
 * Checks the two modes of RESTResponseData. Made without a request, the view is a plain store that
 * returns what was written and is emptied by Dispose. Made on a WebRequest, it reads from that
 * request and drops writes.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "framework/net/tests/RESTTestSupport.h"

using Tarsil::Net::RESTResponseData;
using Vexlo::DevServer::Answer;

namespace RestTests {
namespace {

TEST(RESTResponseDataTest, AnUnseededViewReadsBackWhatWasWritten) {
    RESTResponseData data;
    EXPECT_FALSE(data.IsSeeded());
    EXPECT_FALSE(data.text().has_value());
    EXPECT_FALSE(data.error().has_value());
    EXPECT_EQ(data.size(), 0);
    EXPECT_TRUE(data.bytes().empty());
    EXPECT_EQ(data.texture(), nullptr);
    EXPECT_EQ(data.GetAudioClip(false), nullptr);

    data.SetText("{}");
    // An empty error text counts as a value, distinct from the "none" seen before it was set.
    data.SetError("");
    data.SetSize(12);
    data.SetResponseHeaders({{"STATUS", "HTTP/1.1 200 OK"}});
    auto texture = Make<Engine::Texture2D>(1, 1);
    data.SetTextureNonReadable(texture);
    EXPECT_EQ(data.text(), "{}");
    EXPECT_EQ(data.error(), "");
    EXPECT_EQ(data.size(), 12);
    EXPECT_EQ(data.responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(data.texture(), texture) << "texture and non-readable texture are one value";
    // Clearing through one setter must show through the other getter, since both share one value.
    data.SetTexture(nullptr);
    EXPECT_EQ(data.textureNonReadable(), nullptr);

    data.Dispose();
    EXPECT_FALSE(data.error().has_value());
    EXPECT_TRUE(data.responseHeaders().empty());
}

TEST_F(RESTTest, ASeededViewAnswersFromItsRequestAndIgnoresWrites) {
    server.ScriptNext("v", Answer::Json("[1,2]").WithHeader("X-H", "h"));
    auto request = Engine::WebRequest::Start(server.URL("v"));
    RESTResponseData data(request);
    EXPECT_TRUE(data.IsSeeded());
    EXPECT_FALSE(data.error().has_value()) << "none while running";
    RunUntilNetwork([&] { return request->isDone(); });
    // Written after the request is done, so a write that got through would show in the checks
    // below.
    data.SetText("ignored");
    data.SetError("ignored");
    data.SetSize(99);
    EXPECT_EQ(data.text(), "[1,2]");
    EXPECT_FALSE(data.error().has_value());
    // "[1,2]" is five bytes long; the written 99 has no effect.
    EXPECT_EQ(data.size(), 5);
    EXPECT_EQ(data.bytes().size(), 5u);
    EXPECT_EQ(data.responseHeaders().at("X-H"), "h");
    // The status line is listed among the headers under the key "STATUS".
    EXPECT_EQ(data.responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(data.texture(), nullptr) << "the body is no picture";
    // A clip comes back even for this JSON body, and the second argument sets its stream flag.
    ASSERT_NE(data.GetAudioClip(false, true), nullptr);
    EXPECT_TRUE(data.GetAudioClip(false, true)->stream());
}

}  // namespace
}  // namespace RestTests
