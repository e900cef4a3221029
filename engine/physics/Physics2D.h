#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Collider2D.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Collider2D;

// What one side of a touching pair is told: the other collider, the first contact point (world,
// on the surface of the receiver's shape nearest the other) and where the other body stands.
struct Collision2D {
    std::shared_ptr<Collider2D> collider;
    std::shared_ptr<Collider2D> otherCollider;
    std::vector<Vector2> contacts;
    Vector3 otherBodyPosition;
};

// A component that hears the contacts of the colliders on its own object.
class IContact2DHandler {
public:
    virtual ~IContact2DHandler() = default;
    virtual void OnContactStart2D(const Collision2D& collision) = 0;
    virtual void OnContactEnd2D(const Collision2D& collision) = 0;
};

// A box in the object's local units (its size and offset scaled and turned with the object).
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    Vector2 offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }
    Bounds bounds() const override;

    void OnCreate() override;
    void OnDestroyed() override;

private:
    Vector2 m_Size{1, 1};
    Vector2 m_Offset{0, 0};
};

// A circle in the object's local units, scaled by the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    Vector2 offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }
    Bounds bounds() const override;

    void OnCreate() override;
    void OnDestroyed() override;

private:
    float m_Radius = 0.5f;
    Vector2 m_Offset{0, 0};
};

// Marks the object whose colliders are tested against every other collider once a frame: a body
// is moved by whoever owns it (a tween, a path), nothing is simulated.
class Rigidbody2D : public Component {
public:
    void OnCreate() override;
    void OnDestroyed() override;
};

// The contact pass: once a frame (after the tweens), every body's active colliders are tested for
// overlap against every other active collider; a pair that starts touching tells both objects'
// handlers OnContactStart2D, a pair that stops (or loses a collider) OnContactEnd2D.
class Physics2D {
public:
    Physics2D() = delete;
    // Whether two colliders overlap now, and the contact point on a's shape nearest b.
    static bool Overlap(const Collider2D& a, const Collider2D& b, Vector2* contactOnA = nullptr);
    // Runs the pass now (the frame system calls it).
    static void Step();
    static int32_t TouchingPairs();
    // Overlap tests since the engine's last reset.
    static uint64_t TestCount();
};

}  // namespace Engine
