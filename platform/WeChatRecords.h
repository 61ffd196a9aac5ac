#pragma once
// The JSON records of the WeChat bridge: the advertising on-show report, the identity answer of
// the code-to-session endpoint and the game's payment orders. Keys are the field names; the
// report is written in declaration order, byte for byte as the receiver expects it.

#include <cstdint>
#include <optional>
#include <string>

namespace BrimelFrame::Platform {

struct OnShowClass {
  std::string app_id;
  std::string open_id;
  int32_t event_type = 0;
  std::string app_version;
  std::string sub_app_id;
  int64_t ts = 0;
  std::string os;
  int32_t pay_amount = 0;
  std::string union_id;
  std::string other;
  std::string request_id;
};

// Compact JSON in declaration order.
std::string OnShowJson(const OnShowClass& record);

struct WechatInfoData {
  std::string appId;
  std::string platform;
  std::string code;
  std::string openid;
  std::string session_key;  // a credential: dropped after parsing, never logged
  std::string unionid;
};

struct GetOpenIDAndUnionIDDataToken {
  std::string msg;
  int32_t code = 0;
  std::optional<WechatInfoData> data;
};

struct GetOrderInfoConmfig {
  std::string uid;
  std::string serverId;
  std::string roleUID;
  int32_t lv = 0;
  std::string ItemId;
  float price = 0;
  std::string channel;
  std::string appId;
  std::string product_name;
  std::string timestamp;
  std::string orderNo;
};

struct OrderBackData {
  std::string currencyType;
  std::string uid;
  std::string orderNo;
  std::string appId;
  std::string offerId;
  int32_t buyQuantity = 0;
  std::string zoneId;
  std::string env;
  std::string platform;
};

struct PayBackDataConfig {
  std::string msg;
  int32_t code = 0;
  std::optional<OrderBackData> data;
};

struct PayBackInfoData {
  std::string msg;
  int32_t code = 0;  // 200: paid
  std::string data;
};

// Nothing for a text that is not a JSON object of the record's shape.
std::optional<GetOpenIDAndUnionIDDataToken> ParseIdentityAnswer(const std::string& text);
std::optional<PayBackInfoData> ParsePayBackInfo(const std::string& text);
std::optional<PayBackDataConfig> ParsePayBackDataConfig(const std::string& text);
std::optional<GetOrderInfoConmfig> ParseOrderInfo(const std::string& text);
std::string OrderInfoJson(const GetOrderInfoConmfig& record);
std::string OrderBackJson(const OrderBackData& record);

}  // namespace BrimelFrame::Platform
