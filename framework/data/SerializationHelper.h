#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/TAbstractDisposable.h"
#include "framework/data/OrderedMap.h"
#include "framework/data/Tree.h"
#include "framework/data/Value.h"
#include "framework/data/ValueList.h"

namespace Tarsil::Data {

class TAbstractDataVO;

// A record's writer and reader. It holds one tree at a time and owns it: it empties that tree
// when it takes another, when it builds a new one, and when it is disposed. Each operation is
// the SerializationUtil operation of the same name on the held tree; see SerializationUtil for
// the rules (missing keys give defaults, conversions follow ChangeType).
class SerializationHelper : public Core::TAbstractDisposable {
public:
    explicit SerializationHelper(TAbstractDataVO* owner) : m_DataVO(owner) {}

    // Empties the held tree, holds a new one, runs the record's SerializeProperties, returns it.
    TreePtr SerializeToDictionary();
    std::string SerializeToJSONString();
    // Empties the held tree, holds the given one (none allowed), runs DeserializeProperties.
    void DeserializeFromDictionary(TreePtr tree);
    // Reads the text; anything but a JSON object holds none, so the record's first read fails.
    void DeserializeFromJSONString(std::string_view text);

    // The tree currently held, or none.
    const TreePtr& HeldTree() const { return m_SerializeHelper; }

    template <typename T>
    void SerializeElement(std::string_view key, const T& value);
    template <typename T>
    void SerializeList(std::string_view key, const std::vector<T>& list);
    template <typename M>
    void SerializeDictionary(std::string_view key, const M& map);
    template <typename T>
    void SerializeElementVO(std::string_view key, const std::shared_ptr<T>& record);
    template <typename T>
    void SerializeListVO(std::string_view key, const std::vector<std::shared_ptr<T>>& list);
    template <typename M>
    void SerializeDictionaryVO(std::string_view key, const M& map);

    template <typename T>
    T DeserializeElement(std::string_view key) const;
    template <typename T>
    std::vector<T> DeserializeList(std::string_view key) const;
    template <typename T>
    OrderedMap<std::string, T> DeserializeDictionary(std::string_view key) const;
    template <typename T>
    std::shared_ptr<T> DeserializeElementVO(std::string_view key) const;
    template <typename T>
    std::vector<std::shared_ptr<T>> DeserializeListVO(std::string_view key) const;
    template <typename T>
    OrderedMap<std::string, std::shared_ptr<T>> DeserializeDictionaryVO(std::string_view key) const;

protected:
    void DisposeSelf() override;

private:
    friend class TAbstractDataVO;
    void Hold(TreePtr tree);

    // A record reads its keys mostly in the order they stand in its tree: each read looks first
    // after the key the previous one found.
    template <typename Read>
    auto HintedRead(Read&& read) const {
        size_t hint = m_NextKey.load(std::memory_order_relaxed);
        auto result = read(&hint);
        m_NextKey.store(hint, std::memory_order_relaxed);
        return result;
    }

    TreePtr m_SerializeHelper;
    mutable std::atomic<size_t> m_NextKey{0};  // only a hint: relaxed, any value is safe
    TAbstractDataVO* m_DataVO;                 // the owning record; not owned, cleared when it goes
};

}  // namespace Tarsil::Data

#include "framework/data/SerializationUtil.h"
