/*
 * Queues fed pointer input and, once per input phase, turns it into handler calls on scene
 * objects. Process drains the queue and passes each entry to Press, Move or Release, which
 * hit-test through RaycastAll, update that pointer's PointerEventData and dispatch with Execute.
 * The queue, held pointers, selection and click history share one State. Afterwards the Return,
 * keypad Enter and Escape keys are sent to the selected object. A pointer must go down before its
 * moves or release have any effect.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/FastCast.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/EngineReset.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

enum class PointerAction { Down, Move, Up };

struct Fed {
    PointerAction action;
    Vector2 point;
    int32_t id;
};

// The pointers map holds just the ids that are down: an entry is added at the press and erased at
// the release. The last-press fields live outside it because a double click spans two presses,
// each with its own event data.
struct State {
    std::vector<Fed> fed;
    std::map<int32_t, std::shared_ptr<PointerEventData>> pointers;
    std::set<int32_t> ignored;  // touches beyond the first while multi-touch is off
    std::shared_ptr<SceneObject> selected;
    bool selecting = false;
    int32_t dragThreshold = 10;
    std::shared_ptr<SceneObject> lastPressed;
    double lastClickTime = -1;
    int32_t lastClickCount = 0;
};

// A function-local static is built on first use, so static initialisers in other files can call in
// before this file's own have run.
State& S() {
    static State s;
    return s;
}

// Assigning a fresh State in place drops queue, pointers and selection together, and references
// returned by S() stay valid.
const OnEngineReset s_Reset{[] { S() = State{}; }};
// The comma expression exists for its side effect: it registers the input pass during static
// initialisation.
const bool s_Registered = (EventSystem::EnsureInputPass(), true);

// A shared pointer can outlive the object's destruction, so a null test alone is not enough for
// stored objects.
bool Alive(const std::shared_ptr<SceneObject>& o) {
    return o && !o->IsDestroyed();
}

template <typename I>
bool Handles(const SceneObject& o) {
    bool found = false;
    o.ForEachComponent([&](const std::shared_ptr<Component>& c) {
        if (!found && FastCast<I>(c.get()) && c->isActiveAndEnabled()) found = true;
    });
    return found;
}

// The nearest object at or above this one with an enabled handler of the interface.
template <typename I>
std::shared_ptr<SceneObject> HandlerOf(const std::shared_ptr<SceneObject>& object) {
    // The climb passes over inactive objects and those whose handlers are all disabled, so a
    // parent can still receive the event. A destroyed starting object yields none.
    if (!Alive(object)) return nullptr;
    for (auto t = object->transform(); t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o) break;
        if (o->activeInHierarchy() && Handles<I>(*o)) return o;
    }
    return nullptr;
}

// Calls every enabled handler of the interface on the object; true when there was one.
template <typename I, typename F>
bool Execute(const std::shared_ptr<SceneObject>& object, F call) {
    if (!Alive(object) || !object->activeInHierarchy()) return false;
    bool any = false;
    for (auto& c : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<I*>(c.get());
        // Enabled state is read just before each call, so a handler that disables a later
        // component on the same object keeps it from being called.
        if (!handler || !c->isActiveAndEnabled()) continue;
        any = true;
        Runtime::Guarded("[EventSystem]", [&] { call(*handler); });
    }
    return any;
}

// Executes on the nearest handler at or above the object; returns it.
template <typename I, typename F>
std::shared_ptr<SceneObject> ExecuteHierarchy(const std::shared_ptr<SceneObject>& object, F call) {
    auto target = HandlerOf<I>(object);
    if (target) Execute<I>(target, call);
    return target;
}

bool IsAncestorOrSelf(const SceneObject& ancestor, const SceneObject& o) {
    auto a = ancestor.transform();
    auto t = o.transform();
    return t == a || (t && a && t->IsChildOf(*a));
}

// Calls exit handlers from the given object upwards, stopping before the stop object. With a null
// stop it runs through to the top of the hierarchy.
void ExitUpTo(PointerEventData& e, const std::shared_ptr<SceneObject>& from,
              const std::shared_ptr<SceneObject>& stop) {
    for (auto t = Alive(from) ? from->transform() : nullptr; t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o || o == stop) break;
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.HandlePointerExit(e); });
    }
}

void EnterUpTo(PointerEventData& e, const std::shared_ptr<SceneObject>& from,
               const std::shared_ptr<SceneObject>& stop) {
    for (auto t = Alive(from) ? from->transform() : nullptr; t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o || o == stop) break;
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.HandlePointerEnter(e); });
    }
}

// Finds the lowest object containing both. For siblings A and B under Panel it returns Panel, so
// moving from A to B exits A and enters B without touching Panel. If either side is missing the
// result is null, and the whole chain is exited or entered.
std::shared_ptr<SceneObject> CommonRoot(const std::shared_ptr<SceneObject>& a,
                                        const std::shared_ptr<SceneObject>& b) {
    if (!Alive(a) || !Alive(b)) return nullptr;
    for (auto t = a->transform(); t; t = t->parent()) {
        auto o = t->sceneObject();
        if (o && IsAncestorOrSelf(*o, *b)) return o;
    }
    return nullptr;
}

void EnterAndExit(PointerEventData& e, const std::shared_ptr<SceneObject>& now) {
    auto old = Alive(e.pointerEnter) ? e.pointerEnter : nullptr;
    if (old == now) return;
    auto common = CommonRoot(old, now);
    ExitUpTo(e, old, common);
    // Set between the two walks, so exit handlers still see the old object here and enter handlers
    // see the new one.
    e.pointerEnter = now;
    EnterUpTo(e, now, common);
}

// Walks the UI in hierarchy order, collecting the graphics a point hits. The point is carried down
// the tree in each object's local space, from the root canvas's, so each object costs one step.
struct Walker {
    Vector2 screen;
    std::vector<RaycastResult> hits;
    // Runs on across all root objects, giving each visited object a unique place in walk order.
    uint64_t order = 0;

    // Passed by value down the walk, so what a subtree changes, such as its canvas or blocking
    // state, never leaks to its siblings.
    struct Context {
        Canvas* root = nullptr;
        float rootZ = 0;
        Canvas* canvas = nullptr;
        bool blocks = true;
    };

    // Undoes position, then rotation, then scale. With local position (10, 0), no rotation and
    // scale 2, the parent point (30, 10) becomes (10, 5).
    static Vector3 ToLocal(const Transform& t, Vector3 parentPoint) {
        const Vector3 r = t.localRotation().Inverse() * (parentPoint - t.localPosition());
        const Vector3 s = t.localScale();
        // A zero scale gives 0 instead of a division by zero. Under a canvas Visit has already
        // rejected zero x and y, so this matters for a flat z.
        auto inv = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
        return {r.x * inv(s.x), r.y * inv(s.y), r.z * inv(s.z)};
    }

    // Edges count as inside, so a point on the border shared by two rectangles is inside both.
    static bool Inside(const RectTransform& rt, Vector2 local) {
        const Rect r = rt.rect();
        return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
    }

    void Visit(Transform& t, Context ctx, Vector3 parentPoint) {
        auto o = t.sceneObject();
        if (!o || !o->activeInHierarchy()) return;
        Canvas* canvas = nullptr;
        Mask* mask = nullptr;
        bool hasGraphic = false;
        o->ForEachComponent([&](const std::shared_ptr<Component>& c) {
            if (auto* cv = FastCast<Canvas>(c.get())) {
                canvas = cv;
            } else if (auto* g = FastCast<CanvasGroup>(c.get())) {
                // A group normally can only take blocking away: once a parent group is off,
                // children stay off. One that ignores its parents replaces the inherited state and
                // can turn blocking back on. Disabled groups change nothing.
                if (g->enabled())
                    ctx.blocks =
                        g->ignoreParentGroups() ? g->blocksRaycasts() : ctx.blocks && g->blocksRaycasts();
            } else if (auto* m = FastCast<Mask>(c.get())) {
                if (m->enabled()) mask = m;
            } else if (FastCast<Graphic>(c.get())) {
                hasGraphic = true;
            }
        });
        // A subtree scaled flat covers no point: its inverse would map every point onto its pivot.
        if (ctx.root && (t.localScale().x == 0 || t.localScale().y == 0)) return;
        // Above the first canvas there is no meaningful point yet, so zero is carried until the
        // root canvas supplies one.
        Vector3 point = ctx.root ? ToLocal(t, parentPoint) : Vector3{};
        if (canvas) {
            // A disabled canvas hides its whole subtree from hit tests, including any enabled
            // canvases nested below it.
            if (!canvas->enabled()) return;
            // The first canvas on the path becomes the root and converts the screen point into its
            // own space. Nested canvases keep the point derived through their parents and only
            // replace the canvas used for sorting.
            if (!ctx.root) {
                ctx.root = canvas;
                ctx.rootZ = t.position().z;
                const Vector2 p = canvas->ScreenToCanvas(screen);
                point = {p.x, p.y, 0};
            }
            ctx.canvas = canvas;
        }
        // Taken before the children are visited, so a child's number is higher than its parent's
        // and a later sibling's is higher than everything in an earlier one.
        const uint64_t mine = order++;
        auto* rt = ctx.root ? FastCast<RectTransform>(&t) : nullptr;
        const Vector2 local = point.xy();
        if (rt && hasGraphic && ctx.blocks && Inside(*rt, local)) {
            std::shared_ptr<Graphic> hit;
            o->ForEachComponent([&](const std::shared_ptr<Component>& c) {
                // One hit per object is enough: the first graphic that accepts the point wins and
                // the rest are skipped.
                if (hit) return;
                auto* g = FastCast<Graphic>(c.get());
                if (g && g->enabled() && g->raycastTarget() && g->Raycast(local))
                    hit = std::static_pointer_cast<Graphic>(c);
            });
            if (hit) hits.push_back({o, hit, ctx.rootZ, ctx.canvas->effectiveSortingOrder(), mine});
        }
        // Under a mask nothing outside its rectangle is hit, so the walk below it can stop.
        if (rt && mask && !Inside(*rt, local)) return;
        for (size_t i = 0; i < t.childCount(); ++i)
            if (auto child = t.GetChild(i)) Visit(*child, ctx, point);
    }
};

// Order matters: enter comes first, then the selection is cleared if needed, then down. The press,
// click count and drag fields are filled in after the down handlers have run, so those handlers
// can't read this press's values from them.
void Press(PointerEventData& e, Vector2 point) {
    auto& s = S();
    e.position = point;
    e.pressPosition = point;
    e.delta = {};
    e.used = false;
    auto hit = EventSystem::ObjectAt(point);
    e.pointerCurrentRaycast = hit;
    EnterAndExit(e, hit);

    // Pressing a child of the selected object keeps the selection, since the nearest select
    // handler is still the same. Pressing elsewhere, or on nothing, clears it; selecting the new
    // object is left to its handlers.
    if (HandlerOf<ISelectHandler>(hit) != EventSystem::currentSelectedGameObject())
        EventSystem::SetSelectedGameObject(nullptr, &e);

    e.eligibleForClick = true;
    auto pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.HandlePointerDown(e); });
    // An object that handles clicks but not down must still be remembered, or Release would have
    // nothing to match its click against.
    if (!pressed) pressed = HandlerOf<IPointerClickHandler>(hit);
    const double now = Time::unscaledTime();
    // Each press is timed against the one before it, not the first of the series. Presses on one
    // object at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3; another at 1.8 starts again at 1. A
    // press that finds no handler also counts 1.
    if (pressed && pressed == s.lastPressed && now - s.lastClickTime < 0.3)
        e.clickCount = ++s.lastClickCount;
    else
        e.clickCount = s.lastClickCount = 1;
    s.lastPressed = pressed;
    s.lastClickTime = now;
    e.clickTime = now;
    e.pointerPress = pressed;
    e.rawPointerPress = hit;
    // Looked up separately from the pressed object, so a button inside a draggable area can be
    // pressed while the area is set to receive the drag.
    e.pointerDrag = HandlerOf<IDragHandler>(hit);
    e.dragging = false;
}

void Move(PointerEventData& e, Vector2 point, bool pressed) {
    // Must be computed before the position is overwritten.
    e.delta = point - e.position;
    e.position = point;
    auto hit = EventSystem::ObjectAt(point);
    e.pointerCurrentRaycast = hit;
    EnterAndExit(e, hit);
    if (!pressed || !Alive(e.pointerDrag)) return;
    if (!e.dragging) {
        // Measured from the press position, so slow movement adds up. With a threshold of 10 and a
        // press at (0, 0), a move to (6, 0) waits, while (6, 8) is exactly 10 away and starts the
        // drag.
        const float moved = (point - e.pressPosition).Magnitude();
        if (e.useDragThreshold && moved < static_cast<float>(S().dragThreshold)) return;
        Execute<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.HandleBeginDrag(e); });
        e.dragging = true;
    }
    // When the drag belongs to a different object, the pressed one gets its up now and loses its
    // click. Clearing pointerPress keeps later moves and the release from sending a second up. If
    // both are the same object, the press stays and a click can still follow the drag.
    if (e.pointerPress != e.pointerDrag) {
        Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.HandlePointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    // The move that begins a drag also delivers its first drag event.
    Execute<IDragHandler>(e.pointerDrag, [&](IDragHandler& h) { h.HandleDrag(e); });
}

void Release(PointerEventData& e, Vector2 point) {
    e.delta = point - e.position;
    e.position = point;
    auto hit = EventSystem::ObjectAt(point);
    e.pointerCurrentRaycast = hit;
    Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.HandlePointerUp(e); });
    // The click needs the nearest click handler under the release point to be the pressed object,
    // so releasing over another child of the same button still clicks. It is looked up after the
    // up handlers, whose changes therefore count.
    auto clickHandler = HandlerOf<IPointerClickHandler>(hit);
    if (e.pointerPress && e.pointerPress == clickHandler && e.eligibleForClick)
        Execute<IPointerClickHandler>(e.pointerPress,
                                      [&](IPointerClickHandler& h) { h.HandlePointerClick(e); });
    if (e.dragging && Alive(e.pointerDrag))
        Execute<IEndDragHandler>(e.pointerDrag, [&](IEndDragHandler& h) { h.HandleEndDrag(e); });
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
    // A lifted touch leaves whatever it was over.
    EnterAndExit(e, nullptr);
}

}  // namespace

std::shared_ptr<SceneObject> EventSystem::currentSelectedGameObject() {
    auto& s = S();
    // A destroyed selection is dropped on the next read, so callers get a live object or null.
    if (!Alive(s.selected)) s.selected.reset();
    return s.selected;
}

void EventSystem::SetSelectedGameObject(const std::shared_ptr<SceneObject>& object,
                                        BaseEventData* eventData) {
    auto& s = S();
    // Handlers run in the middle of the change; a nested call is logged and ignored so the outer
    // one can finish consistently.
    if (s.selecting) {
        Log::Error("[EventSystem] the selection was changed while it was being changed");
        return;
    }
    auto old = currentSelectedGameObject();
    auto next = Alive(object) ? object : nullptr;
    if (old == next) return;
    s.selecting = true;
    BaseEventData plain;
    // Data supplied by the caller is reused, and its selectedObject is overwritten with the new
    // selection.
    BaseEventData& e = eventData ? *eventData : plain;
    Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.HandleDeselect(e); });
    // Deselect handlers run while the old object is still current; select handlers already see the
    // new one.
    s.selected = next;
    e.selectedObject = next;
    Execute<ISelectHandler>(next, [&](ISelectHandler& h) { h.HandleSelect(e); });
    s.selecting = false;
}

bool EventSystem::alreadySelecting() {
    return S().selecting;
}

int32_t EventSystem::pixelDragThreshold() {
    return S().dragThreshold;
}

void EventSystem::SetPixelDragThreshold(int32_t pixels) {
    // Negative values become 0, which lets the first move after a press begin the drag.
    S().dragThreshold = std::max(0, pixels);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    Walker w{screenPoint, {}, 0};
    for (auto& root : Runtime::RootObjects())
        if (auto t = root->transform()) w.Visit(*t, {}, {});
    // A stable sort keeps walk order between hits where neither is above the other.
    std::stable_sort(w.hits.begin(), w.hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.IsAbove(b); });
    return w.hits;
}

std::shared_ptr<SceneObject> EventSystem::ObjectAt(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

// Works in the opposite direction to the hit test: rectangle centre to world, to the root canvas's
// space, to the screen. On false the output is left untouched.
bool EventSystem::ScreenPointOf(const SceneObject& object, Vector2& screenPoint) {
    auto rt = std::dynamic_pointer_cast<RectTransform>(object.transform());
    if (!rt) return false;
    std::shared_ptr<Canvas> root;
    for (auto t = object.transform(); t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o) break;
        // No break here: the last enabled canvas found on the way up is the outermost one, whose
        // space maps to the screen.
        if (auto c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    if (!root) return false;
    const Rect r = rt->rect();
    const Vector3 world = rt->TransformPoint({r.center().x, r.center().y, 0});
    screenPoint = root->CanvasToScreen(root->transform()->InverseTransformPoint(world).xy());
    return true;
}

void EventSystem::FeedPointerDown(Vector2 screenPoint, int32_t pointerId) {
    S().fed.push_back({PointerAction::Down, screenPoint, pointerId});
}

void EventSystem::FeedPointerMove(Vector2 screenPoint, int32_t pointerId) {
    S().fed.push_back({PointerAction::Move, screenPoint, pointerId});
}

void EventSystem::FeedPointerUp(Vector2 screenPoint, int32_t pointerId) {
    S().fed.push_back({PointerAction::Up, screenPoint, pointerId});
}

// Turns true when Process handles the press, not when it is fed. Touches ignored while multi-touch
// is off report false.
bool EventSystem::IsPointerDown(int32_t pointerId) {
    return S().pointers.count(pointerId) != 0;
}

void EventSystem::EnsureInputPass() {
    // The static initialiser runs once however many callers ask, so the pass is not added twice.
    static const int system = Runtime::AddSystem(FramePhase::Input, [] { EventSystem::Process(); });
    (void)system;
}

void EventSystem::Process() {
    Input::BeginFrame();
    auto& s = S();
    // Takes the whole queue first, so input fed by a handler waits for the next pass and cannot
    // disturb this loop.
    auto fed = std::exchange(s.fed, {});
    for (const auto& f : fed) {
        // An ignored touch stays ignored until its own release, even if the other pointer lifts
        // first.
        if (s.ignored.count(f.id)) {
            if (f.action == PointerAction::Up) s.ignored.erase(f.id);
            continue;
        }
        auto it = s.pointers.find(f.id);
        // Pointer 0 drives the shared position; another pointer does so only while none is held.
        if (f.id == 0 || s.pointers.empty())
            Input::SetPointerState(f.point, static_cast<int32_t>(s.pointers.size()));
        switch (f.action) {
            case PointerAction::Down: {
                if (it != s.pointers.end()) break;  // already down
                if (!Input::multiTouchEnabled() && !s.pointers.empty()) {
                    s.ignored.insert(f.id);
                    break;
                }
                auto e = Make<PointerEventData>();
                e->pointerId = f.id;
                // Stored before Press, so down handlers already see the pointer as held.
                s.pointers[f.id] = e;
                Press(*e, f.point);
                break;
            }
            case PointerAction::Move:
                if (it != s.pointers.end()) Move(*it->second, f.point, true);
                break;
            case PointerAction::Up:
                if (it == s.pointers.end()) break;
                {
                    // The local copy keeps the data alive after the erase, which comes first so
                    // release handlers see the pointer as no longer held.
                    auto e = it->second;
                    s.pointers.erase(it);
                    Release(*e, f.point);
                }
                break;
        }
    }
    Input::SetPointerState(Input::mousePosition(), static_cast<int32_t>(s.pointers.size()));
    auto selected = currentSelectedGameObject();
    if (selected && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) {
        BaseEventData e;
        e.selectedObject = selected;
        Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.HandleSubmitEvent(e); });
    }
    // Read again because a submit handler may have changed or destroyed the selection.
    selected = currentSelectedGameObject();
    if (selected && Input::GetKeyDown(KeyCode::Escape)) {
        BaseEventData e;
        e.selectedObject = selected;
        Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.HandleCancel(e); });
    }
}

}  // namespace Engine::UI
