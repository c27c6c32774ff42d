#pragma once
// One grant of a paid good: the good's product identifier (the key of the price table and of
// the bought-goods record) and the identifier of this grant, reported as "get_id".

#include <string>

namespace bubble {

struct PaidGrant {
  std::string productId;
  std::string grantId;
};

}  // namespace bubble
