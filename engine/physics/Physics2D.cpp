/*
 * Finds which colliders overlap and tells handlers on both objects when a touch starts or ends.
 * Colliders and bodies register themselves in one shared state on creation and leave it on
 * destruction. Step, registered as a frame system, turns colliders into plain world-space shapes,
 * tests those on objects with a body against the rest, and compares the result with the pairs kept
 * from the previous pass. Handlers run last, once the new pairs are stored.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

// A collider in world space, with scale, rotation and offset already applied. Circles use radius;
// the other shapes use half, the half-size along the box's own axes before turning by angle.
struct Shape {
    bool circle = false;
    Vector2 center;
    float radius = 0;
    Vector2 half;
    float angle = 0;  // radians, about z
};

// A directed pair, seen from the collider on the body's object. The raw keys are for comparison
// and are not dereferenced: they still identify the pair after a collider is gone and its weak
// pointer locks to null.
struct Pair {
    std::weak_ptr<Collider2D> body;
    std::weak_ptr<Collider2D> other;
    const Collider2D* bodyKey = nullptr;
    const Collider2D* otherKey = nullptr;
};

struct State {
    std::vector<std::weak_ptr<Collider2D>> colliders;
    std::vector<std::weak_ptr<Rigidbody2D>> bodies;
    std::vector<Pair> touching;
    uint64_t tests = 0;
};

// Built on first call, so static initialisers in other source files can reach it in whatever order
// they run.
State& S() {
    static State s;
    return s;
}

const OnEngineReset s_Reset{[] { S() = State(); }};

// Also drops expired entries, so the list is cleaned whether or not the object being destroyed can
// still be locked.
template <typename T>
void Forget(std::vector<std::weak_ptr<T>>& list, const void* self) {
    std::erase_if(list, [self](const std::weak_ptr<T>& w) {
        auto c = w.lock();
        return !c || c.get() == self;
    });
}

Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Offset keeps the sign of the scale, so a mirrored object mirrors its offset, while sizes take
// absolute values to keep half and radius non-negative for the clamps and distance tests.
Shape ShapeOf(const Collider2D& collider) {
    Shape shape;
    auto t = collider.transform();
    const Vector3 scale = t ? t->lossyScale() : Vector3::one();
    const float angle = t ? t->eulerAngles().z * 3.14159265358979f / 180.0f : 0.0f;
    const Vector3 at = t ? t->position() : Vector3::zero();
    shape.angle = angle;
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        const Vector2 offset{box->offset().x * scale.x, box->offset().y * scale.y};
        shape.center = Vector2{at.x, at.y} + Rotate(offset, angle);
        shape.half = {std::abs(box->size().x * scale.x) * 0.5f, std::abs(box->size().y * scale.y) * 0.5f};
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        shape.circle = true;
        const Vector2 offset{circle->offset().x * scale.x, circle->offset().y * scale.y};
        shape.center = Vector2{at.x, at.y} + Rotate(offset, angle);
        shape.radius = std::abs(circle->radius()) * std::max(std::abs(scale.x), std::abs(scale.y));
    } else {
        // The box and circle versions of bounds() call ShapeOf themselves. They don't recurse
        // because their branches come first; a new collider type whose bounds() uses ShapeOf needs
        // its own branch above.
        const Bounds b = collider.bounds();
        shape.center = {b.center.x, b.center.y};
        shape.half = {b.extents.x, b.extents.y};
        shape.angle = 0;
    }
    return shape;
}

// The point of the box nearest p.
Vector2 ClosestOnBox(const Shape& box, Vector2 p) {
    // Working in the box's own axes reduces the search to two clamps. For an unrotated box at the
    // origin with half (2, 1), p = (5, 0.5) gives (2, 0.5); a p inside the box comes back as
    // itself.
    Vector2 local = Rotate(p - box.center, -box.angle);
    local.x = std::clamp(local.x, -box.half.x, box.half.x);
    local.y = std::clamp(local.y, -box.half.y, box.half.y);
    return box.center + Rotate(local, box.angle);
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Shapes that just touch count as overlapping. Read onA only after a true result: some branches
// leave it unset on a miss, another writes it regardless.
bool Test(const Shape& a, const Shape& b, Vector2& onA) {
    if (a.circle && b.circle) {
        const Vector2 d = b.center - a.center;
        const float dist = Length(d);
        if (dist > a.radius + b.radius) return false;
        // Radii 1 and 2 with centres (0, 0) and (2.5, 0) give onA = (1, 0). Coincident centres
        // have no direction, so the centre stands in and the division by zero is avoided.
        onA = dist > 0 ? a.center + d * (a.radius / dist) : a.center;
        return true;
    }
    if (!a.circle && b.circle) {
        onA = ClosestOnBox(a, b.center);
        return Length(onA - b.center) <= b.radius;
    }
    if (a.circle && !b.circle) {
        const Vector2 onB = ClosestOnBox(b, a.center);
        const Vector2 d = onB - a.center;
        const float dist = Length(d);
        if (dist > a.radius) return false;
        onA = dist > 0 ? a.center + d * (a.radius / dist) : a.center;
        return true;
    }
    // Two boxes: their world-aligned outlines.
    auto outline = [](const Shape& s) {
        // Half-size of the upright rectangle enclosing the turned box: half (1, 1) at 45 degrees
        // becomes about (1.41, 1.41).
        const float c = std::abs(std::cos(s.angle)), n = std::abs(std::sin(s.angle));
        return Vector2{s.half.x * c + s.half.y * n, s.half.x * n + s.half.y * c};
    };
    const Vector2 ha = outline(a), hb = outline(b);
    if (std::abs(a.center.x - b.center.x) > ha.x + hb.x || std::abs(a.center.y - b.center.y) > ha.y + hb.y)
        return false;
    onA = ClosestOnBox(a, b.center);
    return true;
}

bool Usable(const std::shared_ptr<Collider2D>& c) {
    return c && c->isActiveAndEnabled();
}

// Does nothing when the receiver or its object is gone. A null other is allowed, so the survivor
// of a destroyed partner still hears the end, with otherCollider empty.
void Tell(const std::shared_ptr<Collider2D>& receiver, const std::shared_ptr<Collider2D>& other,
          const Vector2* point, bool start) {
    auto object = receiver ? receiver->sceneObject() : nullptr;
    if (!object) return;
    Collision2D collision;
    collision.collider = receiver;
    collision.otherCollider = other;
    if (point) collision.contacts.push_back(*point);
    if (other && other->transform()) collision.otherBodyPosition = other->transform()->position();
    for (const auto& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<IContact2DHandler*>(component.get());
        // Checked just before each call, so a handler disabled by an earlier one in this loop is
        // skipped.
        if (!handler || !component->isActiveAndEnabled()) continue;
        Runtime::Guarded("[Physics2D] contact handler", [&] {
            if (start)
                handler->OnContactStart2D(collision);
            else
                handler->OnContactEnd2D(collision);
        });
    }
}

// Initialising this constant is what registers the pass with the runtime.
const int s_System = Runtime::AddSystem(FramePhase::Physics2D, [] { Physics2D::Step(); });

}  // namespace

Bounds BoxCollider2D::bounds() const {
    const Shape s = ShapeOf(*this);
    const float c = std::abs(std::cos(s.angle)), n = std::abs(std::sin(s.angle));
    // Bounds takes full sizes, hence the factor 2. A 2 by 1 box turned 90 degrees yields 1 by 2.
    return Bounds({s.center.x, s.center.y, 0},
                  {2 * (s.half.x * c + s.half.y * n), 2 * (s.half.x * n + s.half.y * c), 0});
}

Bounds CircleCollider2D::bounds() const {
    const Shape s = ShapeOf(*this);
    return Bounds({s.center.x, s.center.y, 0}, {2 * s.radius, 2 * s.radius, 0});
}

void BoxCollider2D::OnCreate() {
    // The entry is weak, so registration doesn't keep the collider alive. Disabled colliders stay
    // listed and are filtered out in each pass.
    S().colliders.push_back(SharedAs<Collider2D>());
}
void BoxCollider2D::OnDestroyed() {
    Forget(S().colliders, this);
}
void CircleCollider2D::OnCreate() {
    S().colliders.push_back(SharedAs<Collider2D>());
}
void CircleCollider2D::OnDestroyed() {
    Forget(S().colliders, this);
}
void Rigidbody2D::OnCreate() {
    S().bodies.push_back(SharedAs<Rigidbody2D>());
}
void Rigidbody2D::OnDestroyed() {
    Forget(S().bodies, this);
}

// Tests the shapes as they stand, without checking whether the colliders are enabled and without
// changing the stored pairs.
bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b, Vector2* contactOnA) {
    ++S().tests;
    Vector2 point;
    const bool hit = Test(ShapeOf(a), ShapeOf(b), point);
    if (hit && contactOnA) *contactOnA = point;
    return hit;
}

void Physics2D::Step() {
    (void)s_System;
    auto& s = S();
    // Nothing moves into anything without a body (the usual frame): no pass at all.
    if (s.bodies.empty() && s.touching.empty()) return;
    // Strong references keep these colliders alive until Step returns, handler calls included.
    std::vector<std::shared_ptr<Collider2D>> all;
    all.reserve(s.colliders.size());
    for (const auto& w : s.colliders)
        if (auto c = w.lock(); Usable(c)) all.push_back(std::move(c));
    std::vector<Pair> now;
    std::vector<std::pair<Pair, Vector2>> started;
    for (const auto& wb : s.bodies) {
        auto body = wb.lock();
        if (!body || !body->isActiveAndEnabled() || !body->sceneObject()) continue;
        const auto object = body->sceneObject();
        for (const auto& mine : all) {
            if (mine->sceneObject() != object) continue;
            const Shape a = ShapeOf(*mine);
            for (const auto& other : all) {
                if (other->sceneObject() == object) continue;
                ++s.tests;
                Vector2 onOther;
                // The other shape goes first, so the contact point lies on it.
                if (!Test(ShapeOf(*other), a, onOther)) continue;
                Pair pair{mine, other, mine.get(), other.get()};
                now.push_back(pair);
                const bool known = std::any_of(s.touching.begin(), s.touching.end(), [&](const Pair& p) {
                    return p.bodyKey == pair.bodyKey && p.otherKey == pair.otherKey;
                });
                if (!known) started.emplace_back(pair, onOther);
            }
        }
    }
    std::vector<Pair> ended;
    for (const auto& p : s.touching) {
        const bool still = std::any_of(now.begin(), now.end(), [&](const Pair& q) {
            return p.bodyKey == q.bodyKey && p.otherKey == q.otherKey;
        });
        if (!still) ended.push_back(p);
    }
    // Stored before handlers run, so one that calls TouchingPairs or Step sees this pass's pairs
    // and the same starts aren't announced again.
    s.touching = now;
    // Ends go out before starts, and within a pair the other side hears before the body's.
    for (const auto& p : ended) {
        auto body = p.body.lock();
        auto other = p.other.lock();
        Tell(other, body, nullptr, false);
        Tell(body, other, nullptr, false);
    }
    for (const auto& [p, point] : started) {
        auto body = p.body.lock();
        auto other = p.other.lock();
        Tell(other, body, &point, true);
        Tell(body, other, &point, true);
    }
}

int32_t Physics2D::TouchingPairs() {
    return static_cast<int32_t>(S().touching.size());
}

uint64_t Physics2D::TestCount() {
    return S().tests;
}

}  // namespace Engine
