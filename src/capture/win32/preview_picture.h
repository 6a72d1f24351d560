// The preview page's picture: the screenshot drawn by the fit rule into its box, read from the
// image's own pixels at every paint, so the page never holds a copy of its own.
#pragma once

#include <windows.h>

#include "image/image.h"

namespace tessellum {

class PreviewPicture {
 public:
  PreviewPicture() = default;
  PreviewPicture(const PreviewPicture&) = delete;
  PreviewPicture& operator=(const PreviewPicture&) = delete;
  ~PreviewPicture();

  // Takes over the painting of a static control; `image` must outlive the control.
  bool Attach(HWND control, const Image& image);

  // Paints again: the image was replaced or emptied.
  void Refresh();

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR id, DWORD_PTR self);
  void Paint();

  HWND control_ = nullptr;
  const Image* image_ = nullptr;
};

}  // namespace tessellum
