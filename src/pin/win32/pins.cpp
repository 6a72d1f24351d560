#include "pin/win32/pins.h"

#include "capture/win32/screen_capture.h"
#include "pin/pin_layout.h"

namespace tessellum {

bool Pins::Open(std::shared_ptr<const Image> picture, std::optional<Rect> place) {
  Sweep();
  if (!picture || picture->Empty()) return false;
  const Rect at = PinPlace(picture->Width(), picture->Height(), place, DesktopMonitors(), PointerPosition());
  auto pin = std::make_unique<PinWindow>(strings_, [this](PinWindow& pin, PinRequest request) { OnRequest(pin, request); });
  if (!pin->Open(std::move(picture), at)) return false;
  pins_.push_back({nextSerial_++, std::move(pin)});
  return true;
}

void Pins::CloseAll() {
  // The windows go now; their objects, which may be answering a message of their own, at the next sweep.
  for (auto& pin : pins_) pin.window->Close();
}

std::size_t Pins::Count() {
  Sweep();
  return pins_.size();
}

void Pins::Sweep() {
  std::erase_if(pins_, [](const Held& pin) { return !pin.window->IsOpen(); });
}

void Pins::KeepOnTop(bool onTop) {
  for (auto& pin : pins_) pin.window->KeepOnTop(onTop);
}

PinWindow* Pins::Find(std::uint64_t serial) const {
  for (const Held& pin : pins_) {
    if (pin.serial == serial) return pin.window->IsOpen() ? pin.window.get() : nullptr;
  }
  return nullptr;
}

void Pins::OnRequest(PinWindow& pin, PinRequest request) {
  // The picture is held here while the port works: the pin may be closed meanwhile.
  const std::shared_ptr<const Image> picture = pin.Picture();
  if (!picture) return;
  switch (request) {
    case PinRequest::kCopy:
      if (ports_.copy) ports_.copy(*picture);
      break;
    case PinRequest::kSave:
      // The dialog and its questions would be hidden under a large pin.
      KeepOnTop(false);
      if (ports_.save) ports_.save(*picture);
      KeepOnTop(true);
      break;
    case PinRequest::kEdit:
      Edit(pin);
      break;
    case PinRequest::kCloseAll:
      CloseAll();
      break;
  }
}

void Pins::Edit(PinWindow& pin) {
  if (!ports_.edit) return;
  std::uint64_t serial = 0;
  for (const Held& held : pins_) {
    if (held.window.get() == &pin) serial = held.serial;
  }
  // The pin stands aside while its picture is edited, so that it covers no part of the editor;
  // Done puts the edited picture in its place, and leaving the editor brings it back as it was.
  const Rect place = pin.Shown();
  auto done = [this, serial, place](Image picture) {
    if (PinWindow* edited = Find(serial)) {
      edited->Replace(std::make_shared<const Image>(std::move(picture)));
    } else {
      // Its pin was closed meanwhile: what was drawn is not lost.
      Open(std::move(picture), place);
    }
  };
  auto closed = [this, serial] {
    if (PinWindow* edited = Find(serial)) edited->Show();
  };
  if (ports_.edit(*pin.Picture(), place, std::move(done), std::move(closed))) pin.Hide();
}

}  // namespace tessellum
