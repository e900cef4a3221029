#include "framework/data/SerializationHelper.h"

#include "framework/data/JsonReader.h"
#include "framework/data/JsonWriter.h"
#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::Data {

void SerializationHelper::Hold(TreePtr tree) {
    if (m_SerializeHelper && m_SerializeHelper != tree) m_SerializeHelper->Clear();
    m_SerializeHelper = std::move(tree);
    m_NextKey.store(0, std::memory_order_relaxed);
}

TreePtr SerializationHelper::SerializeToDictionary() {
    Hold(Make<Tree>());
    TreePtr tree = m_SerializeHelper;
    if (m_DataVO) m_DataVO->SerializeProperties();
    return tree;
}

std::string SerializationHelper::SerializeToJSONString() {
    return JsonWriter::Write(Value(SerializeToDictionary()));
}

void SerializationHelper::DeserializeFromDictionary(TreePtr tree) {
    Hold(std::move(tree));
    if (m_DataVO) m_DataVO->DeserializeProperties();
}

void SerializationHelper::DeserializeFromJSONString(std::string_view text) {
    DeserializeFromDictionary(SerializationUtil::DeserializeFromJSONString(text));
}

void SerializationHelper::DisposeSelf() {
    if (m_SerializeHelper) m_SerializeHelper->Clear();
    m_SerializeHelper.reset();
    m_DataVO = nullptr;
    Core::TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Data
