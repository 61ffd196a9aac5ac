#pragma once
// The WeChat answers of a channel login: the extension's open id and access token, and the open
// platform's user information.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace BrimelFrame::Platform {

struct GetWeChatOpenIDAndAccessToken {
  int32_t type = 0;
  std::string open_id;
  std::string access_token;  // a credential: never logged
};

struct GetWeChatUnionId {
  std::string openid;
  std::string nickname;
  int32_t sex = 0;
  std::string province;
  std::string city;
  std::string country;
  std::string headimgurl;
  std::vector<std::string> privilege;
  std::string unionid;
};

// Nothing unless the text is a JSON object holding both "open_id" and "access_token".
std::optional<GetWeChatOpenIDAndAccessToken> ParseOpenIdAndAccessToken(const std::string& text);
std::optional<GetWeChatUnionId> ParseUnionIdAnswer(const std::string& text);

// The union id kept in the preferences, with the open id it was fetched for.
struct StoredUnionId {
  std::string openId;
  std::string unionId;
};
std::string StoredUnionIdText(const StoredUnionId& stored);
// Empty ids for a text that is not such a pair (also one kept by an older build).
StoredUnionId ParseStoredUnionId(const std::string& text);

}  // namespace BrimelFrame::Platform
