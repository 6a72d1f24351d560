// The editor window's text tool: its button and choices (font, size, bold, italic, background),
// the keys and characters typed into a box, the clipboard's plain text, and the caret.
#include "editor/win32/editor_window.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "lang/text_ids.h"
#include "resource.h"
#include "ui/dpi.h"
#include "ui/text.h"

namespace tessellum {
namespace {

// In ascending order, which ShowTextChoices counts on when it finds the place for a size that is
// not among them.
constexpr int kTextSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 40, 48, 56, 64, 72, 96, 128};
// The order is that of the values of Fill: a row's index in the list is cast to Fill and back, and
// the stored setting is clamped to 0 to 2.
constexpr int kBackgroundTexts[3] = {kTextNoBackground, kTextSolidBackground, kTextHalfBackground};
// The size new text takes at first, in pixels at 100 %.
constexpr int kFirstTextSize = 20;

// Makes a child with no text and no size. For a child window the menu argument carries the
// control's id, the one its WM_COMMAND messages bring back.
HWND MakeTextChild(HWND parent, const wchar_t* cls, DWORD style, int id) {
  return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// The system's message font when it is installed, else "Segoe UI", else "Arial", else the rule's.
std::wstring FirstFace(const std::vector<std::string>& fonts) {
  NONCLIENTMETRICSW metrics{sizeof metrics};
  std::vector<std::string> wanted;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    wanted.push_back(ui::Narrow(metrics.lfMessageFont.lfFaceName));
  }
  wanted.push_back("Segoe UI");
  wanted.push_back("Arial");
  // The order of `wanted` decides, not that of `fonts`: the first face that is installed under
  // exactly that name wins.
  for (const std::string& face : wanted) {
    if (std::find(fonts.begin(), fonts.end(), face) != fonts.end()) return ui::Widen(face);
  }
  return ui::Widen(ChosenFont(fonts, "Arial"));
}

}  // namespace

// Needs the window and `editor_` to exist already. On false the controls that were made stay
// children of the window and go with it.
bool EditorWindow::MakeTextControls() {
  const HWND w = Handle();
  textTool_ = MakeTextChild(w, L"BUTTON", BS_OWNERDRAW, IDC_EDITOR_TEXT_TOOL);
  fontList_ = MakeTextChild(w, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, IDC_EDITOR_FONT);
  textSize_ = MakeTextChild(w, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, IDC_EDITOR_FONT_SIZE);
  bold_ = MakeTextChild(w, L"BUTTON", BS_AUTOCHECKBOX | BS_PUSHLIKE, IDC_EDITOR_BOLD);
  italic_ = MakeTextChild(w, L"BUTTON", BS_AUTOCHECKBOX | BS_PUSHLIKE, IDC_EDITOR_ITALIC);
  background_ = MakeTextChild(w, WC_COMBOBOXW, CBS_DROPDOWNLIST, IDC_EDITOR_BACKGROUND);
  if (!textTool_ || !fontList_ || !textSize_ || !bold_ || !italic_ || !background_) return false;

  // The lists lack CBS_SORT, so the rows keep the order in which they are added here.
  const std::vector<std::string>& fonts = fonts_.SortedFonts();
  for (const std::string& face : fonts) {
    SendMessageW(fontList_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ui::Widen(face).c_str()));
  }
  // The choices of the last time, where they still hold.
  TextFont font;
  const std::string& stored = settings_.EditorTextFont;
  const bool installed = std::find(fonts.begin(), fonts.end(), stored) != fonts.end();
  // A font that was removed since it was chosen is not in the list, so the first face takes its
  // place.
  font.face = !stored.empty() && installed ? ui::Widen(stored) : FirstFace(fonts);
  // A stored size of 0 or less means none was kept. The first size then follows the monitor: 20 at
  // 100 %, 30 at 150 %.
  font.size = settings_.EditorTextSize > 0 ? settings_.EditorTextSize : MulDiv(kFirstTextSize, dpi_, ui::kDefaultDpi);
  font.bold = settings_.EditorTextBold;
  font.italic = settings_.EditorTextItalic;
  // The editor gets only the address of `glyphs_`. That member is declared before `editor_` and so
  // is destroyed after it; keep that order.
  editor_->SetTextMeasure(&glyphs_);
  editor_->SetTextFont(font);
  // The number comes from the settings and may be anything, so it is brought into the range of
  // Fill before the cast.
  editor_->SetTextBackground(static_cast<Fill>(std::clamp(settings_.EditorTextBackground, 0, 2)));
  // The controls are new and show nothing yet. Without forgetting what the last ones showed,
  // ShowTextChoices would leave them unset when the choices are the same.
  shownFont_.reset();
  shownBackground_.reset();
  return true;
}

// Measures each name with the toolbar's font selected into the list's DC, as a DC from GetDC does
// not start with the control's own font.
int EditorWindow::FontListWidth() const {
  HDC dc = GetDC(fontList_);
  HGDIOBJ old = SelectObject(dc, font_);
  int widest = 0;
  for (const std::string& face : fonts_.SortedFonts()) {
    const std::wstring name = ui::Widen(face);
    SIZE size{};
    GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &size);
    widest = std::max<int>(widest, size.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(fontList_, dc);
  // Room for the field's frame and its arrow; past a limit a name is cut rather than the toolbar.
  const int width = widest + ui::ScaleToDpi(8, dpi_) + GetSystemMetrics(SM_CXVSCROLL);
  // At 100 %, a widest name of 150 and an arrow of 17 give 150 + 8 + 17 = 175, which stands; names
  // of 400 end at 320, and an empty list gets 120.
  return std::clamp(width, ui::ScaleToDpi(120, dpi_), ui::ScaleToDpi(320, dpi_));
}

void EditorWindow::TranslateTextControls() {
  const auto text = [this](int id) { return ui::Widen(strings_.Lookup(id)); };
  tips_->Set(Handle(), textTool_, text(kTextToolText));
  tips_->Set(Handle(), fontList_, text(kTextFont));
  tips_->Set(Handle(), textSize_, text(kTextFontSize));
  SetWindowTextW(bold_, text(kTextBoldLetter).c_str());
  tips_->Set(Handle(), bold_, text(kTextBold));
  SetWindowTextW(italic_, text(kTextItalicLetter).c_str());
  tips_->Set(Handle(), italic_, text(kTextItalic));
  // Emptied first, so that a second call replaces the texts instead of adding them again. This
  // also drops the selection, which is why `shownBackground_` is forgotten below before the
  // choices are shown.
  SendMessageW(background_, CB_RESETCONTENT, 0, 0);
  for (int id : kBackgroundTexts) SendMessageW(background_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text(id).c_str()));
  shownBackground_.reset();
  ShowTextChoices();
}

// Brings the controls in line with the editor, touching them only where its choice differs from
// the one last shown. CB_SETCURSEL sends no CBN_SELCHANGE, so this does not come back through
// OnTextControl.
void EditorWindow::ShowTextChoices() {
  const TextFont& font = editor_->CurrentTextFont();
  if (shownFont_ != font) {
    // The search from -1 covers the whole list. A face that is not in it gives CB_ERR, also -1,
    // with which CB_SETCURSEL clears the selection.
    const LRESULT face = SendMessageW(fontList_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(font.face.c_str()));
    SendMessageW(fontList_, CB_SETCURSEL, static_cast<WPARAM>(face), 0);
    // The list holds the usual sizes and the one in use, whatever it is.
    sizes_.assign(std::begin(kTextSizes), std::end(kTextSizes));
    // A size of 30 goes between 28 and 32, at index 12. `sizes_` and the rows of the list must
    // match one for one, since OnTextControl takes the chosen row as an index into `sizes_`.
    if (std::find(sizes_.begin(), sizes_.end(), font.size) == sizes_.end()) {
      sizes_.insert(std::upper_bound(sizes_.begin(), sizes_.end(), font.size), font.size);
    }
    SendMessageW(textSize_, CB_RESETCONTENT, 0, 0);
    for (int size : sizes_) SendMessageW(textSize_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(size).c_str()));
    SendMessageW(textSize_, CB_SETCURSEL, static_cast<WPARAM>(std::find(sizes_.begin(), sizes_.end(), font.size) - sizes_.begin()), 0);
    SendMessageW(bold_, BM_SETCHECK, font.bold ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(italic_, BM_SETCHECK, font.italic ? BST_CHECKED : BST_UNCHECKED, 0);
    shownFont_ = font;
  }
  if (shownBackground_ != editor_->CurrentTextBackground()) {
    SendMessageW(background_, CB_SETCURSEL, static_cast<WPARAM>(editor_->CurrentTextBackground()), 0);
    shownBackground_ = editor_->CurrentTextBackground();
  }
}

// Reads the control that changed, hands the new choice to the editor and then stores what the
// editor holds. Choosing the tool itself returns before anything is stored.
void EditorWindow::OnTextControl(int id, int code) {
  if (id == IDC_EDITOR_TEXT_TOOL) {
    ChooseTool(Tool::kText);
    if (IsOpen()) SetFocus(Handle());
    return;
  }
  if (id == IDC_EDITOR_BOLD || id == IDC_EDITOR_ITALIC) {
    // Starts from the whole current font, so that the parts not being changed are kept. The button
    // is an automatic check box: it has already switched when its click arrives, so its state is
    // the new one.
    TextFont font = editor_->CurrentTextFont();
    (id == IDC_EDITOR_BOLD ? font.bold : font.italic) = SendMessageW(id == IDC_EDITOR_BOLD ? bold_ : italic_, BM_GETCHECK, 0, 0) == BST_CHECKED;
    editor_->SetTextFont(font);
    Update();
  } else {
    // Combo boxes also report opening, closing and focus; only a new selection counts.
    if (code != CBN_SELCHANGE) return;
    const HWND list = id == IDC_EDITOR_FONT ? fontList_ : id == IDC_EDITOR_FONT_SIZE ? textSize_ : background_;
    const int chosen = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
    if (chosen < 0) return;
    if (id == IDC_EDITOR_BACKGROUND) {
      editor_->SetTextBackground(static_cast<Fill>(chosen));
    } else {
      TextFont font = editor_->CurrentTextFont();
      if (id == IDC_EDITOR_FONT) {
        // The length leaves out the terminator that CB_GETLBTEXT writes. For "Arial" it is 5: the
        // buffer has 6 characters and is cut back to 5.
        const int length = static_cast<int>(SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(chosen), 0));
        if (length <= 0) return;
        std::wstring face(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(chosen), reinterpret_cast<LPARAM>(face.data()));
        face.resize(static_cast<std::size_t>(length));
        font.face = face;
      } else if (chosen < static_cast<int>(sizes_.size())) {
        font.size = sizes_[static_cast<std::size_t>(chosen)];
      }
      editor_->SetTextFont(font);
    }
    Update();
  }
  const TextFont& chosen = editor_->CurrentTextFont();
  settings_.EditorTextFont = ui::Narrow(chosen.face);
  settings_.EditorTextSize = chosen.size;
  settings_.EditorTextBold = chosen.bold;
  settings_.EditorTextItalic = chosen.italic;
  settings_.EditorTextBackground = static_cast<int>(editor_->CurrentTextBackground());
  // The keys are the canvas's (and the box's being typed into).
  if (IsOpen()) SetFocus(Handle());
}

// Answers true on every path. Keys that act on the box end in Update; those that only lead to a
// character return earlier, as OnCharacter repaints after typing it.
bool EditorWindow::OnTypingKey(WPARAM key) {
  const Modifiers held = {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0};
  const auto press = [&](TextKey textKey) { editor_->TextKeyPressed(textKey, held); };
  switch (key) {
    case VK_ESCAPE: editor_->EndTyping(); break;
    case VK_LEFT: press(TextKey::kLeft); break;
    case VK_RIGHT: press(TextKey::kRight); break;
    case VK_UP: press(TextKey::kUp); break;
    case VK_DOWN: press(TextKey::kDown); break;
    case VK_HOME: press(TextKey::kHome); break;
    case VK_END: press(TextKey::kEnd); break;
    case VK_BACK: press(TextKey::kBackspace); break;
    case VK_DELETE:
      if (held.shift) CopyTypedText();
      press(TextKey::kDelete);
      break;
    case VK_INSERT:
      // Ctrl+Insert copies and Shift+Insert pastes, the older forms of Ctrl+C and Ctrl+V.
      if (held.control) CopyTypedText();
      if (held.shift) PasteText();
      break;
    case 'A':
      if (!held.control) return true;  // a letter: it comes as a character
      press(TextKey::kSelectAll);
      break;
    case 'C':
    case 'X':
    case 'V':
      if (!held.control) return true;
      if (key != 'V') CopyTypedText();
      if (key == 'X') editor_->Type(L"");
      if (key == 'V') PasteText();
      break;
    default: return true;  // every other key is the box's too: the editor's keys wait till typing ends
  }
  Update();
  return true;
}

void EditorWindow::OnCharacter(wchar_t c) {
  if (!editor_->Typing()) return;
  // The control characters of Ctrl+letters, Backspace, Esc and Ctrl+Enter are keys, not text.
  if (c < 0x20 && c != L'\r') return;
  // Characters beyond U+FFFF come as two messages. U+1F600 arrives as D83D, which is only kept,
  // and then DE00, which is joined to it and typed as one string.
  if (c >= 0xD800 && c <= 0xDBFF) {
    highSurrogate_ = c;
    return;
  }
  std::wstring typed;
  if (c >= 0xDC00 && c <= 0xDFFF) {
    // A second half without its first is no character and is dropped.
    if (!highSurrogate_) return;
    typed = {highSurrogate_, c};
  } else {
    typed = {c};
  }
  // Cleared after ordinary characters too, so that a first half left alone is not joined to a much
  // later second one.
  highSurrogate_ = 0;
  editor_->Type(typed);
  Update();
}

void EditorWindow::CopyTypedText() {
  const std::wstring selected = editor_->TypedSelection();
  // With nothing selected the clipboard keeps what it has.
  if (selected.empty() || !OpenClipboard(Handle())) return;
  std::wstring text;
  // Lines in clipboard text end in CR LF. "a\nb" grows from 3 characters to 4, and the block below
  // holds 5 with the terminator.
  for (wchar_t c : selected) text += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
  // Makes this window the clipboard's owner, which must come before SetClipboardData.
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
    if (void* bytes = GlobalLock(memory)) {
      std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(bytes));
      GlobalUnlock(memory);
      // Once this succeeds the system owns the memory and it must not be freed here; only a
      // refused block is still ours.
      if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

void EditorWindow::PasteText() {
  if (!OpenClipboard(Handle())) return;
  std::wstring text;
  // The handle stays the clipboard's: it is locked, copied from and unlocked, but not freed.
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The text ends at its first null or at the end of the block, whichever comes first, so a
      // block without a terminator is not read past its end.
      const std::size_t limit = GlobalSize(data) / sizeof(wchar_t);
      text.assign(chars, std::find(chars, chars + limit, L'\0'));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  if (!text.empty()) editor_->Type(text);
}

// The origin is where the picture's corner lies on the canvas, so picture x falls at originX + x *
// zoom.
void EditorWindow::PaintTyping(HDC dc, double originX, double originY) {
  const double z = view_->Zoom();
  // A box being dragged shows its frame: empty, it would show nothing else.
  if (const std::optional<Object> preview = editor_->Preview(); preview && std::holds_alternative<Text>(preview->shape)) {
    const BoundsF b = GeometryBounds(preview->shape);
    // The 1 is added because a RECT leaves out its right and bottom edges.
    RECT frame{static_cast<LONG>(std::lround(originX + b.left * z)), static_cast<LONG>(std::lround(originY + b.top * z)),
               static_cast<LONG>(std::lround(originX + b.right * z)) + 1, static_cast<LONG>(std::lround(originY + b.bottom * z)) + 1};
    DrawFocusRect(dc, &frame);
  }
  const std::optional<CaretShape> caret = editor_->Caret();
  const std::optional<BoundsF> box = editor_->TypingBox();
  if (!caret || !box) return;
  // Text lies from its corner's pixel on: picture x spans canvas [origin + x * z, ...).
  const double dx = std::lround(box->left) - box->left, dy = std::lround(box->top) - box->top;
  const auto edgeX = [&](double x) { return static_cast<int>(std::lround(originX + (x + dx) * z)); };
  const auto edgeY = [&](double y) { return static_cast<int>(std::lround(originY + (y + dy) * z)); };
  // Two canvas pixels outside the box at any zoom.
  RECT frame{edgeX(box->left) - 2, edgeY(box->top) - 2, edgeX(box->right) + 2, edgeY(box->bottom) + 2};
  DrawFocusRect(dc, &frame);
  for (const BoundsF& s : caret->selection) {
    // Widths are differences of rounded edges, so rectangles that share an edge meet exactly. An
    // overlap would be inverted twice and look unselected.
    PatBlt(dc, edgeX(s.left), edgeY(s.top), edgeX(s.right) - edgeX(s.left), edgeY(s.bottom) - edgeY(s.top), DSTINVERT);
  }
  const int width = std::max(1, ui::ScaleToDpi(1, dpi_));
  // Height also comes from rounded edges, with at least one pixel left when zoomed far out.
  PatBlt(dc, edgeX(caret->top.x), edgeY(caret->top.y), width, std::max(1, edgeY(caret->top.y + caret->height) - edgeY(caret->top.y)),
         DSTINVERT);
}

}  // namespace tessellum
