#include "shell/util/res/formats.h"

#include "shell/display/pictures.h"

namespace shell {

void LibRes::build() {
  if (has_scheme(url)) return reject("a code module must be a file of the application");
  const CodeDomain::Module module = context_.domain.load(data);
  content = module.content;
  linkageClass = module.root_class;
  Res::build();
}

void ImageRes::build() {
  bitmapData = std::make_shared<const platform::Picture>(platform::Picture::decode(data));
  content = make_bitmap(bitmapData);
  linkageClass = "Bitmap";
  state = ResState::LoadComplete;
  finish();
}

bool ImageRes::dispose() {
  bitmapData.reset();
  content.reset();
  return true;
}

}  // namespace shell
