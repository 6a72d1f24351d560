// A settings page dialog with the look that its template cannot express: label colours, captions
// in styles of their own, colour swatches, and what the looks that its owner hooks in add (the
// Watermark page's, the language list's, the warning word, the notes' pictures). Pages that handle messages of
// their own derive from it and
// pass what they leave to SettingsPage::HandleMessage. The pages hold hot-key, track bar and
// up-down controls, whose classes the program registers (InitCommonControlsEx) before it creates
// a page.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "ui/window.h"

namespace tessellum {

class SettingsPage;

// What a page's own controls add to its template, hooked in by the page's owner before the page is
// made: set up once the controls exist, and the items that it draws itself.
class PageLook {
 public:
  virtual ~PageLook() = default;
  // The page's controls exist (WM_INITDIALOG).
  virtual void Init(SettingsPage& page) = 0;
  // An owner-drawn item of the page; true when this look measured or drew it.
  virtual bool Measure(SettingsPage&, MEASUREITEMSTRUCT&) { return false; }
  virtual bool Draw(SettingsPage&, const DRAWITEMSTRUCT&) { return false; }
};

class SettingsPage : public ui::Dialog {
 public:
  SettingsPage() = default;
  ~SettingsPage() override;

  // Before the page is made of its template.
  void AddLook(std::unique_ptr<PageLook> look) { looks_.push_back(std::move(look)); }

  // The control's caption in the dialog's font with this weight and these styles.
  void SetCaptionStyle(int controlId, LONG weight, bool italic, bool underline, bool strikeOut);

  // The owner-drawn button is a colour swatch, drawn by the page; black until its colour is set.
  void AddSwatch(int controlId) { swatchIds_.insert(controlId); }

  // The colour of a label's text.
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

  std::vector<std::unique_ptr<PageLook>> looks_;
  std::unordered_map<int, HWND> controls_;
  std::map<int, HFONT> styleFonts_;  // by control id
  std::map<int, COLORREF> labelColours_;
  std::set<int> swatchIds_;
  std::map<int, COLORREF> swatches_;
};

}  // namespace tessellum
