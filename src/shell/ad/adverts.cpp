/*
 * Makes ad managers and routes a request to the one registered under its id. The table holds them
 * weakly, so whoever calls create must keep the returned pointer; once it is released, requests
 * for that id do nothing.
 */
#include "shell/ad/baitong_ad.h"

namespace shell {

std::shared_ptr<AdManager> Adverts::create(const std::string& id, std::string_view special) {
  std::shared_ptr<AdManager> manager = special == "baitong"
                                           ? std::make_shared<BaitongAd>(*this, id)
                                           : std::make_shared<AdManager>(*this, id);
  // A repeated id replaces the earlier manager here, though its owner may still hold it.
  serverControlled[id] = manager;
  return manager;
}

void Adverts::show(const std::string& id, std::string_view type) {
  const auto manager = manager_of(id.empty() ? context.info.managedID() : id);
  if (manager && type == "interst") manager->showInterstitial();
}

void Adverts::moregames() {
  if (const auto manager = manager_of(context.info.managedID())) manager->moregames();
}

std::shared_ptr<AdManager> Adverts::manager_of(const std::string& id) const {
  const auto found = serverControlled.find(id);
  return found == serverControlled.end() ? nullptr : found->second.lock();
}

}  // namespace shell
