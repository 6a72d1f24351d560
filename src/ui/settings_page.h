// A settings page dialog with the look that its template cannot express: the red warning word,
// the style boxes written in their own styles, the colour swatches, the note pictures and the
// inscription preview's pixel size. Pages that handle messages of their own derive from it and
// pass what they leave to SettingsPage::HandleMessage. The pages hold hot-key, track bar and
// up-down controls, whose classes the program registers (InitCommonControlsEx) before it creates
// a page.
#pragma once

#include <windows.h>

#include <array>
#include <map>
#include <unordered_map>

#include "ui/window.h"

namespace tessellum {

class SettingsPage : public ui::Dialog {
 public:
  SettingsPage() = default;
  ~SettingsPage() override;

  // The colour of a label's text (the warning word is red from the start).
  void SetLabelColour(int controlId, COLORREF colour);

  // The colour a font or background swatch shows; black until set.
  void SetSwatchColour(int controlId, COLORREF colour);
  COLORREF SwatchColour(int controlId) const;

  // The page's control with this id, or null. Looked up in an index of the template's controls:
  // a search among the windows costs a round trip to the window system each time, and reading or
  // showing the settings looks up every control.
  HWND Control(int controlId) const;

 protected:
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnInitDialog();
  void DrawSwatch(const DRAWITEMSTRUCT& item) const;
  // The language list draws each item with its language's picture before the name.
  void DrawLanguageItem(const DRAWITEMSTRUCT& item) const;

  std::unordered_map<int, HWND> controls_;
  std::map<int, HFONT> styleFonts_;  // by control id
  std::map<int, COLORREF> labelColours_;
  std::map<int, COLORREF> swatches_;
  std::array<HBITMAP, 2> languagePictures_{};
};

}  // namespace tessellum
