/*
 * Reads the WeChat login answers into records and converts the stored id pair to and from JSON.
 * Each parser gives ParseObject a reader that fills the record field by field.
 */
#include "platform/WeChatLoginRecords.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/JsonField.h"

namespace BrimelFrame::Platform {

std::optional<GetWeChatOpenIDAndAccessToken> ParseOpenIdAndAccessToken(const std::string& text) {
  return ParseObject<GetWeChatOpenIDAndAccessToken>(text, [](const nlohmann::json& json, auto& r) {
    // Throwing rejects the whole record. Only the presence of the keys is tested, so empty strings
    // pass this check.
    if (!json.contains("open_id") || !json.contains("access_token")) throw std::invalid_argument("no WeChat identity");
    ReadField(json, "type", r.type);
    ReadField(json, "open_id", r.open_id);
    ReadField(json, "access_token", r.access_token);
  });
}

// Has no presence test of its own, so check unionid before relying on it.
std::optional<GetWeChatUnionId> ParseUnionIdAnswer(const std::string& text) {
  return ParseObject<GetWeChatUnionId>(text, [](const nlohmann::json& json, auto& r) {
    ReadField(json, "openid", r.openid);
    ReadField(json, "nickname", r.nickname);
    ReadField(json, "sex", r.sex);
    ReadField(json, "province", r.province);
    ReadField(json, "city", r.city);
    ReadField(json, "country", r.country);
    ReadField(json, "headimgurl", r.headimgurl);
    ReadField(json, "privilege", r.privilege);
    ReadField(json, "unionid", r.unionid);
  });
}

// Ids "a" and "b" give {"open_id":"a","union_id":"b"}. ParseStoredUnionId reads these same keys,
// so renaming one here alone would lose pairs already stored.
std::string StoredUnionIdText(const StoredUnionId& stored) {
  return nlohmann::json{{"open_id", stored.openId}, {"union_id", stored.unionId}}.dump();
}

StoredUnionId ParseStoredUnionId(const std::string& text) {
  return ParseObject<StoredUnionId>(text, [](const nlohmann::json& json, auto& r) {
           ReadField(json, "open_id", r.openId);
           ReadField(json, "union_id", r.unionId);
         })
      .value_or(StoredUnionId{});
}

}  // namespace BrimelFrame::Platform
