#pragma once

#include <vector>

#include "shell/util/res/res_manager.h"

namespace shell {

/// The promotion server's list of other games. It completes once the icon atlas has arrived too.
class CrossPromotionConfig : public Res {
 public:
  CrossPromotionConfig(Context& context, std::string path, ResManager* resources)
      : Res(context, std::move(path)), resources_(*resources) {}

  /// One tile for each link.
  std::vector<platform::ClipPtr> dataProvider;

 protected:
  /// The tile of a link, whose icon is a cell of the atlas.
  virtual platform::ClipPtr createEntry(const platform::Picture& atlas, int cell,
                                        const std::string& link) = 0;

 private:
  void build() override;
  void make_tiles(const Res& atlas, const std::vector<std::string>& links);

  ResManager& resources_;
};

/// Its tiles open the browser, or the device's store.
class CPConfigNative : public CrossPromotionConfig {
 public:
  using CrossPromotionConfig::CrossPromotionConfig;

 protected:
  platform::ClipPtr createEntry(const platform::Picture& atlas, int cell,
                                const std::string& link) override;
};

}  // namespace shell
