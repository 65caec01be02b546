/*
 * Turns a comma-separated server reply into clickable icon tiles. build() checks the reply, takes
 * the first item as the atlas address and requests that picture; make_tiles() then pairs each
 * remaining link with the atlas cell of the same position and finishes the resource. A bad reply,
 * a wrong kind of resource or a failed download ends in reject() instead.
 */
#include "shell/promotion/cross_promotion_config.h"

#include "shell/display/pictures.h"
#include "shell/util/reply.h"
#include "shell/util/res/formats.h"

namespace shell {
namespace {

constexpr int kCellSize = 256;
constexpr int kCellsInARow = 4;
// All that the largest picture can hold; each tile costs a quarter of a megabyte.
constexpr std::size_t kMostTiles = 64;

class PromotionEntryNative : public platform::Clip {
 public:
  PromotionEntryNative(platform::Dialogs& dialogs, const std::string& link) {
    name = link;
    hand_cursor = true;
    on(platform::event::kClick, "open", [&dialogs, link] {
      platform::is_web_address(link) ? dialogs.open_in_browser(link)
                                     : dialogs.open_store_page(link);
    });
  }

  void show_cell(const platform::Picture& atlas, int cell) {
    constexpr double kScale = 116.0 / kCellSize;
    // Cells count from 0 along the rows: cell 6 is row 1, column 2, so the atlas is shifted by
    // -512 and -256 to bring it to the icon's origin.
    const auto [row, column] = std::div(cell, kCellsInARow);
    auto icon = platform::Picture::filled(kCellSize, kCellSize, platform::kWhite);
    icon.draw(atlas, {.tx = -1.0 * kCellSize * column, .ty = -1.0 * kCellSize * row});
    const platform::ClipPtr bitmap = make_bitmap(std::move(icon));
    bitmap->set_scale(kScale);
    // The icon becomes 116 units wide and starts about 2.7 units left of the origin, so it
    // overfills the 111 by 113 window.
    bitmap->set_x(-6 * kScale);
    add_child(*bitmap);
    set_window(platform::Rect{0, 0, 111, 113});
  }
};

}  // namespace

void CrossPromotionConfig::build() {
  const nlohmann::json reply = parse_reply(data);
  const int error_code = integer_at(reply, "errorCode");
  context_.trace("[CrossPromotion]" + path);
  context_.trace("[CrossPromotion]" + std::to_string(error_code));
  if (error_code != 0) return reject("error code " + std::to_string(error_code));

  std::vector<std::string> links = split(text_at(reply, "result"), ",");
  const std::string atlas_url = links.front();
  if (!platform::is_web_address(atlas_url)) return reject("the atlas is not at a web address");
  links.erase(links.begin());
  // Taking the smaller size means resize() can only shorten the list; the atlas address is already
  // gone and doesn't count.
  links.resize(std::min(links.size(), kMostTiles));
  resources_.getResAsync(atlas_url,
                         while_alive([this, links](Res& atlas) { make_tiles(atlas, links); }),
                         {.resFactory = resources_.kind<ImageRes>(),
                          .onFailure = while_alive([this](Res&) { reject("no atlas"); })});
}

void CrossPromotionConfig::make_tiles(const Res& atlas, const std::vector<std::string>& links) {
  // The cache may hold the address as another kind.
  const auto* image = dynamic_cast<const ImageRes*>(&atlas);
  if (!image) return reject("the atlas is no picture");
  for (const std::string& link : links) {
    // The size before the push is the cell number, so the first link gets cell 0.
    dataProvider.push_back(
        createEntry(*image->bitmapData, static_cast<int>(dataProvider.size()), link));
  }
  context_.scheduler.callLater(while_alive([this] { finish(); }));
}

platform::ClipPtr CPConfigNative::createEntry(const platform::Picture& atlas, int cell,
                                              const std::string& link) {
  auto tile = std::make_shared<PromotionEntryNative>(*context_.device.dialogs, link);
  tile->show_cell(atlas, cell);
  return tile;
}

}  // namespace shell
