/*
 * Converts WeChat identity, payment and report records between JSON text and structs. Parsing goes
 * through ParseObject with one reader per record, and answers with a nested "data" object share
 * ReadData. Writing uses an ordered JSON object, so keys appear in the order they are assigned.
 */
#include "platform/WeChatRecords.h"

#include <nlohmann/json.hpp>

#include "platform/JsonField.h"

namespace BrimelFrame::Platform {
namespace {

using Ordered = nlohmann::ordered_json;

// Fills the data part of an identity answer. It includes session_key, so the filled record must
// stay out of the log just like the raw answer.
void ReadInfo(const nlohmann::json& json, WechatInfoData& data) {
  ReadField(json, "appId", data.appId);
  ReadField(json, "platform", data.platform);
  ReadField(json, "code", data.code);
  ReadField(json, "openid", data.openid);
  ReadField(json, "session_key", data.session_key);
  ReadField(json, "unionid", data.unionid);
}

void ReadOrderBack(const nlohmann::json& json, OrderBackData& data) {
  ReadField(json, "currencyType", data.currencyType);
  ReadField(json, "uid", data.uid);
  ReadField(json, "orderNo", data.orderNo);
  ReadField(json, "appId", data.appId);
  ReadField(json, "offerId", data.offerId);
  ReadField(json, "buyQuantity", data.buyQuantity);
  ReadField(json, "zoneId", data.zoneId);
  ReadField(json, "env", data.env);
  ReadField(json, "platform", data.platform);
}

// Fills record.data only when "data" is an object. For {"code":200,"data":null} the optional is
// left alone, which is what lets GetRequest tell a usable identity from a bare code. The reader's
// parameter type is derived from record.data, so a reader for another record type does not
// compile.
template <class R>
void ReadData(const nlohmann::json& json, R& record, void (*readData)(const nlohmann::json&, decltype(*record.data)&)) {
  const auto found = json.find("data");
  if (found != json.end() && found->is_object()) {
    // The value has to exist before the reader can take a reference to it.
    record.data.emplace();
    readData(*found, *record.data);
  }
}

}  // namespace

// Only ts may be a placeholder here: ReportWhenIdentified passes 0 when it has no time stamp.
std::string OnShowJson(const OnShowClass& r) {
  Ordered json;
  json["app_id"] = r.app_id;
  json["open_id"] = r.open_id;
  json["event_type"] = r.event_type;
  json["app_version"] = r.app_version;
  json["sub_app_id"] = r.sub_app_id;
  json["ts"] = r.ts;
  json["os"] = r.os;
  json["pay_amount"] = r.pay_amount;
  json["union_id"] = r.union_id;
  json["other"] = r.other;
  json["request_id"] = r.request_id;
  return json.dump();
}

std::optional<GetOpenIDAndUnionIDDataToken> ParseIdentityAnswer(const std::string& text) {
  return ParseObject<GetOpenIDAndUnionIDDataToken>(text, [](const nlohmann::json& json, auto& record) {
    ReadField(json, "msg", record.msg);
    ReadField(json, "code", record.code);
    ReadData(json, record, &ReadInfo);
  });
}

// Unlike its neighbours, this reads "data" as an ordinary field, without ReadData's test for an
// object.
std::optional<PayBackInfoData> ParsePayBackInfo(const std::string& text) {
  return ParseObject<PayBackInfoData>(text, [](const nlohmann::json& json, auto& record) {
    ReadField(json, "msg", record.msg);
    ReadField(json, "code", record.code);
    ReadField(json, "data", record.data);
  });
}

// The order sits one level down, under "data", and stays absent when that is not an object; msg
// and code are still read.
std::optional<PayBackDataConfig> ParsePayBackDataConfig(const std::string& text) {
  return ParseObject<PayBackDataConfig>(text, [](const nlohmann::json& json, auto& record) {
    ReadField(json, "msg", record.msg);
    ReadField(json, "code", record.code);
    ReadData(json, record, &ReadOrderBack);
  });
}

// Reads the same eleven keys that OrderInfoJson writes, so a field added to one belongs in the
// other. Key case counts: "ItemId" starts with a capital, unlike "serverId".
std::optional<GetOrderInfoConmfig> ParseOrderInfo(const std::string& text) {
  return ParseObject<GetOrderInfoConmfig>(text, [](const nlohmann::json& json, auto& r) {
    ReadField(json, "uid", r.uid);
    ReadField(json, "serverId", r.serverId);
    ReadField(json, "roleUID", r.roleUID);
    ReadField(json, "lv", r.lv);
    ReadField(json, "ItemId", r.ItemId);
    ReadField(json, "price", r.price);
    ReadField(json, "channel", r.channel);
    ReadField(json, "appId", r.appId);
    ReadField(json, "product_name", r.product_name);
    ReadField(json, "timestamp", r.timestamp);
    ReadField(json, "orderNo", r.orderNo);
  });
}

std::string OrderInfoJson(const GetOrderInfoConmfig& r) {
  Ordered json;
  json["uid"] = r.uid;
  json["serverId"] = r.serverId;
  json["roleUID"] = r.roleUID;
  json["lv"] = r.lv;
  json["ItemId"] = r.ItemId;
  json["price"] = r.price;
  json["channel"] = r.channel;
  json["appId"] = r.appId;
  json["product_name"] = r.product_name;
  json["timestamp"] = r.timestamp;
  json["orderNo"] = r.orderNo;
  return json.dump();
}

// Writes the nine keys ReadOrderBack reads, but at the top level. ParsePayBackDataConfig looks for
// them under "data", so this text must be wrapped before it can be read back that way.
std::string OrderBackJson(const OrderBackData& r) {
  Ordered json;
  json["currencyType"] = r.currencyType;
  json["uid"] = r.uid;
  json["orderNo"] = r.orderNo;
  json["appId"] = r.appId;
  json["offerId"] = r.offerId;
  json["buyQuantity"] = r.buyQuantity;
  json["zoneId"] = r.zoneId;
  json["env"] = r.env;
  json["platform"] = r.platform;
  return json.dump();
}

}  // namespace BrimelFrame::Platform
