/*
 * Tests a dictionary that mirrors its live map into two parallel lists, keys and values, for
 * storage. OnBeforeSerialize fills the lists from the map and OnAfterDeserialize rebuilds the map
 * from them, so the tests write the lists by hand to stand for loaded data. The last test stores
 * while a second thread changes the map.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "framework/data/SimpleSerializableDictionary.h"

using Tarsil::Data::SimpleSerializableDictionary;

namespace {

using Dict = SimpleSerializableDictionary<std::string, int>;

TEST(SimpleSerializableDictionaryTest, StoresAndRestoresInMapOrder) {
    Dict d;
    d.Add("b", 2);
    d.Add("a", 1);
    d.Set("c", 3);
    // Setting a key that exists changes its value in place: "b" keeps the first position and now
    // holds 20.
    d.Set("b", 20);
    d.OnBeforeSerialize();
    EXPECT_EQ(d.SerializedKeys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(d.SerializedValues(), (std::vector<int>{20, 1, 3}));

    Dict restored;
    restored.Add("stale", 9);
    restored.SerializedKeys() = {"x", "y"};
    restored.SerializedValues() = {7, 8};
    restored.OnAfterDeserialize();
    EXPECT_EQ(restored.Keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(restored.Get("y"), 8);
    EXPECT_FALSE(restored.ContainsKey("stale"));
    EXPECT_THROW(restored.Get("stale"), std::out_of_range);
    EXPECT_THROW(restored.Add("x", 1), std::invalid_argument);
    EXPECT_THROW(restored.IsReadOnly(), std::logic_error);
}

TEST(SimpleSerializableDictionaryTest, CorruptStoredListsFailAndKeepTheLiveMap) {
    Dict d;
    d.Add("keep", 1);
    d.SerializedKeys() = {"a", "b"};
    d.SerializedValues() = {1};
    // Two keys against one value cannot be paired, and a key listed twice is refused with a
    // different exception type.
    EXPECT_THROW(d.OnAfterDeserialize(), std::runtime_error);
    d.SerializedKeys() = {"a", "a"};
    d.SerializedValues() = {1, 2};
    EXPECT_THROW(d.OnAfterDeserialize(), std::invalid_argument);
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_EQ(d.Get("keep"), 1);
}

TEST(SimpleSerializableDictionaryTest, StoringWhileAnotherThreadWritesKeepsListsConsistent) {
    Dict d;
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            // The keys cycle through "0" to "49" while every seventh step removes one, so the map
            // both grows and shrinks during the stores.
            d.Set(std::to_string(i % 50), i);
            if (i % 7 == 0) d.Remove(std::to_string((i / 7) % 50));
        }
    });
    for (int i = 0; i < 200; ++i) {
        d.OnBeforeSerialize();
        ASSERT_EQ(d.SerializedKeys().size(), d.SerializedValues().size());
    }
    // Count can be compared with the lists only once the writer has stopped; before that it may
    // move between the two calls.
    writer.join();
    d.OnBeforeSerialize();
    EXPECT_EQ(d.SerializedKeys().size(), d.Count());
    std::vector<Dict::Entry> copy;
    // Copying from index 1 leaves slot 0 in front of the entries, hence Count + 1 elements.
    d.CopyTo(copy, 1);
    EXPECT_EQ(copy.size(), d.Count() + 1);
    EXPECT_EQ(d.Entries().size(), d.Count());
}

}  // namespace
