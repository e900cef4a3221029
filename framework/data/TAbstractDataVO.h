#pragma once

#include <memory>
#include <string_view>

#include "framework/core/TAbstractDisposable.h"
#include "framework/data/BindingHelper.h"
#include "framework/data/FieldTable.h"

// Data records.
//
// A record derives from TAbstractDataVO and has a constructor without arguments. It names each
// key once, in its field table; how a field travels follows from the member's C++ type: a record
// (std::shared_ptr<R>, none when the key is missing), a list of records
// (std::vector<std::shared_ptr<R>>), a dictionary of records (OrderedMap<std::string,
// std::shared_ptr<R>>), a list or dictionary of values, or one value (numbers, bool, text,
// std::optional<std::string> where no text differs from the empty text, DateTime, enumerations
// as 32-bit integers).
//
//   class PlayerVO : public Tarsil::Data::TAbstractDataVO {
//   public:
//       std::string Name;
//       std::optional<std::string> Nick;                    // none when missing or null
//       int32_t Level = 0;
//       uint64_t Balance = 0;
//       std::shared_ptr<AddressVO> Address;                 // none when the key is missing
//       std::vector<std::shared_ptr<ItemVO>> Items;         // empty, never none
//       std::vector<std::string> Tags;
//       Tarsil::Data::OrderedMap<std::string, int32_t> Counts;
//
//       static constexpr auto Fields() {
//           return FieldTable(Field("name", &PlayerVO::Name), Field("nick", &PlayerVO::Nick),
//                             Field("level", &PlayerVO::Level), Field("balance", &PlayerVO::Balance),
//                             Field("address", &PlayerVO::Address), Field("items", &PlayerVO::Items),
//                             Field("tags", &PlayerVO::Tags), Field("counts", &PlayerVO::Counts));
//       }
//       void SerializeProperties() override;
//       void DeserializeProperties() override;
//   };
//
//   // PlayerVO.cpp
//   #include "framework/data/FieldTableSerialization.h"
//   void PlayerVO::SerializeProperties() { Tarsil::Data::WriteFields(*this, Fields()); }
//   void PlayerVO::DeserializeProperties() { Tarsil::Data::ReadFields(*this, Fields()); }
//
//   auto p = SerializationUtil::DeserializeFromJSONString<PlayerVO>(text);   // throws SerializationException
//   std::string json = p->Serialization()->SerializeToJSONString();
//
// Keys are written in table order (and read in it); a missing key reads as the type's default.
// A record that is only read (a server answer) overrides only DeserializeProperties, one that is
// only written only SerializeProperties. ReadOnly(key, &R::m) and WriteOnly(key, &R::m) go one
// way; WriteOnly also takes a getter and ReadOnly a setter. A field with a rule of its own (another
// default, a legacy key, a conversion, a check) stays out of the table and is read or written by
// hand in the override, beside the call that walks the table. Code that calls the serializer
// (Serialization()->..., SerializationUtil) includes framework/data/SerializationUtil.h itself:
// this header keeps the serializer's templates out of every file that only uses a record's fields.
//
// A record holds the tree it was read from (it may read more keys later) and empties it when it
// is disposed.

namespace Tarsil::Data {

class SerializationHelper;

class TAbstractDataVO : public Core::TAbstractDisposable {
public:
    TAbstractDataVO() = default;
    ~TAbstractDataVO() override;

    // Created on first use; none once the record is disposed.
    std::shared_ptr<SerializationHelper> Serialization();
    std::shared_ptr<BindingHelper> Bindings();

    virtual void SerializeProperties() {}
    virtual void DeserializeProperties() {}

protected:
    void DisposeSelf() override;

    // The terms of a field table, for a record's Fields().
    template <typename... F>
    static consteval FieldList<F...> FieldTable(F... fields) {
        return Detail::CheckedFieldList(fields...);
    }
    template <typename M>
    static constexpr FieldEntry<FieldAccess::ReadWrite, M> Field(std::string_view key, M member) {
        return {key, member};
    }
    template <typename M>
    static constexpr FieldEntry<FieldAccess::ReadOnly, M> ReadOnly(std::string_view key, M member) {
        return {key, member};
    }
    template <typename M>
    static constexpr FieldEntry<FieldAccess::WriteOnly, M> WriteOnly(std::string_view key, M member) {
        return {key, member};
    }

    std::shared_ptr<SerializationHelper> m_Serialization;
    std::shared_ptr<BindingHelper> m_Bindings;

private:
    bool m_HelpersReleased = false;
};

}  // namespace Tarsil::Data
