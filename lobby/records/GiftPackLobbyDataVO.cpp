/*
 * Reads a gift pack's landing data on top of the common game data, and can load a built-in sample
 * instead of a server answer.
 */
#include "lobby/records/GiftPackLobbyDataVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "framework/data/SerializationUtil.h"

namespace Vexlo::Lotto::AppLobby {

// Holds both card states: 9101, 9102 and 9104 are "available", while 9103 and 9105 are "played"
// and so read as not Available. The empty message stands for a valid token.
const char GiftPackLobbyDataVO::SAMPLE_PACK_JSON[] = R"({
  "gameId": 0, "lastItem": false, "token": "SAMPLE", "message": "",
  "games": [
    {"name": "Winter Sevens", "gameId": 9101, "status": "available", "thumbnailImagePath": "https://example.test/gp/1.png"},
    {"name": "Snow Match", "gameId": 9102, "status": "available", "thumbnailImagePath": "https://example.test/gp/2.png"},
    {"name": "Gift Box Bingo", "gameId": 9103, "status": "played", "thumbnailImagePath": "https://example.test/gp/3.png"},
    {"name": "Holly Cross", "gameId": 9104, "status": "available", "thumbnailImagePath": "https://example.test/gp/4.png"},
    {"name": "Star Scratch", "gameId": 9105, "status": "played", "thumbnailImagePath": "https://example.test/gp/5.png"}
  ]
})";

void GiftPackLobbyDataVO::DeserializeFromTestData() {
    Serialization()->DeserializeFromJSONString(SAMPLE_PACK_JSON);
}

void GiftPackLobbyDataVO::DeserializeProperties() {
    // The base reads its game keys from the same object, "lastItem" among them, so that value
    // lands in both records.
    GameDataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
