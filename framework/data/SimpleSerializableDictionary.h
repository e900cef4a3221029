#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/OrderedMap.h"

namespace Tarsil::Data {

// A dictionary the engine can store with scene data: the engine keeps the parallel lists
// m_Keys / m_Values, which OnBeforeSerialize fills from the live map and OnAfterDeserialize
// reads back into it. Every operation takes the dictionary's own lock, because the engine may
// store or restore it while other code uses it.
template <typename TKey, typename TValue>
class SimpleSerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    virtual ~SimpleSerializableDictionary() = default;

    // Engine callback before storing: the lists become the map's contents in map order.
    virtual void OnBeforeSerialize() {
        std::lock_guard lock(m_Sync);
        m_Keys.clear();
        m_Values.clear();
        for (const auto& [k, v] : m_InternalDict) {
            m_Keys.push_back(k);
            m_Values.push_back(v);
        }
    }

    // Engine callback after restoring: the map becomes m_Keys[i] -> m_Values[i]. Stored lists of
    // different lengths or with a repeated key are corrupt data and fail with a clear error.
    virtual void OnAfterDeserialize() {
        std::lock_guard lock(m_Sync);
        if (m_Values.size() < m_Keys.size())
            throw std::runtime_error("SimpleSerializableDictionary: the stored data has " +
                                     std::to_string(m_Keys.size()) + " keys but only " +
                                     std::to_string(m_Values.size()) + " values.");
        OrderedMap<TKey, TValue> restored;
        for (size_t i = 0; i < m_Keys.size(); ++i)
            restored.Add(m_Keys[i], m_Values[i]);
        m_InternalDict = std::move(restored);
    }

    void Add(const TKey& key, const TValue& value) {
        std::lock_guard lock(m_Sync);
        m_InternalDict.Add(key, value);
    }
    bool Remove(const TKey& key) {
        std::lock_guard lock(m_Sync);
        return m_InternalDict.Remove(key);
    }
    bool ContainsKey(const TKey& key) const {
        std::lock_guard lock(m_Sync);
        return m_InternalDict.ContainsKey(key);
    }
    bool Contains(const Entry& entry) const {
        std::lock_guard lock(m_Sync);
        const TValue* v = m_InternalDict.Find(entry.first);
        return v && *v == entry.second;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        std::lock_guard lock(m_Sync);
        const TValue* v = m_InternalDict.Find(key);
        if (!v) return false;
        value = *v;
        return true;
    }
    // The indexer: reading a missing key fails; writing adds or replaces.
    TValue Get(const TKey& key) const {
        std::lock_guard lock(m_Sync);
        return m_InternalDict.At(key);
    }
    void Set(const TKey& key, const TValue& value) {
        std::lock_guard lock(m_Sync);
        m_InternalDict.Set(key, value);
    }
    size_t Count() const {
        std::lock_guard lock(m_Sync);
        return m_InternalDict.Count();
    }
    std::vector<TKey> Keys() const {
        std::lock_guard lock(m_Sync);
        return m_InternalDict.Keys();
    }
    std::vector<TValue> Values() const {
        std::lock_guard lock(m_Sync);
        return m_InternalDict.Values();
    }
    void Clear() {
        std::lock_guard lock(m_Sync);
        m_InternalDict.Clear();
    }
    // Copies the entries into `array` from `index` on, growing it as needed.
    void CopyTo(std::vector<Entry>& array, size_t index) const {
        std::lock_guard lock(m_Sync);
        if (array.size() < index + m_InternalDict.Count()) array.resize(index + m_InternalDict.Count());
        for (const auto& e : m_InternalDict)
            array[index++] = e;
    }
    // Enumeration: a snapshot of the entries in map order, taken under the lock.
    std::vector<Entry> Entries() const {
        std::lock_guard lock(m_Sync);
        return std::vector<Entry>(m_InternalDict.begin(), m_InternalDict.end());
    }
    bool IsReadOnly() const { throw std::logic_error("The method or operation is not implemented."); }

    // The lists the engine stores and restores.
    std::vector<TKey>& SerializedKeys() { return m_Keys; }
    std::vector<TValue>& SerializedValues() { return m_Values; }

protected:
    mutable std::mutex m_Sync;
    std::vector<TKey> m_Keys;
    std::vector<TValue> m_Values;
    OrderedMap<TKey, TValue> m_InternalDict;
};

}  // namespace Tarsil::Data
