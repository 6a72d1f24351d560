// The viewer: a window of its own that shows the screenshot at its own size (scaled down only
// where the window is smaller), bordered and centred on the monitor of the shot, or borderless over
// the whole of the monitor it is on.
#pragma once

#include <windows.h>

#include <string>

#include "image/image.h"
#include "capture/viewer_layout.h"
#include "lang/strings.h"
#include "ui/window.h"

namespace tessellum {

class ShotViewer : public ui::Window {
 public:
  // The texts are read from `strings` each time the window is activated.
  explicit ShotViewer(const Strings& strings) : strings_(strings) {}

  // Created once, hidden, borderless and 1 x 1.
  bool Create();

  bool Visible() const { return Handle() && IsWindowVisible(Handle()); }

  // Opens the bordered window for the image, on the monitor that holds most of `place` (where the
  // shot was taken); the image is read at every paint until the window closes, its pixels never
  // copied.
  void ShowPicture(const Image& image, const Rect& place);

  // The three items of the window's menu: Fullscreen, View normal and Close.
  void Fullscreen();
  void ViewNormal();
  void Close();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Activated();
  void Toggle();
  void ShowMenu(LPARAM at);
  void Paint();
  void SetBorder(bool sizeable);
  Rect Bounds() const;

  const Strings& strings_;
  const Image* image_ = nullptr;
  ViewerLayout layout_;
  std::wstring fullscreenText_;
  std::wstring viewNormalText_;
  std::wstring closeText_;
};

}  // namespace tessellum
