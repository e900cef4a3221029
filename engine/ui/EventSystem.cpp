#include "engine/ui/EventSystem.h"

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

State& S() {
    static State s;
    return s;
}

const OnEngineReset s_Reset{[] { S() = State{}; }};
const int s_System = Runtime::AddSystem(FramePhase::Input, [] { EventSystem::Process(); });

bool Alive(const std::shared_ptr<SceneObject>& o) {
    return o && !o->IsDestroyed();
}

template <typename I>
bool Handles(const SceneObject& o) {
    for (auto& c : o.GetComponents<Component>())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The nearest object at or above this one with an enabled handler of the interface.
template <typename I>
std::shared_ptr<SceneObject> HandlerOf(const std::shared_ptr<SceneObject>& object) {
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
    e.pointerEnter = now;
    EnterUpTo(e, now, common);
}

// Walks the UI in hierarchy order, collecting the graphics a point hits.
struct Walker {
    Vector2 screen;
    std::vector<RaycastResult> hits;
    uint64_t order = 0;

    struct Context {
        std::shared_ptr<Canvas> root;
        std::shared_ptr<Canvas> canvas;
        bool blocks = true;
        std::vector<std::shared_ptr<RectTransform>> masks;
    };

    static bool Inside(const RectTransform& rt, const Canvas& root, Vector2 screen) {
        const Vector2 p = root.ScreenToCanvas(screen);
        const Vector3 world = root.transform()->TransformPoint({p.x, p.y, 0});
        const Vector2 local = rt.InverseTransformPoint(world).xy();
        const Rect r = rt.rect();
        return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
    }

    void Visit(const std::shared_ptr<Transform>& t, Context ctx) {
        auto o = t->sceneObject();
        if (!o || !o->activeInHierarchy()) return;
        if (auto c = o->GetComponent<Canvas>()) {
            if (!c->enabled()) return;
            if (!ctx.root) ctx.root = c;
            ctx.canvas = c;
        }
        for (auto& g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            ctx.blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : ctx.blocks && g->blocksRaycasts();
        }
        auto rt = std::dynamic_pointer_cast<RectTransform>(t);
        const uint64_t mine = order++;
        if (ctx.root && ctx.blocks && rt) {
            for (auto& g : o->GetComponents<Graphic>()) {
                if (!g->enabled() || !g->raycastTarget()) continue;
                if (!Inside(*rt, *ctx.root, screen)) break;
                bool masked = false;
                for (auto& m : ctx.masks)
                    if (!Inside(*m, *ctx.root, screen)) masked = true;
                if (masked) break;
                const Vector2 p = ctx.root->ScreenToCanvas(screen);
                const Vector2 local =
                    rt->InverseTransformPoint(ctx.root->transform()->TransformPoint({p.x, p.y, 0})).xy();
                if (!g->Raycast(local)) continue;
                hits.push_back(
                    {o, g, ctx.root->transform()->position().z, ctx.canvas->effectiveSortingOrder(), mine});
                break;
            }
        }
        if (rt && ctx.root)
            if (auto m = o->GetComponent<Mask>(); m && m->enabled()) ctx.masks.push_back(rt);
        for (size_t i = 0; i < t->childCount(); ++i)
            Visit(t->GetChild(i), ctx);
    }
};

void Press(PointerEventData& e, Vector2 point) {
    auto& s = S();
    e.position = point;
    e.pressPosition = point;
    e.delta = {};
    e.used = false;
    auto hit = EventSystem::ObjectAt(point);
    e.pointerCurrentRaycast = hit;
    EnterAndExit(e, hit);

    if (HandlerOf<ISelectHandler>(hit) != EventSystem::currentSelectedGameObject())
        EventSystem::SetSelectedGameObject(nullptr, &e);

    e.eligibleForClick = true;
    auto pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.HandlePointerDown(e); });
    if (!pressed) pressed = HandlerOf<IPointerClickHandler>(hit);
    const double now = Time::unscaledTime();
    if (pressed && pressed == s.lastPressed && now - s.lastClickTime < 0.3)
        e.clickCount = ++s.lastClickCount;
    else
        e.clickCount = s.lastClickCount = 1;
    s.lastPressed = pressed;
    s.lastClickTime = now;
    e.clickTime = now;
    e.pointerPress = pressed;
    e.rawPointerPress = hit;
    e.pointerDrag = HandlerOf<IDragHandler>(hit);
    e.dragging = false;
}

void Move(PointerEventData& e, Vector2 point, bool pressed) {
    e.delta = point - e.position;
    e.position = point;
    auto hit = EventSystem::ObjectAt(point);
    e.pointerCurrentRaycast = hit;
    EnterAndExit(e, hit);
    if (!pressed || !Alive(e.pointerDrag)) return;
    if (!e.dragging) {
        const float moved = (point - e.pressPosition).Magnitude();
        if (e.useDragThreshold && moved < static_cast<float>(S().dragThreshold)) return;
        Execute<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.HandleBeginDrag(e); });
        e.dragging = true;
    }
    if (e.pointerPress != e.pointerDrag) {
        Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.HandlePointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(e.pointerDrag, [&](IDragHandler& h) { h.HandleDrag(e); });
}

void Release(PointerEventData& e, Vector2 point) {
    e.delta = point - e.position;
    e.position = point;
    auto hit = EventSystem::ObjectAt(point);
    e.pointerCurrentRaycast = hit;
    Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.HandlePointerUp(e); });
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
    if (!Alive(s.selected)) s.selected.reset();
    return s.selected;
}

void EventSystem::SetSelectedGameObject(const std::shared_ptr<SceneObject>& object,
                                        BaseEventData* eventData) {
    auto& s = S();
    if (s.selecting) {
        Log::Error("[EventSystem] the selection was changed while it was being changed");
        return;
    }
    auto old = currentSelectedGameObject();
    auto next = Alive(object) ? object : nullptr;
    if (old == next) return;
    s.selecting = true;
    BaseEventData plain;
    BaseEventData& e = eventData ? *eventData : plain;
    Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.HandleDeselect(e); });
    s.selected = next;
    e.selectedObject = next;
    Execute<ISelectHandler>(next, [&](ISelectHandler& h) { h.HandleSelect(e); });
    s.selecting = false;
}

int32_t EventSystem::pixelDragThreshold() {
    return S().dragThreshold;
}

void EventSystem::SetPixelDragThreshold(int32_t pixels) {
    S().dragThreshold = std::max(0, pixels);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    Walker w{screenPoint, {}, 0};
    for (auto& root : Runtime::RootObjects())
        w.Visit(root->transform(), {});
    std::stable_sort(w.hits.begin(), w.hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.IsAbove(b); });
    return w.hits;
}

std::shared_ptr<SceneObject> EventSystem::ObjectAt(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

bool EventSystem::ScreenPointOf(const SceneObject& object, Vector2& screenPoint) {
    auto rt = std::dynamic_pointer_cast<RectTransform>(object.transform());
    if (!rt) return false;
    std::shared_ptr<Canvas> root;
    for (auto t = object.transform(); t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o) break;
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

bool EventSystem::IsPointerDown(int32_t pointerId) {
    return S().pointers.count(pointerId) != 0;
}

void EventSystem::Process() {
    Input::BeginFrame();
    auto& s = S();
    auto fed = std::exchange(s.fed, {});
    for (const auto& f : fed) {
        if (s.ignored.count(f.id)) {
            if (f.action == PointerAction::Up) s.ignored.erase(f.id);
            continue;
        }
        auto it = s.pointers.find(f.id);
        switch (f.action) {
            case PointerAction::Down: {
                if (it != s.pointers.end()) break;  // already down
                if (!Input::multiTouchEnabled() && !s.pointers.empty()) {
                    s.ignored.insert(f.id);
                    break;
                }
                auto e = Make<PointerEventData>();
                e->pointerId = f.id;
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
                    auto e = it->second;
                    s.pointers.erase(it);
                    Release(*e, f.point);
                }
                break;
        }
    }
    auto selected = currentSelectedGameObject();
    if (selected && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) {
        BaseEventData e;
        e.selectedObject = selected;
        Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.HandleSubmitEvent(e); });
    }
    selected = currentSelectedGameObject();
    if (selected && Input::GetKeyDown(KeyCode::Escape)) {
        BaseEventData e;
        e.selectedObject = selected;
        Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.HandleCancel(e); });
    }
}

}  // namespace Engine::UI
