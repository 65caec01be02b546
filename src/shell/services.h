#pragma once

#include <optional>

#include "shell/ad/ad_manager.h"
#include "shell/api/qvapi.h"
#include "shell/misc/simple_analysis.h"
#include "shell/net/server_mgr.h"
#include "shell/promotion/gift_box.h"
#include "shell/share/share_util.h"
#include "shell/util/tracker.h"
#include "shell/utils/sound_requests.h"
#include "shell/utils/virtual_cross_controller.h"

namespace shell {

/// The shell's named services: one of each, for the life of the app.
struct Services {
  Services(platform::Runtime& runtime, platform::Device device)
      : context(runtime, std::move(device)) {}

  Context context;
  ResManager resources{context};
  SoundManager sounds{context.runtime};
  SoundRequests sound_requests{context.runtime, sounds};
  Adverts adverts{context, resources, sounds};
  Managed managed;
  GiftBox gift_boxes{adverts};
  Joypads joypads{context};
  ShareUtil share{context};
  SimpleAnalysis analysis{context};
  Tracker tracker{context};
  QVAPI qvapi;
  /// Only in debug mode.
  std::optional<ServerMgr> server;
  /// A capture of the stage by the wrapper made last.
  std::function<platform::Picture()> screenshot;
};

}  // namespace shell
