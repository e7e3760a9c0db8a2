#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/account/NetworkTool.h"

// The records that the account server is sent and answers with.
namespace kestrine {

struct SyncDataRequest {
  struct Data {
    std::string type;
    std::vector<int> value;
  };

  /// The list, as compact JSON.
  std::string ToJson() const;

  std::vector<Data> datas;
};

/// An answer with nothing of its own, as that to an upload.
using NetWorkData = NetworkTool::ResponseData;

struct TokenResponseData : NetworkTool::ResponseData {
  struct Data {
    std::string token;
    std::string package_name;
    std::string uid;
  };

  void Read(const nlohmann::json& answer);

  std::optional<Data> data;
};

struct SyncDataResponse : NetworkTool::ResponseData {
  struct Data {
    /// Counted from 1.
    int level = 0;
    /// Album ids in decimal.
    std::vector<std::string> theme;
  };

  void Read(const nlohmann::json& answer);

  std::optional<Data> data;
};

/// Messages for whoever wants to hear that the server's copy arrived, or that an upload went through.
struct NEventGetDataSuccess {
  SyncDataResponse data;
};
struct NEventPostDataSuccess {};

}  // namespace kestrine
