// Every pin the program shows: opened from a picture in one call, each with its own window, all
// kept through changes of the work mode and closed with the program. A closed pin lets go of its
// picture at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "image/image.h"
#include "image/rect.h"
#include "lang/strings.h"
#include "pin/win32/pin_window.h"

namespace tessellum {

// What the pins ask of the program: the program's own clipboard copy, save dialog and editor.
struct PinPorts {
  std::function<void(const Image& picture)> copy;
  std::function<void(const Image& picture)> save;
  // Opens the editor over `picture` (taken at `place`): `done` hears the edited picture, `closed`
  // that the editor closed, either way. False when the editor cannot open now.
  std::function<bool(const Image& picture, const Rect& place, std::function<void(Image)> done,
                     std::function<void()> closed)>
      edit;
};

class Pins {
 public:
  Pins(const Strings& strings, PinPorts ports) : strings_(strings), ports_(std::move(ports)) {}

  // Pins `picture` at 100 %: at `place` (an area's own place on the screen), else centred on the
  // monitor under the pointer; false when its window could not be made.
  bool Open(std::shared_ptr<const Image> picture, std::optional<Rect> place);
  bool Open(Image picture, std::optional<Rect> place) {
    return Open(std::make_shared<const Image>(std::move(picture)), place);
  }
  void CloseAll();
  std::size_t Count();

 private:
  void OnRequest(PinWindow& pin, PinRequest request);
  void Edit(PinWindow& pin);
  // Every pin above the others, or at their level while a dialog of the program is open for one.
  void KeepOnTop(bool onTop);
  // Forgets the pins whose windows are gone.
  void Sweep();

  // The pin of a serial number, while its window is open; null otherwise. The editor's answers
  // find their pin by its number, which no later pin takes.
  PinWindow* Find(std::uint64_t serial) const;

  struct Held {
    std::uint64_t serial;
    std::unique_ptr<PinWindow> window;
  };
  const Strings& strings_;
  PinPorts ports_;
  std::vector<Held> pins_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace tessellum
