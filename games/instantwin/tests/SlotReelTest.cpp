/*
 * Checks a single slot reel and a single pay line as bare components, stepping engine frames with
 * no server or screen. A reel is built from a machine's JSON and then taken through its cycle:
 * Spin starts the run-up, GenerateResults cuts the result strip, CompleteSpin names the target
 * entry, and frames run until OnComplete. Slam may follow CompleteSpin, and UnlockReel readies the
 * reel for another spin. The pay line needs no frames, since Init lays out its segments, dots and
 * shadows at once and the test reads back their geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/SerializationUtil.h"
#include "games/instantwin/slots/SlotMachinePayLine.h"
#include "games/instantwin/slots/SlotMachineReel.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/SlotPlayResultVO.h"
#include "games/instantwin/slots/SlotReelSpriteSheetVO.h"

using Engine::Tweening::Ease;
using Vexlo::Lotto::Game::SlotMachineVO;
using Vexlo::Lotto::Game::SlotPlayResultVO;
using Vexlo::Lotto::Game::SlotReelSpriteSheetVO;
using Vexlo::Lotto::Game::SlotMachine::SlotMachinePayLine;
using Vexlo::Lotto::Game::SlotMachine::SlotMachineReel;

namespace {

// Without a parent the object is a root; the UI pieces here need a RectTransform, which a plain
// scene object would not promise.
std::shared_ptr<Engine::SceneObject> UiObject(const std::string& name,
                                              const std::shared_ptr<Engine::SceneObject>& parent = nullptr) {
    return Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(
        name, parent ? parent->transform() : nullptr);
}

// Reels made as the layout makes them, over a 64 x 32 sheet of three frames.
class SlotReelTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sheet = std::make_shared<Engine::Texture2D>(64, 32);
        // The keys must match the image names that Machine() lists, because a symbol id leads to a
        // name and the name to a frame. The third frame is as wide as the sheet, so its share
        // differs from the other two.
        frames = Make<SlotReelSpriteSheetVO>(R"({"frames": {
            "cherry": {"frame": {"x": 0, "y": 0, "w": 32, "h": 16}},
            "bell": {"frame": {"x": 32, "y": 0, "w": 32, "h": 16}},
            "seven": {"frame": {"x": 0, "y": 16, "w": 64, "h": 16}}}})");
    }

    // Entry i of each strip has symbol i % 3, so a strip of 5 reads 0, 1, 2, 0, 1. Ids index the
    // image names: 0 is cherry, 1 bell and 2 seven.
    static std::shared_ptr<SlotMachineVO> Machine(int reels, int rows, int stripLength) {
        std::string strips;
        for (int r = 0; r < reels; ++r) {
            strips += r ? ",{\"symbols\":[" : "{\"symbols\":[";
            for (int i = 0; i < stripLength; ++i)
                strips += (i ? "," : "") + std::to_string(i % 3);
            strips += "]}";
        }
        return Make<SlotMachineVO>(
            "{\"reelCount\":" + std::to_string(reels) + ",\"visibleRowCount\":" + std::to_string(rows) +
            ",\"imageNames\":[\"cherry\",\"bell\",\"seven\"],\"reelDefinitions\":[" + strips + "]}");
    }

    // Stands in for the layout by filling the reel's fields by hand. They have to be set before
    // Init, which writes the reel's size to the layout element and builds its symbols. The index
    // also decides which of a result's definitions the reel takes and whether it counts as the
    // last reel.
    std::shared_ptr<SlotMachineReel> Reel(int index, const std::shared_ptr<SlotMachineVO>& machine) {
        auto root = UiObject("Reel");
        auto reel = root->AddComponent<SlotMachineReel>();
        reel->LayoutElement = root->AddComponent<Engine::UI::LayoutElement>();
        reel->SymbolContainer =
            std::dynamic_pointer_cast<Engine::UI::RectTransform>(UiObject("Symbols", root)->transform());
        reel->SymbolCopy = UiObject("SymbolCopy", root)->AddComponent<Engine::UI::RawImage>();
        reel->Init(index, machine, sheet, frames);
        return reel;
    }

    // The symbols are shifted by one against Machine(), entry i having (i + 1) % 3, so a result
    // strip starts 1, 2, 0 and not 0, 1, 2. The extra text is pasted inside the outer JSON object
    // after the definitions and so must begin with a comma.
    static std::shared_ptr<SlotPlayResultVO> Result(int reels, int stripLength,
                                                    const std::string& extra = "") {
        std::string strips;
        for (int r = 0; r < reels; ++r) {
            strips += r ? ",{\"symbols\":[" : "{\"symbols\":[";
            for (int i = 0; i < stripLength; ++i)
                strips += (i ? "," : "") + std::to_string((i + 1) % 3);
            strips += "]}";
        }
        return Tarsil::Data::SerializationUtil::DeserializeFromJSONString<SlotPlayResultVO>(
            "{\"reelDefinitions\":[" + strips + "]" + extra + "}");
    }

    // Runs the reel's steps until it stops, noting each step's time; false if it never stops.
    static bool RunToStop(const std::shared_ptr<SlotMachineReel>& reel, std::vector<float>& stepTimes,
                          int limit = 2000) {
        bool stopped = false;
        reel->OnComplete.Add(reel, [&] { stopped = true; });
        uint64_t seen = reel->StepCount();
        // The step already under way is noted before any frame runs, or its time would be lost.
        stepTimes.push_back(reel->StepTime());
        // The frame limit turns a reel that never stops into a false result instead of an endless
        // loop.
        for (int i = 0; i < limit && !stopped; ++i) {
            Frames(1);
            // A changed count is noted just while a step is running, so coming to rest adds no
            // time. If several steps pass within one frame, the latest alone is noted.
            if (reel->StepCount() != seen && reel->IsStepping()) {
                seen = reel->StepCount();
                stepTimes.push_back(reel->StepTime());
            }
        }
        return stopped;
    }

    std::shared_ptr<Engine::Texture2D> sheet;
    std::shared_ptr<SlotReelSpriteSheetVO> frames;
};

TEST_F(SlotReelTest, SlotsRowsSizesAndTheCursorAfterSetUp) {
    // Slots stand 160 apart, centred on zero, with one more below and one above the visible rows.
    // Three rows give five slots from -320 to 320, and dropping the outer two leaves the rows at
    // -160, 0 and 160. Width and height follow the reel count, not the rows: 262 by 490 for three
    // reels, 200 by 497 for four or five.
    struct Case {
        int reels, rows;
        std::vector<float> slots, rows_y;
        float width, height;
    };
    for (const auto& c : {Case{3, 3, {-320, -160, 0, 160, 320}, {-160, 0, 160}, 262, 490},
                          Case{5, 2, {-240, -80, 80, 240}, {-80, 80}, 200, 497},
                          Case{4, 4, {-400, -240, -80, 80, 240, 400}, {-240, -80, 80, 240}, 200, 497}}) {
        auto reel = Reel(0, Machine(c.reels, c.rows, 12));
        std::vector<float> slots, rows;
        for (const auto& p : reel->SymbolPositions())
            slots.push_back(p.y);
        for (const auto& p : reel->LinePositions())
            rows.push_back(p.y);
        EXPECT_EQ(slots, c.slots) << c.reels << " reels";
        EXPECT_EQ(rows, c.rows_y);
        EXPECT_EQ(reel->LayoutElement->preferredWidth(), c.width);
        EXPECT_EQ(reel->LayoutElement->preferredHeight(), c.height);
        EXPECT_EQ(reel->ReelWidth(), c.width);
        // Slot 0 the strip's last image, then images 0 ... N - 2, and image N waiting above.
        const size_t n = c.slots.size();
        const auto& active = reel->ActiveSymbols();
        // With three rows n is 5 and the strip has 12 images: slot 0 holds image 11, slots 1 to 4
        // hold images 0 to 3, and image 5 waits at 480, one step above the top slot. SymbolIndex
        // is then 6, the entry after the waiting one.
        ASSERT_EQ(active.size(), n + 1);
        EXPECT_EQ(active[0], reel->BaseStrip().back());
        for (size_t i = 1; i < n; ++i)
            EXPECT_EQ(active[i], reel->BaseStrip()[i - 1]);
        EXPECT_EQ(active[n], reel->BaseStrip()[n]);
        EXPECT_FLOAT_EQ(active[n]->rectTransform()->anchoredPosition().y, c.slots.back() + 160);
        EXPECT_EQ(reel->SymbolIndex(), static_cast<int32_t>(n + 1));
    }
}

// A strip of three gives one image per symbol id. It is shorter than the reel's five slots, which
// Init has to cope with.
TEST_F(SlotReelTest, AFrameGivesItsShareOfTheSheetAsTheUvRectangle) {
    auto reel = Reel(0, Machine(3, 3, 3));
    // Symbol ids 0, 1, 2: cherry, bell, seven.
    const auto& strip = reel->BaseStrip();
    ASSERT_EQ(strip.size(), 3u);
    // Bell lies at x 32 of 64 with a size of 32 by 16, so its share is x 0.5, width 0.5 and height
    // 16 / 32 = 0.5. The y of 0 stays 0, so the sheet is not flipped.
    auto uv = strip[1]->uvRect();
    EXPECT_FLOAT_EQ(uv.x, 0.5f);
    EXPECT_FLOAT_EQ(uv.y, 0.0f);
    EXPECT_FLOAT_EQ(uv.width, 0.5f);
    EXPECT_FLOAT_EQ(uv.height, 0.5f);
    // Seven starts at y 16 of 32 and spans all 64 across, hence 0.5 and 1.
    uv = strip[2]->uvRect();
    EXPECT_FLOAT_EQ(uv.y, 0.5f);
    EXPECT_FLOAT_EQ(uv.width, 1.0f);
    EXPECT_EQ(strip[0]->texture(), sheet);
}

TEST_F(SlotReelTest, StepTimesRunUpApproachAndStop) {
    auto machine = Machine(3, 3, 12);
    auto reel = Reel(0, machine);
    // No result is given until the run-up has been recorded, so the reel has to keep turning at
    // its fastest step for as long as it waits.
    reel->Spin(0, Ease::InBack);
    // Run-up with no result yet: 0.5, 0.1, 0.075, 0.05, 0.025, then 0.025 for good.
    std::vector<float> times{reel->StepTime()};
    uint64_t seen = 0;
    // A time is taken when the step count changes, not per frame, since a step can last many
    // frames. The first entry, 0.5, was read before any frame ran.
    while (times.size() < 8) {
        Frames(1);
        if (reel->StepCount() != seen) {
            seen = reel->StepCount();
            times.push_back(reel->StepTime());
        }
    }
    const std::vector<float> expected{0.5f, 0.1f, 0.075f, 0.05f, 0.025f, 0.025f, 0.025f, 0.025f};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(times[i], expected[i], 1e-6) << "step " << i;
    // In exact arithmetic the difference would equal 0.05. In float it comes out above it, which
    // lets the time drop once more, to 0.025.
    EXPECT_GT(0.1f - 0.025f - 0.025f, 0.05f) << "the single-precision reason for the fourth subtraction";
    // The InBack ease given to Spin is no longer in force once the reel is running.
    EXPECT_EQ(reel->StepEase(), Ease::Linear);

    reel->GenerateResults(sheet, frames, Result(3, 10));
    reel->CompleteSpin(6);
    // A copy, taken before the stop, because the reel trims its own strip when it comes to rest
    // and the indices 6 to 8 would no longer fit.
    const auto strip = reel->ResultStrip();
    std::vector<float> approach;
    ASSERT_TRUE(RunToStop(reel, approach));
    // 0.0375, 0.05, 0.0625 and the stop step 0.25.
    std::vector<float> distinct;
    // Neighbouring equal times are merged, so the number of fast steps before the approach does
    // not matter. The last four values are then the three slowing steps, each 0.0125 longer than
    // the one before, and the long stop step.
    for (float t : approach)
        if (distinct.empty() || std::fabs(distinct.back() - t) > 1e-6) distinct.push_back(t);
    ASSERT_GE(distinct.size(), 4u);
    EXPECT_NEAR(distinct[distinct.size() - 4], 0.0375f, 1e-6);
    EXPECT_NEAR(distinct[distinct.size() - 3], 0.05f, 1e-6);
    EXPECT_NEAR(distinct[distinct.size() - 2], 0.0625f, 1e-6);
    EXPECT_NEAR(distinct.back(), 0.25f, 1e-6);
    // The target rests on row 0 and the following entries above it.
    EXPECT_EQ(reel->SymbolOnRow(0), strip[6]);
    EXPECT_EQ(reel->SymbolOnRow(1), strip[7]);
    EXPECT_EQ(reel->SymbolOnRow(2), strip[8]);
    // Only the result images still on the reel are kept (for clearing at the next stop).
    EXPECT_EQ(reel->ResultStrip().size(), 6u);
    // Row 0 is the lowest row, at -160 for a three-row reel.
    EXPECT_FLOAT_EQ(reel->SymbolOnRow(0)->rectTransform()->anchoredPosition().y, -160);
}

// How many times the target passes row 1 before the stop: every reel but the last stops on its first
// arrival, the last on its second; after a slam every reel stops on the first, with steps of 0 s.
TEST_F(SlotReelTest, TheLastReelLetsItsTargetPassOnceUnlessSlammed) {
    struct Case {
        int index;
        bool slam;
        int arrivals;
    };
    // With three reels, index 2 is the last one. It appears twice, to show that a slam takes away
    // its extra pass.
    for (const auto& c : {Case{0, false, 1}, Case{1, false, 1}, Case{2, false, 2}, Case{2, true, 1}}) {
        auto reel = Reel(c.index, Machine(3, 3, 12));
        reel->Spin(0, Ease::InBack);
        Frames(40);
        reel->GenerateResults(sheet, frames, Result(3, 8));
        reel->CompleteSpin(3);
        if (c.slam) reel->Slam();
        // Held by pointer before the reel stops, as the strip is trimmed then and index 3 may mean
        // another image.
        const auto target = reel->ResultStrip()[3];
        int arrivals = 0;
        bool stopped = false;
        reel->OnComplete.Add(reel, [&] { stopped = true; });
        bool onRow1 = false;
        for (int i = 0; i < 3000 && !stopped; ++i) {
            Frames(1);
            // Slot 0 lies below the window, so slot 1 is row 0 and slot 2 is row 1, the place a
            // falling symbol passes just before it rests on row 0.
            const bool now = reel->ActiveSymbols().size() > 2 && reel->ActiveSymbols()[2] == target;
            // Counts the moment of arrival, not the frames spent there: the target stays in the
            // slot for several frames and would otherwise be counted again in each.
            if (now && !onRow1 && !stopped) ++arrivals;
            onRow1 = now;
            // The step time is looked at just while a step runs; the slam is expected to bring it
            // to exactly 0, so the comparison needs no tolerance.
            if (c.slam && reel->IsStepping()) {
                EXPECT_EQ(reel->StepTime(), 0.0f);
            }
        }
        ASSERT_TRUE(stopped) << "reel " << c.index;
        EXPECT_EQ(arrivals, c.arrivals) << "reel " << c.index << (c.slam ? " slammed" : "");
        EXPECT_EQ(reel->SymbolOnRow(0), target);
    }
}

TEST_F(SlotReelTest, FaultyTargetsAndSymbolsStillStopTheReel) {
    auto reel = Reel(1, Machine(3, 3, 12));
    // A target beyond the strip (8 entries) is taken modulo its length; a symbol id outside the
    // names is an empty image.
    auto result = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<SlotPlayResultVO>(
        R"({"reelDefinitions": [{"symbols": [0]}, {"symbols": [0, 1, 9, 2, 0, 1, 2, 0]}]})");
    reel->Spin(0, Ease::InBack);
    Frames(30);
    reel->GenerateResults(sheet, frames, result);
    // Reel 1 takes the second definition, where entry 2 has id 9 while the machine names three
    // images. The entry is kept as an image without a texture, so later indices do not shift.
    EXPECT_EQ(reel->ResultStrip()[2]->texture(), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("symbol id 9 names no image"));
    reel->CompleteSpin(10);
    // 10 % 8 is 2, which is also the entry with the faulty id, so the reel has to stop on the
    // empty image.
    EXPECT_EQ(reel->TargetIndex(), 2);
    EXPECT_TRUE(Engine::Log::Contains("taken modulo its length"));
    const auto target = reel->ResultStrip()[2];
    std::vector<float> times;
    ASSERT_TRUE(RunToStop(reel, times));
    EXPECT_EQ(reel->SymbolOnRow(0), target);

    // Too few reel definitions: one empty symbol, and the reel still stops on it.
    auto lone = Reel(2, Machine(3, 3, 12));
    lone->Spin(0, Ease::InBack);
    // Reel index 2 finds no definition in a result that has two. The result also arrives before
    // any frame has run, so it must be accepted during the first step of the spin.
    lone->GenerateResults(sheet, frames, result);
    ASSERT_EQ(lone->ResultStrip().size(), 1u);
    lone->CompleteSpin(0);
    std::vector<float> loneTimes;
    EXPECT_TRUE(RunToStop(lone, loneTimes));
}

// The result's own image names serve a prize the app reads as cash ("cash" or "monetary", any case).
TEST_F(SlotReelTest, ACashPrizeCutsTheResultStripWithTheResultsImageNames) {
    // The first result symbol has id 1, which is bell in the machine's names and seven in the
    // result's. The name of the first image's object therefore tells which list was used; a prize
    // of tokens, or none, keeps the machine's names.
    for (const auto& [prize, first] :
         std::vector<std::pair<std::string, std::string>>{{R"(, "prize": {"name": "Monetary"})", "seven"},
                                                          {R"(, "prize": {"name": "Cash"})", "seven"},
                                                          {R"(, "prize": {"name": "tokens"})", "bell"},
                                                          {"", "bell"}}) {
        auto reel = Reel(0, Machine(3, 3, 12));
        // No Spin comes first: cutting the strip does not depend on a turning reel.
        reel->GenerateResults(sheet, frames,
                              Result(3, 6, R"(, "imageNames": ["seven", "seven", "seven"])" + prize));
        EXPECT_EQ(reel->ResultStrip()[0]->sceneObject()->name(), first) << prize;
    }
}

TEST_F(SlotReelTest, UnlockAndTheNextSpinClearTheOldResultImages) {
    auto reel = Reel(0, Machine(3, 3, 12));
    reel->Spin(0, Ease::InBack);
    reel->GenerateResults(sheet, frames, Result(3, 8));
    reel->CompleteSpin(4);
    std::vector<float> times;
    ASSERT_TRUE(RunToStop(reel, times));
    // Weak pointers, so that the test does not itself keep the old images alive. After the stop
    // the strip holds the images still on the reel.
    std::vector<std::weak_ptr<Engine::SceneObject>> first;
    for (const auto& image : reel->ResultStrip())
        first.push_back(image->sceneObject());
    // Unlocking puts the speed back to the 0.5 of a first step and the target to -1, meaning none.
    // The old images are still on show at this point, so the test checks for their removal after
    // the second stop.
    reel->UnlockReel();
    EXPECT_EQ(reel->CurrentReelSpeed(), 0.5f);
    EXPECT_EQ(reel->TargetIndex(), -1);
    reel->Spin(0, Ease::InBack);
    Frames(30);
    reel->GenerateResults(sheet, frames, Result(3, 8));
    reel->CompleteSpin(1);
    std::vector<float> again;
    ASSERT_TRUE(RunToStop(reel, again));
    Frames(1);
    for (const auto& old : first) {
        auto object = old.lock();
        // Either outcome counts as cleared: the object is gone altogether, or something still
        // holds it but it is marked destroyed.
        EXPECT_TRUE(!object || object->IsDestroyed());
    }
}

TEST_F(SlotReelTest, APulsePunchesTheRowsImage) {
    auto reel = Reel(0, Machine(3, 3, 12));
    auto tween = reel->DOPulse(1, 0.5f);
    ASSERT_NE(tween, nullptr);
    Frames(10);
    EXPECT_NE(reel->SymbolOnRow(1)->transform()->localScale().x, 1.0f);
    // Three rows are numbered 0 to 2, so row 3 has no image and gives no tween instead of failing.
    EXPECT_EQ(reel->DOPulse(3, 0.5f), nullptr);
}

// Needs no sheet or frames, hence a fixture apart from the reel's.
class SlotPayLineTest : public Engine::Testing::EngineTest {};

TEST_F(SlotPayLineTest, SegmentsTurnTowardsTheNextPointWithShadows) {
    auto canvas = UiObject("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    auto root = UiObject("PayLine", canvas);
    auto line = root->AddComponent<SlotMachinePayLine>();
    line->LineFader = root->AddComponent<Engine::UI::CanvasGroup>();
    line->LineContainer =
        std::dynamic_pointer_cast<Engine::UI::RectTransform>(UiObject("Lines", root)->transform());
    line->DropShadowContainer =
        std::dynamic_pointer_cast<Engine::UI::RectTransform>(UiObject("Shadows", root)->transform());
    line->LineCopy = UiObject("LineCopy", root)->AddComponent<Engine::UI::Image>();
    // The template's height of 12 is kept as the thickness of the segments, while its width of 10
    // is replaced by each segment's length.
    line->LineCopy->rectTransform()->SetSizeDelta({10, 12});
    line->LineConnectorCopy = UiObject("Dot", root)->AddComponent<Engine::UI::Image>();
    const Engine::Color red{1, 0, 0, 1};
    // Three points one reel width of 262 apart, the middle one 160 higher. The list 0, 1, 0 is the
    // row per reel, stored as given and read back at the end.
    line->Init(4, red, {{-262, -160}, {0, 0}, {262, -160}}, {0, 1, 0}, 262);

    // Two segments join the three points, then come the one leading out on the right and the one
    // leading in on the left, in that order.
    ASSERT_EQ(line->ConnectedLines().size(), 4u);
    // Euler angles come back as 0 to 360, so a downward slope reads as about 328.59; taking off
    // 360 gives the signed -31.41.
    const auto angle = [](const std::shared_ptr<Engine::UI::Image>& piece) {
        float z = piece->rectTransform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    // The slope is atan(160 / 262), about 31.41 degrees, up to the middle point and down again
    // after it. The length is the straight distance, about 307.
    EXPECT_NEAR(angle(line->ConnectedLines()[0]), 31.41187f, 1e-4);
    EXPECT_NEAR(angle(line->ConnectedLines()[1]), -31.41187f, 1e-4);
    EXPECT_NEAR(line->ConnectedLines()[0]->rectTransform()->sizeDelta().x, std::hypot(262.0f, 160.0f), 1e-3);
    EXPECT_EQ(line->ConnectedLines()[0]->rectTransform()->sizeDelta().y, 12);
    // The last segment and the lead-in are half a reel.
    EXPECT_EQ(angle(line->ConnectedLines()[2]), 0);
    EXPECT_EQ(line->ConnectedLines()[2]->rectTransform()->sizeDelta().x, 131);
    // The lead-in starts half a reel to the left of the first point, at -393, and ends on it.
    EXPECT_EQ(line->ConnectedLines()[3]->rectTransform()->anchoredPosition().x, -262 - 131);
    EXPECT_EQ(line->ConnectedLines()[3]->rectTransform()->sizeDelta().x, 131);
    EXPECT_EQ(line->ConnectedLines()[0]->color(), red);
    ASSERT_EQ(line->ConnectedLineDots().size(), 3u);
    // Every piece has its shadow 5 below, black at 0.7, under the shadow container.
    ASSERT_EQ(line->Shadows().size(), 7u);
    // Shadows follow the order of the pieces, the four segments first, so shadow 0 belongs to
    // segment 0.
    const auto& shadow = line->Shadows()[0];
    EXPECT_EQ(shadow->color(), (Engine::Color{0, 0, 0, 0.7f}));
    EXPECT_EQ(shadow->transform()->parent(), line->DropShadowContainer);
    // Compared in world positions, because the shadow and its segment sit in different containers.
    EXPECT_FLOAT_EQ(shadow->transform()->position().y,
                    line->ConnectedLines()[0]->transform()->position().y - 5);
    EXPECT_NEAR(angle(shadow), 31.41187f, 1e-4);
    // The finished line starts out fully transparent, and the template it was copied from is
    // switched off so that it does not show as a stray piece.
    EXPECT_EQ(line->LineFader->alpha(), 0);
    EXPECT_FALSE(line->LineCopy->sceneObject()->activeSelf());
    EXPECT_EQ(line->ID(), 4);
    EXPECT_EQ(line->PayLinePoints(), (std::vector<int32_t>{0, 1, 0}));

    // The issue's two reference angles, for a five-reel step.
    auto other = UiObject("Other", canvas)->AddComponent<SlotMachinePayLine>();
    // None of the fields are filled in on this line, so Init also has to lay out its segments
    // without containers or templates. The first step is 200 across and 160 up, giving atan(160 /
    // 200), about 38.66 degrees; the second is 262 across and 160 down.
    other->Init(1, red, {{0, 0}, {200, 160}, {462, 0}}, {0, 1, 0}, 200);
    EXPECT_NEAR(angle(other->ConnectedLines()[0]), 38.65981f, 1e-4);
    EXPECT_NEAR(angle(other->ConnectedLines()[1]), -31.41187f, 1e-4);
}

}  // namespace
