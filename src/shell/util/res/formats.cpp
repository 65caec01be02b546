#include "shell/util/res/formats.h"

#include "shell/display/pictures.h"
#include "shell/util/strings.h"

namespace shell {
namespace {

// A path that names a format holds that one; any other may hold any of the three.
platform::PictureFormats formats_named_by(const std::string& extension) {
  const std::string name = lower_case(extension);
  if (name == ".png") return platform::kPngOnly;
  if (name == ".jpg") return {.png = false, .gif = false};
  if (name == ".gif") return {.png = false, .jpeg = false};
  return {};
}

}  // namespace

void LibRes::build() {
  if (has_scheme(url)) return reject("a code module must be a file of the application");
  const CodeDomain::Module module = context_.domain.load(data);
  content = module.content;
  linkageClass = module.root_class;
  Res::build();
}

// Off the frame's path: a picture from a server may be built to take minutes.
void ImageRes::build() {
  decoding_ = context_.runtime.pictures.decode(
      data, while_alive([this](const platform::DecodedPicture& decoded) {
        if (!decoded.picture) return reject(decoded.error);
        bitmapData = decoded.picture;
        content = make_bitmap(bitmapData);
        linkageClass = "Bitmap";
        state = ResState::LoadComplete;
        finish();
      }),
      formats_named_by(extension()));
}

bool ImageRes::dispose() {
  bitmapData.reset();
  content.reset();
  return true;
}

}  // namespace shell
