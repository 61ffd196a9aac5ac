#include "platform/WeChatLoginRecords.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/JsonField.h"

namespace BrimelFrame::Platform {

std::optional<GetWeChatOpenIDAndAccessToken> ParseOpenIdAndAccessToken(const std::string& text) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object() || !json.contains("open_id") || !json.contains("access_token")) return std::nullopt;
    GetWeChatOpenIDAndAccessToken record;
    ReadField(json, "type", record.type);
    ReadField(json, "open_id", record.open_id);
    ReadField(json, "access_token", record.access_token);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;  // the reason may quote the text, which holds the token
  }
}

std::optional<GetWeChatUnionId> ParseUnionIdAnswer(const std::string& text) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) return std::nullopt;
    GetWeChatUnionId record;
    ReadField(json, "openid", record.openid);
    ReadField(json, "nickname", record.nickname);
    ReadField(json, "sex", record.sex);
    ReadField(json, "province", record.province);
    ReadField(json, "city", record.city);
    ReadField(json, "country", record.country);
    ReadField(json, "headimgurl", record.headimgurl);
    ReadField(json, "privilege", record.privilege);
    ReadField(json, "unionid", record.unionid);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string StoredUnionIdText(const StoredUnionId& stored) {
  return nlohmann::json{{"open_id", stored.openId}, {"union_id", stored.unionId}}.dump();
}

StoredUnionId ParseStoredUnionId(const std::string& text) {
  StoredUnionId stored;
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) return {};
    ReadField(json, "open_id", stored.openId);
    ReadField(json, "union_id", stored.unionId);
  } catch (const std::exception&) {
    return {};
  }
  return stored;
}

}  // namespace BrimelFrame::Platform
