#pragma once

#include "platform/device/device.h"

/// The parts of `make_desktop_device`.
namespace platform {

std::unique_ptr<Dialogs> make_desktop_dialogs(Runtime& runtime);
std::unique_ptr<Gallery> make_desktop_gallery(Runtime& runtime);
void add_desktop_adverts(Runtime& runtime, Device& device);

}  // namespace platform
