// The editor's window: the shot with its objects in a canvas that zooms and scrolls, a toolbar of
// tools, colours, width and fill, and Done. The rules are the core's Editor; this side turns
// messages into its calls and paints what it shows from a back buffer of the composed picture,
// of which a change redraws only the area it touched.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/editor.h"
#include "editor/view.h"
#include "image/image.h"
#include "image/rect.h"
#include "lang/strings.h"
#include "ui/tooltips.h"
#include "ui/window.h"

namespace tessellum {

class EditorWindow : public ui::Window {
 public:
  // The texts are read from `strings` when the window opens.
  explicit EditorWindow(const Strings& strings) : strings_(strings) {}

  // Opens over `shot`, taken at `place` (on whose monitor the window opens), owned by `owner`.
  // `done` is given the composed picture when the user is done. False when it is open already or
  // could not be made.
  bool Open(const Image& shot, const Rect& place, HWND owner, std::function<void(Image)> done);
  bool IsOpen() const { return Handle() != nullptr; }
  // The Pin button and Ctrl+T hand `pin` the picture as composed so far; the editor stays open.
  void SetPin(std::function<void(Image)> pin) { pin_ = std::move(pin); }
  // `closed` hears of the next closing of the editor, by Done or not (the pin whose picture it
  // edits comes back); it is forgotten then.
  void WhenClosed(std::function<void()> closed) { closed_ = std::move(closed); }
  // The program ends: what was drawn is handed on as by Done, without a question.
  void HandOnAndClose();
  // Esc or closing: with changes, the question first; whether the editor closed.
  bool Leave();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool MakeToolbar();
  void Translate();
  void Layout();
  int ToolbarHeight() const;
  RECT Canvas() const;

  void OnButton(int id, int code);
  void OnKey(WPARAM key);
  void OnWheel(WPARAM wParam, LPARAM lParam, bool horizontal);
  void Pointer(UINT message, LPARAM lParam, WPARAM wParam);
  void ChooseTool(Tool tool);
  void ChooseColour(Colour colour);
  void Done();
  void Pin();
  void Close();

  // The objects shown changed (or may have): the back buffer is composed again where they did,
  // and the canvas repainted there and where the selection's marks were and are.
  void Update();
  void ViewChanged();
  void ApplySlack();
  void Paint();
  void DrawButton(const DRAWITEMSTRUCT& item);
  // The canvas rectangle that shows `area` of the picture.
  RECT OnCanvas(const Rect& area) const;
  // Where the selection's handles, outlines and band lie, in picture pixels.
  std::optional<Rect> Marks() const;
  std::vector<Object> Shown() const;

  const Strings& strings_;
  std::function<void(Image)> done_;
  std::function<void(Image)> pin_;
  std::function<void()> closed_;
  std::optional<Editor> editor_;
  std::optional<EditorView> view_;
  // The shot with the objects composed in, at the picture's size; painted scaled from here.
  Image picture_;
  HDC pictureDc_ = nullptr;
  HGDIOBJ pictureDcOld_ = nullptr;
  Rect pictureRect_{};
  std::vector<Object> composed_;
  std::optional<Rect> marks_;
  int dpi_ = 96;
  int toolbarRows_ = 1;
  HFONT font_ = nullptr;
  std::array<HWND, 7> tools_{};
  std::array<HWND, 10> colours_{};
  HWND more_ = nullptr;
  HWND width_ = nullptr;
  HWND fill_ = nullptr;
  HWND undo_ = nullptr;
  HWND redo_ = nullptr;
  HWND doneButton_ = nullptr;
  HWND pinButton_ = nullptr;
  // Made with each window: the tips' own window goes with it.
  std::unique_ptr<ui::Tooltips> tips_;
  COLORREF customColours_[16]{};
  bool panning_ = false;
};

}  // namespace tessellum
