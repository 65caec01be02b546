#pragma once

#include <string>
#include <vector>

#include "shell/util/res/res.h"

namespace shell {

/// One network's entry in the advert configuration.
struct AdEntry {
  std::string adtype;
  std::string bannerKey;
  /// A banner shows when this is above 1.
  int bannerPercent = 0;
  std::string bannerType;
  std::string interstitialKey;
  /// What each request adds to the count that must reach 100.
  int interstitialPercent = 0;
  /// The placement of the last banner.
  std::string bannerH, bannerV;
};

/// The advert server's reply for one managed id.
class AdConfig : public Res {
 public:
  /// The address for an id; empty while no advert server is set.
  static std::string url_for(const Context& context, std::string_view id);

  using Res::Res;

  int errorCode = 0;
  /// Absent when the reply has no list.
  std::optional<std::vector<AdEntry>> result;

 protected:
  void build() override;
};

}  // namespace shell
