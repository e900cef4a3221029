/*
 * These tests load prefab documents from bundles packed in memory, instantiate them and compare
 * the resulting objects with the JSON text. One large document with fields of many kinds serves
 * twice: whole, to check the binding, and with one snippet replaced at a time, to check the error
 * it gives. Other tests cover hooks, ambiguous and circular references, and nesting depth, the
 * last also by calling the document parser directly.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/PrefabDocument.h"
#include "engine/assets/PrefabLoadError.h"
#include "engine/assets/tests/TestComponents.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace AssetTests;
using Engine::Testing::BytesOf;

namespace {

// Paths in the fields start at the prefab's root: "." is the root itself and "Panel/Label" its
// grandchild. The broken-document test searches this text for exact snippets, so a change of
// spacing or value here has to be made there too.
const char* kEverything = R"({
  "name": "Every_TProc",
  "transform": {"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": [320, 200], "anchoredPosition": [5, 6]}},
  "components": [{"type": "Tests.Everything", "fields": {
      "Flag": true, "Count": 42, "State": 3, "Speed": 1.5, "Precise": 0.125, "Title": "All",
      "Size": [3, 4], "Offset": [1, 2, 3], "Tint": "#FF800040",
      "Target": "Panel/Label", "Icon": "Panel", "Holder": ".",
      "Picture": "Art/Ball2X.png", "Sound": "Click.wav", "Notes": "notes.txt", "Spawn": "Small.prefab",
      "Numbers": [1, 2, 3], "Names": ["a", "b"], "Targets": [".", null, "Panel"], "Icons": ["Panel"],
      "Frames": ["Art/Ball2X.png", "Art/Dot.png"],
      "Main": {"Level": 7, "Weights": [0.5, 2], "Anchor": "Panel/Label"},
      "More": [{"Level": 1}, {"Level": 2, "Anchor": "."}]
  }}],
  "children": [
    {"name": "Panel", "active": false,
     "components": [{"type": "Engine.UI.Image", "enabled": false, "fields": {"color": [0, 0, 1, 0.25], "sprite": "Art/Dot.png"}}],
     "children": [{"name": "Label", "components": [{"type": "Engine.UI.Label", "fields": {"text": "Hello"}}]}]}
  ]
})";

// The transform gives fields but no type, and its scale is still applied.
const char* kSmall = R"({"name": "Small", "transform": {"fields": {"localScale": [2, 2, 2]}}})";

// The argument replaces the main document, while the assets it refers to stay the same, so an
// error can be traced to the changed text. Click.wav is just four bytes, as the tests look at no
// more than the clip's type and name.
std::map<std::string, std::vector<uint8_t>> Entries(const std::string& everything = kEverything) {
    return {{"Every_TProc.prefab", BytesOf(everything)},
            {"Small.prefab", BytesOf(kSmall)},
            {"Art/Ball2X.png", Engine::Testing::SolidPng(4, 2, 0xFF0000FF)},
            {"Art/Dot.png", Engine::Testing::SolidPng(1, 1, 0x00FF00FF)},
            {"Click.wav", {'R', 'I', 'F', 'F'}},
            {"notes.txt", BytesOf("some notes")}};
}

class PrefabTest : public Engine::Testing::EngineTest {
protected:
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and can't
    // be used in a function that returns one.
    std::shared_ptr<Engine::AssetBundle> Bundle(const std::map<std::string, std::vector<uint8_t>>& entries) {
        auto b = Engine::AssetBundle::LoadFromMemory(Engine::Testing::ZipArchive(entries));
        EXPECT_TRUE(b);
        return b;
    }
};

// Loads and instantiates a version of the main document and returns the error's text. The two
// results in parentheses contain none of the messages the tests search for, so a missing error
// fails the test and shows which stage was passed.
std::string LoadError(const std::string& document) {
    auto entries = Entries(document);
    auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::Testing::ZipArchive(entries));
    try {
        auto prefab = bundle->LoadAsset<Engine::Prefab>("Every_TProc.prefab");
        if (!prefab) return "(no prefab)";
        // Some mistakes show up when the document is loaded and others when its objects are built,
        // so both steps are inside the try.
        prefab->Instantiate();
    } catch (const Engine::PrefabLoadError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST_F(PrefabTest, AnInstanceHasEveryFieldBoundBeforeOnCreate) {
    auto bundle = Bundle(Entries());
    auto prefab = bundle->LoadAsset<Engine::Prefab>("Every_TProc.prefab");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->name(), "Every_TProc");

    auto root = prefab->Instantiate();
    ASSERT_TRUE(root);
    // The asset keeps the document's name, and the instance has "(Clone)" added.
    EXPECT_EQ(root->name(), "Every_TProc(Clone)");
    // Find reaches Panel and its child although Panel is inactive.
    auto panel = root->transform()->Find("Panel");
    auto label = root->transform()->Find("Panel/Label");
    ASSERT_TRUE(panel && label);
    EXPECT_EQ(panel->sceneObject()->name(), "Panel");
    EXPECT_FALSE(panel->sceneObject()->activeSelf());

    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(root->transform());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(320, 200));
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(5, 6));

    auto e = root->GetComponent<Everything>();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Flag);
    EXPECT_EQ(e->Count, 42);
    // The document gives the enumeration as its number, 3.
    EXPECT_EQ(e->State, Mode::Run);
    EXPECT_FLOAT_EQ(e->Speed, 1.5f);
    EXPECT_DOUBLE_EQ(e->Precise, 0.125);
    EXPECT_EQ(e->Title, "All");
    EXPECT_EQ(e->Size, Engine::Vector2(3, 4));
    EXPECT_EQ(e->Offset, Engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(e->Tint.r, 1.0f);
    // "#FF800040" is read as red, green, blue, alpha: FF is 1, 80 is 128 / 255, 00 is 0 and 40 is
    // 64 / 255.
    EXPECT_NEAR(e->Tint.g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(e->Tint.b, 0.0f);
    EXPECT_NEAR(e->Tint.a, 64 / 255.0f, 1e-6);

    // References point into this instance.
    EXPECT_EQ(e->Target, label->sceneObject());
    auto image = panel->sceneObject()->GetComponent<Engine::UI::Image>();
    // The document names an object, "Panel", and the field gets the component of its own type on
    // that object. Holder gets the root's transform from "." in the same way.
    EXPECT_EQ(e->Icon, image);
    EXPECT_FALSE(image->enabled());
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    EXPECT_EQ(e->Holder, root->transform());
    EXPECT_EQ(label->sceneObject()->GetComponent<Engine::UI::Label>()->text(), "Hello");

    // Asset references are the bundle's assets.
    ASSERT_TRUE(e->Picture);
    // Loading by name returns the object the field was bound to, so the prefab didn't make a
    // sprite of its own.
    EXPECT_EQ(e->Picture, bundle->LoadAsset<Engine::Sprite>("Art/Ball2X.png"));
    // An asset's name has neither folder nor extension: "Art/Ball2X.png" becomes "Ball2X".
    EXPECT_EQ(e->Picture->name(), "Ball2X");
    EXPECT_EQ(e->Picture->rect().width, 4);
    EXPECT_EQ(e->Picture->rect().height, 2);
    EXPECT_EQ(image->sprite(), bundle->LoadAsset<Engine::Sprite>("Art/Dot.png"));
    ASSERT_TRUE(e->Sound);
    EXPECT_EQ(e->Sound->type(), Engine::AudioType::WAV);
    EXPECT_EQ(e->Sound->name(), "Click");
    ASSERT_TRUE(e->Notes);
    EXPECT_EQ(e->Notes->text(), "some notes");
    ASSERT_TRUE(e->Spawn);
    EXPECT_EQ(e->Spawn->name(), "Small");

    // Lists, keeping nones where the document has null.
    EXPECT_EQ(e->Numbers, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(e->Names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(e->Targets.size(), 3u);
    EXPECT_EQ(e->Targets[0], root);
    // The null keeps its place, so "Panel" stays at index 2.
    EXPECT_EQ(e->Targets[1], nullptr);
    EXPECT_EQ(e->Targets[2], panel->sceneObject());
    ASSERT_EQ(e->Icons.size(), 1u);
    EXPECT_EQ(e->Icons[0], image);
    ASSERT_EQ(e->Frames.size(), 2u);
    // The list and Panel's image name the same file and share one sprite.
    EXPECT_EQ(e->Frames[1], image->sprite());

    // Nested records, their hook run once each.
    EXPECT_EQ(e->Main.Level, 7);
    EXPECT_EQ(e->Main.Weights, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(e->Main.Anchor, label->sceneObject());
    EXPECT_EQ(e->Main.afterReads, 1);
    ASSERT_EQ(e->More.size(), 2u);
    EXPECT_EQ(e->More[0].Level, 1);
    // Inside a record, too, "." means the prefab's root and not the record's holder.
    EXPECT_EQ(e->More[1].Anchor, root);
    EXPECT_EQ(e->More[1].afterReads, 1);

    // OnCreate ran once, after the fields (of later objects too) were bound.
    EXPECT_EQ(e->creates, 1);
    EXPECT_EQ(e->titleAtCreate, "All");
    // 0.25 is the alpha of Panel's image, a child of the object whose OnCreate noted it.
    EXPECT_FLOAT_EQ(e->iconAlphaAtCreate, 0.25f);

    // A nested prefab asset instantiates on its own.
    auto small = e->Spawn->Instantiate(root->transform());
    // The parent passed to Instantiate becomes the new root's parent, and the scale from the
    // document stays as its local scale.
    EXPECT_EQ(small->name(), "Small(Clone)");
    EXPECT_EQ(small->transform()->parent(), root->transform());
    EXPECT_EQ(small->transform()->localScale(), Engine::Vector3(2, 2, 2));
}

TEST_F(PrefabTest, InstancesAreIndependentAndTheLoadIsShared) {
    auto bundle = Bundle(Entries());
    auto prefab = bundle->LoadAsset<Engine::Prefab>("Every_TProc.prefab");
    EXPECT_EQ(bundle->LoadAsset<Engine::Prefab>("Every_TProc.prefab"), prefab);
    auto a = prefab->Instantiate();
    auto b = prefab->Instantiate();
    auto ea = a->GetComponent<Everything>();
    auto eb = b->GetComponent<Everything>();
    EXPECT_NE(ea, eb);
    // Target is looked up in the instance it belongs to, so the second one points to its own label
    // and not to the first one's.
    EXPECT_EQ(eb->Target, b->transform()->Find("Panel/Label")->sceneObject());
    // Assets are shared between instances, while plain values are separate: setting Count in one
    // leaves 42 in the other.
    EXPECT_EQ(ea->Picture, eb->Picture);
    ea->Count = 1;
    EXPECT_EQ(eb->Count, 42);
}

TEST_F(PrefabTest, ADerivedTypeHasItsBasesFields) {
    auto bundle =
        Bundle({{"D.prefab", BytesOf(R"({"name": "D", "components": [{"type": "Tests.MoreThanEverything",
        "fields": {"Count": 5, "Extra": "x"}}]})")}});
    // Count, which Tests.Everything has as well, and Extra are both set from the same "fields"
    // object.
    auto d = bundle->LoadAsset<Engine::Prefab>("D.prefab")->Instantiate()->GetComponent<MoreThanEverything>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Count, 5);
    EXPECT_EQ(d->Extra, "x");
}

// A component a document makes is called in the per-frame hooks its class has, as one added in code
// is: overridden publicly, in a base or privately; each in its phase, in document order.
TEST_F(PrefabTest, ComponentsOfADocumentGetTheHooksTheirClassesHave) {
    auto bundle = Bundle({{"H.prefab", BytesOf(R"({"name": "H", "components": [
        {"type": "Tests.NoHooks"}, {"type": "Tests.PrivateHooks"}, {"type": "Tests.InheritedHooks"},
        {"type": "Tests.FrameHooks"}]})")}});
    auto h = bundle->LoadAsset<Engine::Prefab>("H.prefab")->Instantiate();
    ASSERT_TRUE(h);
    // The list is global, so calls noted before the two frames are dropped here.
    g_HookCalls.clear();
    // A fixed step of 0.02 against frames of 0.01 makes one fixed step due in the second frame,
    // when the time adds up to 0.02.
    Engine::Time::SetFixedDeltaTime(0.02f);
    Frames(1, 0.01);  // they begin; no fixed step yet
    Frames(1, 0.01);
    // The first four entries are the first frame: begin, two frame calls, late. The second frame
    // has no begin, and its fixed call comes before the frame calls.
    EXPECT_EQ(g_HookCalls,
              (std::vector<std::string>{"none.begin", "public.frame", "public.frame", "private.late",
                                        "private.fixed", "public.frame", "public.frame", "private.late"}));
}

TEST_F(PrefabTest, ABrokenDocumentFailsNamingTheDocumentAndThePath) {
    // The first occurrence of from is replaced by to; path and problem are the parts expected in
    // the error's text.
    struct Case {
        const char* from;
        const char* to;
        const char* path;
        const char* problem;
    };
    // A path is the object, a colon, the component's type and the field, with list positions in
    // brackets, as in "Targets[1]" or "More[1].Anchor". A component of unknown type is named by
    // its position instead, and an unknown key of an object by the object alone.
    const Case cases[] = {
        {"\"type\": \"Tests.Everything\"", "\"type\": \"Tests.Nothing\"", "Every_TProc:components[0]",
         "unknown component type \"Tests.Nothing\""},
        {"\"Count\": 42", "\"Cont\": 42", "Every_TProc:Tests.Everything.Cont", "unknown field"},
        {"\"Target\": \"Panel/Label\"", "\"Target\": \"Panel/Lable\"", "Every_TProc:Tests.Everything.Target",
         "no object at path \"Panel/Lable\""},
        {"\"Targets\": [\".\", null, \"Panel\"]", "\"Targets\": [\".\", \"Gone\"]",
         "Every_TProc:Tests.Everything.Targets[1]", "no object at path \"Gone\""},
        {"\"Anchor\": \".\"", "\"Anchor\": \"Nope\"", "Every_TProc:Tests.Everything.More[1].Anchor",
         "no object at path \"Nope\""},
        {"\"Count\": 42", "\"Count\": \"42\"", "Every_TProc:Tests.Everything.Count",
         "expected a whole number"},
        {"\"Tint\": \"#FF800040\"", "\"Tint\": \"#FF80\"", "Every_TProc:Tests.Everything.Tint",
         "expected [r, g, b]"},
        {"\"Sound\": \"Click.wav\"", "\"Sound\": \"Clack.wav\"", "Every_TProc:Tests.Everything.Sound",
         "no audio clip \"Clack.wav\""},
        {"\"text\": \"Hello\"", "\"txt\": \"Hello\"", "Every_TProc/Panel/Label:Engine.UI.Label.txt",
         "unknown field of Engine.UI.Label"},
        {"\"active\": false", "\"activ\": false", "Every_TProc/Panel", "unknown key \"activ\""},
        // Checked when built: "Panel/Label" has no image.
        {"\"Icon\": \"Panel\"", "\"Icon\": \"Panel/Label\"", "Every_TProc:Tests.Everything.Icon",
         "the object at \"Every_TProc/Panel/Label\" has no Engine::UI::Image"},
    };
    for (const Case& c : cases) {
        std::string doc = kEverything;
        const auto at = doc.find(c.from);
        // Stops the test if the main document no longer has the snippet, since otherwise an
        // unbroken document would be tested.
        ASSERT_NE(at, std::string::npos) << c.from;
        doc.replace(at, std::string(c.from).size(), c.to);
        const std::string error = LoadError(doc);
        // The colon after the path is part of the search, so an error at "Targets[1]" can't pass
        // for one at "Target".
        EXPECT_NE(error.find("Couldn't load Every_TProc.prefab at " + std::string(c.path) + ": "),
                  std::string::npos)
            << c.to << "\n"
            << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.to << "\n" << error;
    }
    // A failed build leaves nothing behind.
    EXPECT_EQ(Engine::Runtime::ObjectCount(), 0u);
}

TEST_F(PrefabTest, AmbiguousPathsAndSelfReferencesAreRefused) {
    std::string twins =
        R"({"name": "Every_TProc", "components": [{"type": "Tests.Everything", "fields": {"Target": "A"}}],
        "children": [{"name": "A"}, {"name": "A"}]})";
    // Two children share the name "A", so the reference has no single answer and is an error
    // rather than a pick of the first.
    EXPECT_NE(LoadError(twins).find("more than one object has the path \"A\""), std::string::npos);
    std::string self =
        R"({"name": "Every_TProc", "components": [{"type": "Tests.Everything", "fields": {"Spawn": "Every_TProc.prefab"}}]})";
    // The document's Spawn field names its own file. Following such a reference would load the
    // same prefab again without end.
    EXPECT_NE(LoadError(self).find("lead back to itself"), std::string::npos) << LoadError(self);
}

// Objects nested far deeper than any layout are refused with the document's load error, for prefabs
// and scenes alike, before the document is walked; a deep but bounded layout still loads.
TEST_F(PrefabTest, ADocumentNestedTooDeepIsRefusedNamingIt) {
    // Gives levels + 1 objects inside one another: nested(1) is {"name": "a", "children":
    // [{"name": "leaf"}]}.
    auto nested = [](size_t levels) {
        std::string text;
        for (size_t i = 0; i < levels; ++i)
            text += R"({"name": "a", "children": [)";
        text += R"({"name": "leaf"})";
        for (size_t i = 0; i < levels; ++i)
            text += "]}";
        return text;
    };
    // 20000 levels are far above the limit of 512 that the message names, and the 200 of
    // Fine.prefab are well below it.
    const std::string deep = nested(20000);
    auto bundle = Bundle({{"Deep.prefab", BytesOf(deep)}, {"Fine.prefab", BytesOf(nested(200))}});
    try {
        bundle->LoadAsset<Engine::Prefab>("Deep.prefab");
        // Reached when nothing was thrown, so a silent success counts as a failure.
        ADD_FAILURE() << "a 20,000-level prefab was read";
    } catch (const Engine::PrefabLoadError& e) {
        EXPECT_EQ(e.document(), "Deep.prefab");
        EXPECT_NE(std::string(e.what()).find("nest deeper than 512"), std::string::npos) << e.what();
    }
    // Brackets inside texts are not nesting.
    const std::string bracketsInName = R"({"name": "[[[[{{{{)" + std::string(1000, '[') + R"("})";
    try {
        // Parse is called directly, without an asset source, as the text refers to no assets. The
        // error names the document by the first argument.
        Engine::PrefabDocument::Parse("Scene.scene", R"({"roots": [)" + deep + "]}",
                                      Engine::PrefabDocument::Kind::Scene, nullptr);
        ADD_FAILURE() << "a 20,000-level scene was read";
    } catch (const Engine::PrefabLoadError& e) {
        EXPECT_EQ(e.document(), "Scene.scene");
    }
    EXPECT_EQ(Engine::PrefabDocument::Parse("Brackets.prefab", bracketsInName,
                                            Engine::PrefabDocument::Kind::Prefab, nullptr)
                  ->rootName(),
              "[[[[{{{{" + std::string(1000, '['));
    // The bundle still serves other prefabs after one of them was refused.
    auto fine = bundle->LoadAsset<Engine::Prefab>("Fine.prefab");
    ASSERT_TRUE(fine);
    EXPECT_TRUE(fine->Instantiate());
}
