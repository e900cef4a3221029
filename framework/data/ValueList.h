#pragma once

#include <cstddef>
#include <vector>

#include "framework/data/NodePool.h"
#include "framework/data/Value.h"

namespace Tarsil::Data {

namespace Detail {
class JsonTreeBuilder;
}

// An ordered sequence of values. A list read from JSON or built by code is generic: it is "the
// reader's list of values" that DeserializeList and DeserializeListVO accept. A list a record
// wrote itself (SerializeList, SerializeListVO) is typed, and reads back as an empty list.
class ValueList {
public:
    explicit ValueList(bool generic = true) : m_Generic(generic) {}

    bool IsGeneric() const { return m_Generic; }
    size_t Count() const { return m_Items.size(); }
    bool Empty() const { return m_Items.empty(); }
    void Add(Value v) { m_Items.push_back(std::move(v)); }
    void Reserve(size_t n) { m_Items.reserve(n); }
    void Clear() { m_Items.clear(); }
    const Value& operator[](size_t i) const { return m_Items[i]; }
    Value& operator[](size_t i) { return m_Items[i]; }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    auto begin() { return m_Items.begin(); }
    auto end() { return m_Items.end(); }

private:
    friend class Detail::JsonTreeBuilder;

    std::vector<Value, Detail::NodeAllocator<Value>> m_Items;
    bool m_Generic;
};

}  // namespace Tarsil::Data
