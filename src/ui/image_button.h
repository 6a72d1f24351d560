// A flat button that shows a picture for each of its states (normal, hover, pressed) and no text.
// A click sends WM_COMMAND with the button's id and BN_CLICKED to the parent, as a push button does.
#pragma once

#include <windows.h>

#include "ui/window.h"

namespace tessellum::ui {

class ImageButton : public Window {
 public:
  struct Images {
    const wchar_t* normal;  // bitmap resource names
    const wchar_t* hover;
    const wchar_t* pressed;
    const wchar_t* disabled;
  };

  ImageButton() = default;
  ~ImageButton() override;

  bool Create(HWND parent, int id, int x, int y, int size, const Images& images, HCURSOR cursor);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HDC dc);
  void SetState(bool hover, bool pressed);

  HBITMAP normal_ = nullptr;
  HBITMAP hover_ = nullptr;
  HBITMAP pressed_ = nullptr;
  HBITMAP disabled_ = nullptr;
  bool isHover_ = false;
  bool isPressed_ = false;
};

}  // namespace tessellum::ui
