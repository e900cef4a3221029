#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/UIDriver.h"
#include "framework/data/SerializationUtil.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace BoardTesting {

// The boards against the packed game data, opened as their nodes open them.
class BoardTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
    }

    template <typename T>
    static std::shared_ptr<T> Read(const std::string& json) {
        return Tarsil::Data::SerializationUtil::DeserializeFromJSONString<T>(json);
    }

    template <typename Board, typename Init>
    std::shared_ptr<Board> Open(const std::shared_ptr<Init>& init) {
        auto board = Make<Board>(init);
        board->OnSubmit.Add([this](auto&&...) { ++submits; });
        Manager()->Show(board, true);
        RunUntilNetwork([&] { return board->IsDisposed() || board->Content() != nullptr; });
        EXPECT_FALSE(board->IsDisposed());
        Frames(1);
        return board;
    }

    // One drag event onto the object: the finger comes in from the left and stops on its centre.
    static void DragOnto(const Engine::SceneObject& object) {
        const auto p = Engine::Testing::UIDriver::PointOf(object);
        Engine::Testing::UIDriver::DragAlong({{p.x - 30, p.y}, p});
    }

    int submits = 0;
};

}  // namespace BoardTesting
