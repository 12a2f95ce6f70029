#pragma once

namespace cf::testing {

// A valid content/publisher.json for tests.
inline constexpr const char* PUBLISHER_JSON = R"({
  "config": {"QQ": "12345", "Email": "help@example.cn"},
  "privacyPolicyUrl": "https://example.cn/privacy",
  "userAgreementUrl": "https://example.cn/agreement",
  "moreGamesUrl": "https://example.cn/games",
  "products": [{"id": "noads", "price": "¥6.00"}]
})";

}  // namespace cf::testing
