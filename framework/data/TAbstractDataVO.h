#pragma once

#include <memory>

#include "framework/core/TAbstractDisposable.h"

// Data records.
//
// A record derives from TAbstractDataVO, has a constructor without arguments, and writes and
// reads its keys through its SerializationHelper:
//
//   class PlayerVO : public Tarsil::Data::TAbstractDataVO {
//   public:
//       std::string Name;
//       int32_t Level = 0;
//       uint64_t Balance = 0;
//       std::shared_ptr<AddressVO> Address;                    // none when the key is missing
//       std::vector<std::shared_ptr<ItemVO>> Items;            // empty, never none
//       std::vector<std::string> Tags;
//
//       void SerializeProperties() override {
//           auto s = Serialization();
//           s->SerializeElement("name", Name);
//           s->SerializeElement("level", Level);
//           s->SerializeElement("balance", Balance);
//           s->SerializeElementVO("address", Address);
//           s->SerializeListVO("items", Items);
//           s->SerializeList("tags", Tags);
//       }
//       void DeserializeProperties() override {
//           auto s = Serialization();
//           Name = s->DeserializeElement<std::string>("name");    // std::optional<std::string> tells none
//           apart Level = s->DeserializeElement<int32_t>("level"); Balance =
//           s->DeserializeElement<uint64_t>("balance"); Address =
//           s->DeserializeElementVO<AddressVO>("address"); Items = s->DeserializeListVO<ItemVO>("items");
//           Tags = s->DeserializeList<std::string>("tags");
//       }
//   };
//
//   auto p = SerializationUtil::DeserializeFromJSONString<PlayerVO>(text);   // throws SerializationException
//   std::string json = p->Serialization()->SerializeToJSONString();
//
// Enumerations travel as 32-bit integers. A record holds the tree it was read from (it may read
// more keys later) and empties it when it is disposed.

namespace Tarsil::Data {

class SerializationHelper;
class BindingHelper;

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

    std::shared_ptr<SerializationHelper> m_Serialization;
    std::shared_ptr<BindingHelper> m_Bindings;

private:
    bool m_HelpersReleased = false;
};

}  // namespace Tarsil::Data

#include "framework/data/BindingHelper.h"
#include "framework/data/SerializationHelper.h"
