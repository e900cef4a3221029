/*
 * Gives the scratch card tests a common start: a fixed screen size and random seed, helpers that
 * turn JSON into init data, and Open, which shows a card and waits for its layout. The path runs
 * from Board through Init to Open, after which a test can uncover cells and read back their
 * numbers.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/Label.h"
#include "framework/data/SerializationUtil.h"
#include "games/instantwin/scratch/DynamicScratchCardBoardVO.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "path/data/ScratchCardConfigVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace ScratchCardTesting {

using Vexlo::Lotto::Data::DynamicScratchCardBoardVO;
using Vexlo::Lotto::Data::ScratchCardConfigVO;
using Vexlo::Lotto::Scratch::ScratchCardNumber;
using Vexlo::Lotto::Scratch::ViewScratchCardInitData;

// The cards against the packed game data, each opened as a path opens it, with every hand-over noted.
class ScratchCardTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        Engine::Random::Seed(44);
    }

    static std::shared_ptr<DynamicScratchCardBoardVO> Board(const std::string& json) {
        return Tarsil::Data::SerializationUtil::DeserializeFromJSONString<DynamicScratchCardBoardVO>(json);
    }
    static std::shared_ptr<ViewScratchCardInitData> Init(ScratchCardConfigVO::ScratchCardType type,
                                                         std::shared_ptr<DynamicScratchCardBoardVO> board) {
        auto init = std::make_shared<ViewScratchCardInitData>(5, 9, "CG_ScratchCards", true);
        init->ConfigVO = std::make_shared<ScratchCardConfigVO>();
        init->ConfigVO->Type = type;
        init->Board = std::move(board);
        return init;
    }

    template <typename Card>
    std::shared_ptr<Card> Open(const std::shared_ptr<ViewScratchCardInitData>& init) {
        // The listener is added before Show so that no hand-over is missed. The wait also ends
        // when the card disposes itself, since its layout would then not come; the check below
        // reports that case.
        auto card = Make<Card>(init);
        card->OnSubmitReady.Add([this] { ++submits; });
        Manager()->Show(card);
        RunUntilNetwork([&] { return card->IsDisposed() || card->Content() != nullptr; });
        EXPECT_FALSE(card->IsDisposed());
        Frames(2);
        return card;
    }

    // One drag event over the cell: the finger comes in from the left and stops on its centre.
    static void Uncover(const ScratchCardNumber& cell) {
        const auto p = Engine::Testing::UIDriver::PointOf(*cell.sceneObject());
        Engine::Testing::UIDriver::DragAlong({{p.x - 40, p.y}, p});
    }
    // Leaves out cells whose record is unused and sorts the rest, so the result does not depend on
    // the cells' places. Duplicates stay in.
    static std::vector<int32_t> Numbers(const std::vector<std::shared_ptr<ScratchCardNumber>>& cells) {
        std::vector<int32_t> out;
        for (const auto& c : cells)
            if (c->Info()->IsUsed) out.push_back(c->Info()->Number);
        std::sort(out.begin(), out.end());
        return out;
    }

    // Adds up over all cards that Open shows in one test.
    int submits = 0;
};

}  // namespace ScratchCardTesting
