/*
 * Turns taps, drags and typing into pointer and key events, and runs a frame after each one. Path
 * overloads look the object up, control overloads work out its screen point, and both end in the
 * calls that take points. Lookup problems are recorded as test failures without throwing, so the
 * test function carries on.
 */
#include "engine/testing/UIDriver.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIQuery.h"

namespace Engine::Testing {

std::shared_ptr<SceneObject> UIDriver::Find(const std::string& path) {
    auto found = UI::UIQuery::Find(path);
    if (!found) ADD_FAILURE() << "no object at " << path;
    return found;
}

Vector2 UIDriver::PointOf(const SceneObject& control) {
    Vector2 p;
    if (!UI::EventSystem::ScreenPointOf(control, p)) ADD_FAILURE() << control.name() << " is not on a canvas";
    return p;
}

void UIDriver::PressAt(Vector2 screenPoint, int32_t pointerId) {
    UI::EventSystem::FeedPointerDown(screenPoint, pointerId);
    // The press gets a frame of its own, so a release that follows never falls into the same
    // frame.
    Runtime::Step(1.0 / 60);
}

void UIDriver::ReleaseAt(Vector2 screenPoint, int32_t pointerId) {
    UI::EventSystem::FeedPointerUp(screenPoint, pointerId);
    Runtime::Step(1.0 / 60);
}

void UIDriver::Press(const SceneObject& control, int32_t pointerId) {
    PressAt(PointOf(control), pointerId);
}

void UIDriver::Release(const SceneObject& control, int32_t pointerId) {
    // The point is worked out afresh, so a control that moved since the press is released where it
    // is now.
    ReleaseAt(PointOf(control), pointerId);
}

void UIDriver::Press(const std::string& path, int32_t pointerId) {
    // A missing object was already reported by Find, so there is nothing more to do than skip the
    // press.
    if (auto o = Find(path)) Press(*o, pointerId);
}

void UIDriver::Release(const std::string& path, int32_t pointerId) {
    if (auto o = Find(path)) Release(*o, pointerId);
}

void UIDriver::Drag(const std::string& path, Vector2 offset, int steps) {
    if (auto o = Find(path)) Drag(*o, offset, steps);
}

void UIDriver::TapAt(Vector2 screenPoint) {
    PressAt(screenPoint);
    ReleaseAt(screenPoint);
}

void UIDriver::Tap(const SceneObject& control) {
    TapAt(PointOf(control));
}

void UIDriver::Tap(const std::string& path) {
    if (auto o = Find(path)) Tap(*o);
}

void UIDriver::DragAt(Vector2 from, Vector2 offset, int steps) {
    PressAt(from);
    // At least one move is made, which also keeps the division below from dividing by zero.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // Each point is measured from the start, so rounding does not add up. An offset of 40 in 4
        // steps visits 10, 20, 30 and 40, and the whole drag takes 6 frames with press and
        // release.
        UI::EventSystem::FeedPointerMove(from + offset * (static_cast<float>(i) / static_cast<float>(steps)));
        Runtime::Step(1.0 / 60);
    }
    ReleaseAt(from + offset);
}

void UIDriver::DragAlong(const std::vector<Vector2>& points, int32_t pointerId) {
    if (points.empty()) return;
    PressAt(points.front(), pointerId);
    // Starts at 1 because the press already stands on the first point. Three points take 4 frames:
    // press, two moves, release.
    for (size_t i = 1; i < points.size(); ++i) {
        UI::EventSystem::FeedPointerMove(points[i], pointerId);
        Runtime::Step(1.0 / 60);
    }
    ReleaseAt(points.back(), pointerId);
}

void UIDriver::Drag(const SceneObject& control, Vector2 offset, int steps) {
    DragAt(PointOf(control), offset, steps);
}

void UIDriver::Type(const SceneObject& field, const std::string& text) {
    // The tap comes first because it is what should give the field its focus, as a user's touch
    // would.
    Tap(field);
    auto input = field.GetComponent<UI::InputField>();
    if (!input) {
        ADD_FAILURE() << field.name() << " has no input field";
        return;
    }
    // Only recorded: the text is still typed, so later checks in the test see the field filled in.
    if (!input->isFocused()) ADD_FAILURE() << field.name() << " did not take the focus";
    input->Type(text);
}

void UIDriver::Type(const std::string& path, const std::string& text) {
    if (auto o = Find(path)) Type(*o, text);
}

void UIDriver::PressKey(KeyCode key) {
    Input::SimulateKeyDown(key);
    // This frame runs with the key held down; without it, down and up would fall into one frame.
    Runtime::Step(1.0 / 60);
    Input::SimulateKeyUp(key);
    Runtime::Step(1.0 / 60);
}

}  // namespace Engine::Testing
