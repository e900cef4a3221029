#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIQuery.h"
#include "engine/ui/UITreeDump.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A canvas whose panel shows the text "PLAY" three times: as a plain header, on a disabled button
// and on an enabled one; and the texts "SECRET" on an inactive button and "GHOST" in a faded group.
class UIQueryTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = SceneObject::CreateWithTransform<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        panel = Child("Panel", canvas);
        header = Child("Header", panel);
        header->AddComponent<Label>()->SetText("PLAY");
        off = Button("Off", panel, "PLAY");
        off->GetComponent<UI::Button>()->SetInteractable(false);
        on = Button("On", panel, "PLAY");
        Button("Secret", panel, "SECRET")->SetActive(false);
        auto faded = Child("Faded", panel);
        faded->AddComponent<CanvasGroup>()->SetAlpha(0);
        Button("Ghost", faded, "GHOST");
    }

    static std::shared_ptr<SceneObject> Child(const std::string& name,
                                              const std::shared_ptr<SceneObject>& parent) {
        return SceneObject::CreateWithTransform<RectTransform>(name, parent->transform());
    }
    static std::shared_ptr<SceneObject> Button(const std::string& name,
                                               const std::shared_ptr<SceneObject>& parent,
                                               const std::string& text) {
        auto b = Child(name, parent);
        b->AddComponent<Image>();
        b->AddComponent<UI::Button>();
        Child("Label", b)->AddComponent<Label>()->SetText(text);
        return b;
    }
    static std::string PathOrNone(const std::shared_ptr<SceneObject>& o) {
        return o ? UIQuery::PathOf(*o) : "none";
    }

    std::shared_ptr<SceneObject> canvas, panel, header, off, on;
};

TEST_F(UIQueryTest, ATextFindsTheEnabledControlFirstThenADisabledOneThenAPlainLabel) {
    EXPECT_EQ(PathOrNone(UIQuery::FindByLabel("PLAY")), "Canvas/Panel/On");
    on->SetActive(false);
    EXPECT_EQ(PathOrNone(UIQuery::FindByLabel("PLAY")), "Canvas/Panel/Off");
    off->SetActive(false);
    EXPECT_EQ(PathOrNone(UIQuery::FindByLabel("PLAY")), "Canvas/Panel/Header");
    header->GetComponent<Label>()->SetEnabled(false);
    EXPECT_EQ(PathOrNone(UIQuery::FindByLabel("PLAY")), "none");
}

TEST_F(UIQueryTest, HiddenTextsAndNearMissesFindNothing) {
    for (const std::string text : {"SECRET", "GHOST", "play", "PLAY ", "PLA", ""}) {
        SCOPED_TRACE("\"" + text + "\"");
        EXPECT_EQ(UIQuery::FindByLabel(text), nullptr);
    }
}

TEST_F(UIQueryTest, PathsFindWhatPathOfNames) {
    for (const auto& o : {canvas, panel, on, on->transform()->GetChild(0)->sceneObject()})
        EXPECT_EQ(UIQuery::Find(UIQuery::PathOf(*o)), o) << UIQuery::PathOf(*o);
    EXPECT_EQ(UIQuery::Find("Canvas/Panel/Nowhere"), nullptr);
    EXPECT_EQ(UIQuery::Find("Elsewhere"), nullptr);
}

TEST_F(UIQueryTest, TheDumpOfASubtreeInsideACanvasShowsItsControls) {
    EXPECT_EQ(UITreeDump::Dump(*on), "On [button]\n  Label \"PLAY\"\n");
    auto loose = SceneObject::CreateWithTransform<RectTransform>("Loose");
    Child("Label", loose)->AddComponent<Label>()->SetText("outside any canvas");
    EXPECT_EQ(UITreeDump::Dump(*loose), "");
}

}  // namespace
