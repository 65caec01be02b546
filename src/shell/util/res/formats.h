#pragma once

#include "shell/util/res/res.h"

namespace shell {

/// A code module of the application package, loaded into the app's code domain.
class LibRes : public Res {
 public:
  using Res::Res;

  platform::ClipPtr content;
  std::string linkageClass;

 protected:
  void build() override;
};

/// A PNG, JPEG or GIF picture, of the format that its path's extension names if it names one.
class ImageRes : public LibRes {
 public:
  using LibRes::LibRes;

  std::shared_ptr<const platform::Picture> bitmapData;

  bool dispose() override;

 protected:
  void build() override;

 private:
  platform::PictureJob decoding_;
};

}  // namespace shell
