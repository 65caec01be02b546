/*
 * Fetches a picture over HTTP, decodes it as PNG and keeps it in `front.nacitana_ikona`, from
 * which `hold_badge` puts it on screen. `loadVantoLogo` begins with the first path of the table,
 * and a failed reply or decoding goes through `onError` to the next one. The callbacks hold the
 * front end by reference, so it has to outlive both requests.
 */
#include "game/root/maker_badge.h"

namespace game {
namespace {

// In the order tried.
constexpr std::string_view kBadgePaths[] = {
    "/assets/andro_ikony_tundrafox.png", "/assets/andro_ikony02.png", "/assets/andro_ikony02.png"};

void request_badge(FrontEnd& front, std::size_t attempt);

void centre(platform::DisplayObject& badge) {
  // Minus half the size puts the middle on the parent's origin: a badge of 120 by 60 goes to -60,
  // -30.
  badge.set_position({-badge.width() / 2, -badge.height() / 2});
}

void onCompleteHandler(FrontEnd& front, std::shared_ptr<const platform::Picture> picture) {
  front.nacitana_ikona = std::make_shared<Clip>();
  front.nacitana_ikona->set_graphic(std::move(picture));
  centre(*front.nacitana_ikona);
  front.nacitanie = true;
}

void onError(FrontEnd& front, std::size_t attempt, const std::string& cause) {
  front.game.runtime.log.write("maker badge: " + cause);
  // Attempts 0 and 1 lead to another request; attempt 2 is the last and leaves the clip as it was.
  if (attempt + 1 < std::size(kBadgePaths)) request_badge(front, attempt + 1);
}

void request_badge(FrontEnd& front, std::size_t attempt) {
  const std::string url = maker_url(front, kBadgePaths[attempt]);
  // Without a host no path could work, so the chain ends here with no log line.
  if (url.empty()) return;
  front.badge_request = front.game.runtime.http->get(url, [&front, attempt](const auto& reply) {
    if (!reply.ok()) return onError(front, attempt, reply.error);
    front.badge_decoding = front.game.runtime.pictures.decode(
        reply.body,
        [&front, attempt](const platform::DecodedPicture& decoded) {
          if (!decoded.picture) return onError(front, attempt, decoded.error);
          onCompleteHandler(front, decoded.picture);
        },
        platform::kPngOnly);
  });
}

}  // namespace

std::string maker_url(const FrontEnd& front, std::string_view path) {
  const std::string host = front.game.runtime.settings.get("maker_server");
  return host.empty() ? "" : "http://" + host + std::string(path);
}

void loadVantoLogo(FrontEnd& front) {
  front.nacitana_ikona = std::make_shared<Clip>();
  front.nacitana_ikona->name = "nacitana_ikona";
  request_badge(front, 0);
}

void hold_badge(FrontEnd& front, Clip& holder) {
  holder.stop();
  holder.get("podklad").set_visible(false);
  // Until `loadVantoLogo` has made the clip, the holder plays again from frame 1 and so comes
  // round to this script once more.
  if (!front.nacitana_ikona) return holder.goto_and_play(1);
  platform::DisplayObject& logi = *front.nacitana_ikona;
  centre(logi);
  holder.add_child(logi);
}

}  // namespace game
