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
#include <utility>
#include <vector>

#include "editor/editor.h"
#include "editor/win32/editor_services.h"
#include "editor/view.h"
#include "editor/win32/text_glyphs.h"
#include "image/image.h"
#include "image/rect.h"
#include "lang/strings.h"
#include "settings/font_choice.h"
#include "settings/settings.h"
#include "ui/tooltips.h"
#include "ui/window.h"

namespace tessellum {

// The tools on the toolbar, in its order.
constexpr int kToolCount = 11;

class EditorWindow : public ui::Window {
 public:
  // The texts are read from `strings` when the window opens; the text tool offers `fonts`, and
  // starts with the choices of `settings`, where it keeps those the user makes.
  EditorWindow(const Strings& strings, FontChoice& fonts, Settings& settings)
      : strings_(strings), fonts_(fonts), settings_(settings) {}

  // Opens over `shot`, taken at `place` (on whose monitor the window opens), owned by `owner`.
  // `done` is given the composed picture when the user is done. False when it is open already or
  // could not be made.
  bool Open(const Image& shot, const Rect& place, HWND owner, std::function<void(Image)> done,
            EditorServices services = {});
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
  // The text tool's part: its controls, the keys and characters typed into a box, the clipboard.
  bool MakeTextControls();
  void TranslateTextControls();
  void OnTextControl(int id, int code);
  void ShowTextChoices();
  // As wide as the longest font name in the toolbar's font.
  int FontListWidth() const;
  bool OnTypingKey(WPARAM key);
  void OnCharacter(wchar_t c);
  void CopyTypedText();
  void PasteText();
  void PaintTyping(HDC dc, double originX, double originY);
  void Done();
  void Pin();
  void Close();
  // Ctrl+S and Ctrl+C: the picture as Done would hand it on, saved as a copy or copied.
  void SaveCopy();
  void CopyPicture();
  void StyleChosen();
  // Space held: a drag pans the view instead of drawing.
  void Pan(UINT message, POINT at);

  // The objects shown changed (or may have): the back buffer is composed again where they did,
  // and the canvas repainted there and where the selection's marks were and are.
  void Update();
  void ViewChanged();
  void ApplySlack();
  void Paint();
  void DrawButton(const DRAWITEMSTRUCT& item);
  // Darkens what the crop (or the one being drawn) leaves out, and outlines the one being drawn.
  void ShadeOutsideCrop(HDC dc, double ox, double oy, double z) const;
  // The kind and strength the list stands for: the tool's, or a lone selected area's own.
  std::pair<Redaction, int> ListedStrength() const;
  // The block sizes or blur radii the list offers now, the chosen one selected.
  void ShowStrengths();
  // The canvas rectangle that shows `area` of the picture.
  RECT OnCanvas(const Rect& area) const;
  // Where the selection's handles, outlines and band lie, in picture pixels.
  std::optional<Rect> Marks() const;
  std::vector<Object> Shown() const;

  const Strings& strings_;
  FontChoice& fonts_;
  Settings& settings_;
  GdiTextGlyphs glyphs_;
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
  Rect shownCrop_{};
  bool shownPending_ = false;
  std::optional<std::pair<Redaction, int>> listed_;
  int dpi_ = 96;
  int toolbarRows_ = 1;
  HFONT font_ = nullptr;
  std::array<HWND, kToolCount> tools_{};
  std::array<HWND, 10> colours_{};
  HWND more_ = nullptr;
  HWND width_ = nullptr;
  HWND fill_ = nullptr;
  HWND strength_ = nullptr;
  HWND undo_ = nullptr;
  HWND redo_ = nullptr;
  HWND doneButton_ = nullptr;
  HWND textTool_ = nullptr;
  HWND fontList_ = nullptr;
  HWND textSize_ = nullptr;
  HWND bold_ = nullptr;
  HWND italic_ = nullptr;
  HWND background_ = nullptr;
  std::vector<int> sizes_;
  // What the text controls show, so that they are set only when it changes.
  std::optional<TextFont> shownFont_;
  std::optional<Fill> shownBackground_;
  // The first half of a character typed as a surrogate pair, until its second half comes.
  wchar_t highSurrogate_ = 0;
  HWND pinButton_ = nullptr;
  // Made with each window: the tips' own window goes with it.
  std::unique_ptr<ui::Tooltips> tips_;
  COLORREF customColours_[16]{};
  bool panning_ = false;
  bool spaceHeld_ = false;
  POINT panFrom_{};
  EditorServices services_;
};

}  // namespace tessellum
