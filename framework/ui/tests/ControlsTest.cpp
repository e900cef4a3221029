/*
 * Tests the UI controls on a live canvas with simulated taps, drags, typing and keys. The fixture
 * makes the canvas, Make puts controls on it, and Count writes their events into a list that a
 * test compares with the expected order. Listeners are registered with the canvas object as their
 * owner, so they do not depend on the control under test. Where work is put off to a later frame,
 * the tests step frames by hand, and the number of frames is part of what they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/EventTriggerHelper.h"
#include "framework/ui/InputSubmitDetector.h"
#include "framework/ui/InvisibleButton.h"
#include "framework/ui/LottoImageSwapUGUIToggle.h"
#include "framework/ui/SelectableExtensions.h"
#include "framework/ui/SwipeArea.h"
#include "framework/ui/UGUIInputField.h"
#include "framework/ui/UIParticleRenderTexture.h"

using namespace Engine;
using namespace Tarsil::UGUI;
using Engine::Testing::UIDriver;

namespace {

class ControlsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvasObject = SceneObject::CreateWithTransform<UI::RectTransform>("Canvas");
        canvasObject->AddComponent<UI::Canvas>();
        Frames(1);
    }

    // Gives the object an Image, so that it has a graphic to be hit. Without a parent it goes on
    // the canvas, where an object made later lies above the earlier ones.
    std::shared_ptr<SceneObject> Make(const std::string& name, Vector2 size = {200, 100},
                                      const std::shared_ptr<SceneObject>& parent = nullptr) {
        auto o = SceneObject::CreateWithTransform<UI::RectTransform>(
            name, (parent ? parent : canvasObject)->transform());
        std::dynamic_pointer_cast<UI::RectTransform>(o->transform())->SetSizeDelta(size);
        o->AddComponent<UI::Image>();
        return o;
    }

    // Counts the events of an interactive object by name.
    template <typename T>
    void Count(T& events, std::vector<std::string>& log) {
        // The listeners hold a reference to the caller's list, so the list must live as long as
        // events can still be raised.
        auto add = [&](auto& e, const char* name) {
            e.Add(canvasObject.get(), [&log, name](Object*, const UGUIInteractionEventArgs& a) {
                // A missing engine record shows as a suffix, as in "down(none)", so a plain "down"
                // in an expected list also proves that the record was passed.
                log.push_back(std::string(name) + (a.EventData ? "" : "(none)"));
            });
        };
        add(events.OnDown, "down");
        add(events.OnUp, "up");
        add(events.OnClick, "click");
        // Types without OnSelected count only the first three events; the branch is dropped at
        // compile time, as it would not compile for them.
        if constexpr (requires { events.OnSelected; }) {
            add(events.OnSelected, "selected");
            add(events.OnDeselected, "deselected");
            add(events.OnEnter, "enter");
            add(events.OnExit, "exit");
        }
    }

    std::shared_ptr<SceneObject> canvasObject;
};

// A control whose own rule decides whether it takes input.
class GatedObject : public UGUIInteractiveObject {
public:
    bool open = true;
    // Ignores m_Interactable on purpose of the test: events stop only if the base asks this
    // virtual method and not its own flag.
    bool Interactable() const override { return open; }
};

TEST_F(ControlsTest, InteractiveObjectsRaiseOnlyWhileInteractable) {
    auto o = Make("Tile");
    auto tile = o->AddComponent<UGUIInteractiveObject>();
    std::vector<std::string> log;
    Count(*tile, log);
    UIDriver::Tap(*o);
    // The order matters as well as the content: hover encloses the press, and the click follows
    // the release.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    log.clear();
    tile->SetInteractable(false);
    UIDriver::Tap(*o);
    EXPECT_TRUE(log.empty());
    tile->SetInteractable(true);
    UIDriver::Tap(*o);
    // The list was empty before this tap, so all five entries come from it and the control works
    // again after being enabled.
    EXPECT_EQ(log.size(), 5u);

    // Disposing clears the events: nothing heard before is heard after.
    tile->Dispose();
    // Clearing is checked on one pointer event and one selection event.
    EXPECT_FALSE(tile->OnClick.HasListeners());
    EXPECT_FALSE(tile->OnSelected.HasListeners());

    auto g = Make("Gated")->AddComponent<GatedObject>();
    std::vector<std::string> gatedLog;
    Count(*g, gatedLog);
    g->open = false;
    // The gated object was made after the tile and has the same place and size, so it is the one
    // that the tap reaches.
    UIDriver::Tap(*g->sceneObject());
    EXPECT_TRUE(gatedLog.empty()) << "the subclass's property gates the base's handlers";
}

TEST_F(ControlsTest, ButtonFollowsInteractableAndABlockerTakesTheTap) {
    auto o = Make("Play");
    // The engine button is there before the framework button, whose SetInteractable is then
    // expected to reach it.
    auto engineButton = o->AddComponent<UI::Button>();
    auto button = o->AddComponent<BaseLottoUGUIButton>();
    std::vector<std::string> log;
    Count(*button, log);
    button->SetInteractable(false);
    EXPECT_FALSE(engineButton->interactable());
    button->SetInteractable(true);
    EXPECT_TRUE(engineButton->interactable());

    // Large enough to cover the button and made after it, so it lies on top.
    auto blocker = Make("Blocker", {1280, 800});
    blocker->AddComponent<InvisibleButton>();
    UIDriver::Tap(*o);
    EXPECT_TRUE(log.empty()) << "the overlay above the button takes the tap";
    // Hiding the blocker uncovers the button, which shows that the first tap failed because of the
    // overlay alone.
    blocker->SetActive(false);
    UIDriver::Tap(*o);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 1);

    // A button without any engine button keeps its flag and raises nothing.
    auto bare = Make("Bare")->AddComponent<BaseLottoUGUIButton>();
    bare->SetInteractable(false);
    EXPECT_FALSE(bare->Interactable());
}

TEST_F(ControlsTest, InvisibleButtonRaisesForATapWithoutDrawing) {
    // Built without Make, which would add an Image: here the button itself has to be the graphic
    // that is hit.
    auto o = SceneObject::CreateWithTransform<UI::RectTransform>("Close", canvasObject->transform());
    auto b = o->AddComponent<InvisibleButton>();
    // A fully transparent colour must not stop the hit.
    b->SetColor(Color::clear());
    std::vector<std::string> log;
    Count(*b, log);
    UIDriver::Tap(*o);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(b->BuildMesh().vertices.empty());
}

TEST_F(ControlsTest, InputFieldSubmitsOnceOnTabAndDropsTheErrorLookWhenSelected) {
    auto o = Make("Email", {300, 60});
    auto image = o->GetComponent<UI::Image>();
    // Set before the field is added, because the field takes its default and active colours from
    // the image when it is created.
    image->SetColor(Color::white());
    o->AddComponent<UI::InputField>();
    auto field = o->AddComponent<UGUIInputField>();
    field->m_ErrorColor = Color::red();
    std::vector<std::string> submits;
    field->OnSubmitted.Add(canvasObject.get(), [&](Object*, const UGUIInteractionEventArgs& a) {
        submits.push_back(a.EventData ? "record" : "none");
    });
    field->SetHasError(true);
    EXPECT_EQ(image->color(), Color::red());

    // The tap selects the engine's input field, and the selection clears the error and starts the
    // key watch.
    UIDriver::Tap(*o);
    EXPECT_FALSE(field->HasError());
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_TRUE(field->Input()->isFocused());

    // The first Tab submits through the key watch, which passes no engine record, hence "none".
    // That submit ends the watch, so the second Tab adds nothing.
    UIDriver::PressKey(KeyCode::Tab);
    UIDriver::PressKey(KeyCode::Tab);
    EXPECT_EQ(submits, (std::vector<std::string>{"none"}));

    // Deselected, the field takes its default look; the error look does not come back.
    field->SetHasError(true);
    // A point outside the field, so the tap deselects it.
    UIDriver::TapAt({5, 5});
    EXPECT_EQ(image->color(), Color::white());
    // Deselecting repaints the image but leaves the flag set; only selecting the field or
    // SetHasError clears it.
    EXPECT_TRUE(field->HasError());

    // Return on the selected field: the event system's submit and the key watch make one submit.
    UI::EventSystem::SetSelectedGameObject(nullptr);
    UIDriver::Tap(*o);
    UIDriver::PressKey(KeyCode::Return);
    // The new entry is "record" because the event system's submit came first and took the key
    // watch off.
    EXPECT_EQ(submits, (std::vector<std::string>{"none", "record"}));
}

TEST_F(ControlsTest, SubmitDetectorRaisesOnceOneFrameAfterEnter) {
    auto o = Make("Form");
    auto detector = o->AddComponent<InputSubmitDetector>();
    int submits = 0;
    detector->OnSubmit.Add(canvasObject.get(), [&] { ++submits; });
    Frames(1);
    // Both keys go down and up together, to show that two released keys still make one submit.
    Input::SimulateKeyDown(KeyCode::Return);
    Input::SimulateKeyDown(KeyCode::KeypadEnter);
    Frames(1);
    Input::SimulateKeyUp(KeyCode::Return);
    Input::SimulateKeyUp(KeyCode::KeypadEnter);
    Frames(1);
    // The release is seen in this frame and the event is raised in the next one.
    EXPECT_EQ(submits, 0) << "not in the frame of the release";
    Frames(1);
    EXPECT_EQ(submits, 1);
    // Further frames without a key would reveal a submit that repeats.
    Frames(3);
    EXPECT_EQ(submits, 1);
}

TEST_F(ControlsTest, TrackedLineBreakClosesTheKeyboardAndSubmits) {
    auto form = Make("Form");
    auto fieldObject = Make("Field", {300, 60}, form);
    auto field = fieldObject->AddComponent<UI::InputField>();
    // Returning 0 rejects a character, so this validator drops each x and lets the rest pass.
    field->onValidateInput = [](const std::string&, int32_t, char32_t c) {
        return c == 'x' ? char32_t{0} : c;
    };
    auto detector = form->AddComponent<InputSubmitDetector>();
    // The field is a child of the form, which puts it inside the detector's scope.
    detector->SetScope(form->transform());
    // Called after the field has its own validator, so the test can tell whether tracking keeps
    // that validator working.
    detector->TrackLinebreakChar();
    int submits = 0;
    detector->OnSubmit.Add(canvasObject.get(), [&] { ++submits; });
    UIDriver::Type(*fieldObject, "axb\n");
    // Of "axb\n" the x is rejected and the line break is not stored, which leaves "ab".
    EXPECT_EQ(field->text(), "ab") << "the field's own validator still runs";
    // Passes both when there is no keyboard and when there is one that is no longer active.
    EXPECT_FALSE(field->keyboard() && field->keyboard()->active());
    Frames(2);
    EXPECT_EQ(submits, 1);
    detector->UnTrackLinebreakChar();
    // After tracking ends the field's own rule must still be in place, so x is still turned into
    // 0.
    EXPECT_EQ(field->onValidateInput(std::string(), 0, U'x'), char32_t{0});
}

TEST_F(ControlsTest, SwipeAreaReportsDragsWithoutMovingItsContent) {
    auto o = Make("Swipe", {600, 400});
    auto content = std::dynamic_pointer_cast<UI::RectTransform>(Make("Content", {600, 400}, o)->transform());
    auto swipe = o->AddComponent<SwipeArea>();
    // With content set, an ordinary scroll view would have something to move, which gives the last
    // check its meaning.
    swipe->SetContent(content);
    std::vector<std::string> log;
    for (auto* e : {&swipe->OnDown, &swipe->OnDragging, &swipe->OnUp}) {
        // The name is found by comparing addresses, since the loop sees only pointers to the three
        // events.
        const char* name = e == &swipe->OnDown ? "down" : e == &swipe->OnUp ? "up" : "drag";
        e->Add(canvasObject.get(), [&log, name] { log.push_back(name); });
    }
    UIDriver::Drag(*o, {120, 0}, 3);
    // A drag in three steps gives one start, three moves and one end.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "drag", "drag", "drag", "up"}));
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(ControlsTest, ImageSwapToggleShowsAndTintsTheVisibleImage) {
    auto o = Make("Tab");
    auto engineButton = o->AddComponent<UI::Button>();
    auto on = Make("On", {10, 10}, o)->GetComponent<UI::Image>();
    auto off = Make("Off", {10, 10}, o)->GetComponent<UI::Image>();
    auto label = SceneObject::CreateWithTransform<UI::RectTransform>("Label", o->transform())
                     ->AddComponent<UI::Label>();
    auto toggle = o->AddComponent<LottoImageSwapUGUIToggle>();
    toggle->ActiveImage = on;
    toggle->InactiveImage = off;
    toggle->Label = label;
    toggle->OnColor = Color::green();
    toggle->OffColor = Color::blue();
    // Off comes first and on second, so the second pass has to undo everything the first one set.
    for (bool active : {false, true}) {
        toggle->SetToggle(active);
        EXPECT_EQ(on->enabled(), active);
        EXPECT_EQ(off->enabled(), !active);
        // The engine button must tint the image that is visible, so its target changes with the
        // state.
        EXPECT_EQ(engineButton->targetGraphic(), active ? std::static_pointer_cast<UI::Graphic>(on) : off);
        EXPECT_EQ(label->color(), active ? Color::green() : Color::blue());
    }
}

TEST_F(ControlsTest, EventTriggerHelperAddsAndCleansUpEntries) {
    auto o = Make("Area");
    int downs = 0;
    const auto token =
        EventTriggerHelper::AddListener(o, UI::EventTriggerType::PointerDown, canvasObject.get(),
                                        [&](Object*, const UI::BaseEventData&) { ++downs; });
    EventTriggerHelper::AddListener(o, UI::EventTriggerType::PointerDown, canvasObject.get(),
                                    [&](Object*, const UI::BaseEventData&) {});
    auto trigger = o->GetComponent<UI::EventTrigger>();
    ASSERT_TRUE(trigger);
    // Two listeners for the same event type share one entry.
    EXPECT_EQ(trigger->triggers.size(), 1u);
    UIDriver::Tap(*o);
    EXPECT_EQ(downs, 1);
    // The layout gave the entry no listeners: it goes although one added at run time is left.
    EventTriggerHelper::RemoveListener(o, UI::EventTriggerType::PointerDown, token, true);
    // The second listener was never removed, yet the entry is gone with it.
    EXPECT_TRUE(trigger->triggers.empty());

    std::vector<std::string> lines;
    const int sink = Log::AddSink([&](const LogLine& line) { lines.push_back(line.text); });
    // This object has no trigger: the call must log one line and carry on, whatever token it gets.
    EventTriggerHelper::RemoveListener(Make("Plain"), UI::EventTriggerType::PointerDown, token, true);
    // The sink writes to a local list, so it is removed before that list goes out of scope.
    Log::RemoveSink(sink);
    EXPECT_EQ(lines, (std::vector<std::string>{"Game object Plain does not have an EventTrigger component"}));
}

TEST_F(ControlsTest, ParticleRenderTextureTakesItsSizeOrTheCamera) {
    struct Case {
        Vector2 size;
        int w, h;
    };
    // The first case takes the camera's pixel size, which follows the screen set below; the second
    // drops sign and fraction, from (-300.7, 200.2) to 300 by 200.
    for (const Case& c : {Case{{0, 0}, 1024, 768}, Case{{-300.7f, 200.2f}, 300, 200}}) {
        auto camObject = SceneObject::Create("ParticleCamera");
        auto camera = camObject->AddComponent<Camera>();
        Screen::SetResolution(1024, 768);
        auto o = Make("Particles");
        auto raw = o->AddComponent<UI::RawImage>();
        auto helper = o->AddComponent<UIParticleRenderTexture>();
        helper->m_ParticleCamera = camera;
        helper->m_RenderTextureBG = raw;
        helper->m_RenderTextureSize = c.size;
        // The fields are filled before this frame because OnBegin reads them once, when it runs.
        Frames(1);
        auto texture = helper->ParticleRenderTexture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), c.w);
        EXPECT_EQ(texture->height(), c.h);
        EXPECT_EQ(texture->depth(), 24);
        EXPECT_EQ(camera->targetTexture(), texture);
        EXPECT_EQ(raw->texture(), texture);
        helper->Dispose();
        // The local pointer keeps the texture object alive, so it can be asked whether its memory
        // was released.
        EXPECT_FALSE(texture->IsCreated());
        Runtime::DestroyImmediate(camObject);
    }
}

// The graphics of a control and of everything under it, hidden ones too, follow its interactable
// state; graphics beside it keep theirs.
TEST_F(ControlsTest, SyncRaycastToInteractableFollowsTheControl) {
    auto buttonObject = Make("Button");
    auto button = buttonObject->AddComponent<UI::Button>();
    auto label = Make("Label", {100, 50}, buttonObject);
    // Two levels below the button and inactive, so the search must go deeper than direct children
    // and include hidden ones.
    auto hidden = Make("Hidden", {100, 50}, label);
    hidden->SetActive(false);
    auto beside = Make("Beside");
    const auto graphics = {buttonObject, label, hidden};
    // Starting with false proves a change from the usual true; ending with false proves that a
    // control can be disabled again.
    for (bool interactable : {false, true, false}) {
        button->SetInteractable(interactable);
        SelectableExtensions::SyncRaycastToInteractable(button);
        for (const auto& o : graphics)
            EXPECT_EQ(o->GetComponent<UI::Image>()->raycastTarget(), interactable) << o->name();
        EXPECT_TRUE(beside->GetComponent<UI::Image>()->raycastTarget());
    }
    // A null control must be ignored without a crash.
    SelectableExtensions::SyncRaycastToInteractable(nullptr);
}

}  // namespace
