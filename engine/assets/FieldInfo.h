#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Component;
class SceneObject;

// What a serialized field holds, as a document writes it.
enum class FieldKind {
    Bool,          // true or false
    Int,           // a whole number (enumerations too)
    Float,         // a number
    Double,        // a number
    String,        // a text
    Vector2,       // [x, y]
    Vector3,       // [x, y, z]
    Color,         // [r, g, b], [r, g, b, a] or "#RRGGBB", "#RRGGBBAA"
    ObjectRef,     // the path of a scene object of the same document, or null
    ComponentRef,  // the path of a scene object whose component of the field's type is meant, or null
    AssetRef,      // the name of an asset of the document's source, or null
    Record,        // an object holding the fields of a nested record
};

// One value on its way into a field: none (a null reference), a plain value, or a resolved object.
using FieldValue = std::variant<std::monostate, bool, int64_t, double, std::string, Vector2, Vector3, Color,
                                std::shared_ptr<Object>>;

// One serialized field of a component or of a nested record: its name, its kind, and how a value
// gets into it. The owner handed to the functions is the component as an Object*, or the record
// itself for record fields (FieldTable fixes the convention).
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool isList = false;
    AssetKind assetKind = AssetKind::Any;
    // For messages: the C++ name of the referenced component, asset or record type.
    std::string elementTypeName;

    // Stores the values (one unless the field is a list) into the owner's member.
    std::function<void(void* owner, const FieldValue* values, size_t count)> assign;
    // Component references: the live component of the field's type on an object, or none.
    std::function<std::shared_ptr<Component>(const SceneObject&)> pick;
    // Records: the record's own fields; the record at an index of the owner's member (a list grows
    // or shrinks to count first); the hook the record runs once its fields are read.
    std::function<const std::vector<FieldInfo>&()> recordFields;
    std::function<void*(void* owner, size_t index, size_t count)> record;
    std::function<void(void* record)> afterRead;
};

}  // namespace Engine
