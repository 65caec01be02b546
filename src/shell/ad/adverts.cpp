#include "shell/ad/baitong_ad.h"

namespace shell {

std::shared_ptr<AdManager> Adverts::create(const std::string& id, std::string_view special) {
  std::shared_ptr<AdManager> manager = special == "baitong"
                                           ? std::make_shared<BaitongAd>(*this, id)
                                           : std::make_shared<AdManager>(*this, id);
  serverControlled[id] = manager;
  return manager;
}

void Adverts::show(const std::string& id, std::string_view type) {
  const auto manager = serverControlled[id.empty() ? context.info.managedID() : id].lock();
  if (manager && type == "interst") manager->showInterstitial();
}

void Adverts::moregames() {
  if (const auto manager = serverControlled[context.info.managedID()].lock()) manager->moregames();
}

}  // namespace shell
