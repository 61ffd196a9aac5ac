#pragma once
// The records the channel SDK hands over and takes: the user of a login, an error, a payment's
// result, and the game's role and order.

#include <cstdint>
#include <string>

namespace runtime::sdk {

struct ChannelUser {
  std::string uid;
  std::string userName;
  std::string token;  // a credential: kept in memory, never logged
  std::string errMsg;
};

struct ChannelError {
  std::string message;
};

struct ChannelPayResult {
  std::string orderId;
  std::string cpOrderId;
  std::string extraParam;
};

struct ChannelRole {
  std::string roleId;
  std::string roleName;
  std::string serverId;
  std::string serverName;
  int32_t roleLevel = 0;
};

struct ChannelOrder {
  std::string cpOrderId;
  std::string productId;
  std::string productName;
  int32_t amount = 0;  // in the smallest currency unit
  std::string extraParam;
};

}  // namespace runtime::sdk
