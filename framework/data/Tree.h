#pragma once

#include "framework/data/OrderedMap.h"
#include "framework/data/Value.h"

namespace Tarsil::Data {

// A value tree: text keys to values, each key once, in the order added.
// A tree read from JSON, built by code or written by a record's SerializeToDictionary is generic
// (the reader's map of values). A map a record wrote with SerializeDictionary or
// SerializeDictionaryVO is typed: it reads back as an empty map and converts to nothing.
//
//   auto tree = Make<Tree>();
//   tree->Add("id", int32_t{7});
//   tree->Add("tags", Make<ValueList>());
//   SerializationUtil::SerializeToJSONString(tree);   // {"id":7,"tags":[]}
class Tree : public OrderedMap<std::string, Value> {
public:
    explicit Tree(bool generic = true) : m_Generic(generic) {}
    bool IsGeneric() const { return m_Generic; }

private:
    bool m_Generic;
};

}  // namespace Tarsil::Data
