/*
 * Supplies component types for the asset tests and registers them under the names that documents
 * give as a component's type. Each DescribeFields ties document keys to members, so that loading
 * can fill an object before OnCreate runs; members left out of it hold results for tests to
 * inspect. The hook components instead append to one shared list, which shows which callbacks ran
 * and in what order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

namespace AssetTests {

// Run is 3 rather than 1, so a stored value can be told apart from a position in the list.
enum class Mode : int32_t { Idle = 0, Run = 3 };

// A nested record with a value, a list and a reference.
struct Stats {
    int32_t Level = 0;
    std::vector<float> Weights;
    std::shared_ptr<Engine::SceneObject> Anchor;
    // Not described as a field: it counts the OnAfterDeserialize calls made on this record.
    int afterReads = 0;

    static void DescribeFields(Engine::FieldTable<Stats>& f) {
        f.Field("Level", &Stats::Level);
        f.Field("Weights", &Stats::Weights);
        f.Field("Anchor", &Stats::Anchor);
    }
    void OnAfterDeserialize() { ++afterReads; }
};

// A component with a field of every kind a document can hold.
class Everything : public Engine::Component {
public:
    bool Flag = false;
    int32_t Count = 0;
    Mode State = Mode::Idle;
    float Speed = 0;
    double Precise = 0;
    std::string Title;
    Engine::Vector2 Size;
    Engine::Vector3 Offset;
    Engine::Color Tint;

    std::shared_ptr<Engine::SceneObject> Target;
    std::shared_ptr<Engine::UI::Image> Icon;
    std::shared_ptr<Engine::Transform> Holder;

    std::shared_ptr<Engine::Sprite> Picture;
    std::shared_ptr<Engine::AudioClip> Sound;
    std::shared_ptr<Engine::TextAsset> Notes;
    std::shared_ptr<Engine::Prefab> Spawn;

    std::vector<int32_t> Numbers;
    std::vector<std::string> Names;
    std::vector<std::shared_ptr<Engine::SceneObject>> Targets;
    std::vector<std::shared_ptr<Engine::UI::Image>> Icons;
    std::vector<std::shared_ptr<Engine::Sprite>> Frames;

    Stats Main;
    std::vector<Stats> More;

    // What OnCreate saw: fields are bound before it runs.
    std::string titleAtCreate;
    // Stays -1 if Icon was still null when OnCreate ran, which no ordinary alpha from 0 to 1 can
    // be mistaken for.
    float iconAlphaAtCreate = -1;
    int creates = 0;

    void OnCreate() override {
        ++creates;
        titleAtCreate = Title;
        if (Icon) iconAlphaAtCreate = Icon->color().a;
    }

    // A new member needs its own line here to be described. The three members that record OnCreate
    // have none, as they are results and not document data.
    static void DescribeFields(Engine::FieldTable<Everything>& f) {
        f.Field("Flag", &Everything::Flag);
        f.Field("Count", &Everything::Count);
        f.Field("State", &Everything::State);
        f.Field("Speed", &Everything::Speed);
        f.Field("Precise", &Everything::Precise);
        f.Field("Title", &Everything::Title);
        f.Field("Size", &Everything::Size);
        f.Field("Offset", &Everything::Offset);
        f.Field("Tint", &Everything::Tint);
        f.Field("Target", &Everything::Target);
        f.Field("Icon", &Everything::Icon);
        f.Field("Holder", &Everything::Holder);
        f.Field("Picture", &Everything::Picture);
        f.Field("Sound", &Everything::Sound);
        f.Field("Notes", &Everything::Notes);
        f.Field("Spawn", &Everything::Spawn);
        f.Field("Numbers", &Everything::Numbers);
        f.Field("Names", &Everything::Names);
        f.Field("Targets", &Everything::Targets);
        f.Field("Icons", &Everything::Icons);
        f.Field("Frames", &Everything::Frames);
        f.Field("Main", &Everything::Main);
        f.Field("More", &Everything::More);
    }
};

// A derived component: its base's fields and its own.
class MoreThanEverything : public Everything {
public:
    std::string Extra;
    // Lists only Extra; the base is named separately, as the second template argument of Register
    // below.
    static void DescribeFields(Engine::FieldTable<MoreThanEverything>& f) {
        f.Field("Extra", &MoreThanEverything::Extra);
    }
};

// Components that note each per-frame hook the engine calls on them, reached by a public override,
// through a base, privately, or not at all.
inline std::vector<std::string> g_HookCalls;
class FrameHooks : public Engine::Component {
public:
    void OnFrame() override { g_HookCalls.push_back("public.frame"); }
};
// Has no override of its own, so a frame call on it logs the same text as FrameHooks.
class InheritedHooks : public FrameHooks {};
// A private override still runs when the call goes through the base class, because access is
// checked on the type named in the call.
class PrivateHooks : public Engine::Component {
private:
    void OnFixedStep() override { g_HookCalls.push_back("private.fixed"); }
    void OnLateFrame() override { g_HookCalls.push_back("private.late"); }
};
class NoHooks : public Engine::Component {
public:
    void OnBegin() override { g_HookCalls.push_back("none.begin"); }
};

// The chain runs left to right and stops at the first false, so Everything and FrameHooks are
// registered before the classes that name them as base, and one failure leaves the later types
// unregistered. Being inline, the variable is initialised once per program however many sources
// include the header.
inline const bool kRegistered =
    Engine::ComponentRegistry::Register<Everything>("Tests.Everything") &&
    Engine::ComponentRegistry::Register<MoreThanEverything, Everything>("Tests.MoreThanEverything") &&
    Engine::ComponentRegistry::Register<FrameHooks>("Tests.FrameHooks") &&
    Engine::ComponentRegistry::Register<InheritedHooks, FrameHooks>("Tests.InheritedHooks") &&
    Engine::ComponentRegistry::Register<PrivateHooks>("Tests.PrivateHooks") &&
    Engine::ComponentRegistry::Register<NoHooks>("Tests.NoHooks");

}  // namespace AssetTests
