/*
 * Runs the window in which a picture is marked up: input messages become calls on editor_, and
 * Update then brings the screen after it. Update composes just the area where composed_ and the
 * objects shown now differ, copies it into picture_ and invalidates that part of the canvas. Paint
 * stretches picture_ through pictureDc_ and draws handles, crop shade and typing marks over it, so
 * these never enter the picture. Open builds editor_, view_ and the back buffer before the window,
 * and Close takes them down after it, so the input handlers that use editor_ test it first.
 */
#include "editor/win32/editor_window.h"

#include <commctrl.h>
#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "capture/monitors.h"
#include "capture/win32/dib.h"
#include "capture/win32/screen_capture.h"
#include "editor/changed_area.h"
#include "editor/composition.h"
#include "editor/hit_test.h"
#include "editor/redaction.h"
#include "lang/text_ids.h"
#include "resource.h"
#include "ui/dpi.h"
#include "ui/text.h"

namespace tessellum {
namespace {

// kTools, kToolTips, kToolKeys and tools_ share one index, which is also a button's id less
// IDC_EDITOR_TOOL_FIRST; a change of order must be made in all of them. The text tool is in none
// of them: it has its own button and its own key case.
constexpr Tool kTools[kToolCount] = {Tool::kSelect, Tool::kArrow, Tool::kLine,     Tool::kRectangle,
                                     Tool::kEllipse, Tool::kPen,  Tool::kHighlighter, Tool::kStep,
                                     Tool::kPixelate, Tool::kBlur, Tool::kCrop};
constexpr int kToolTips[kToolCount] = {kTextToolSelect,   kTextToolArrow, kTextToolLine,        kTextToolRectangle,
                                       kTextToolEllipse,  kTextToolPen,   kTextToolHighlighter, kTextToolStep,
                                       kTextToolPixelate, kTextToolBlur,  kTextToolCrop};
// Capitals, because the virtual key code of a letter in WM_KEYDOWN is its capital, whatever Shift
// does.
constexpr wchar_t kToolKeys[kToolCount] = {L'V', L'A', L'L', L'R', L'E', L'P', L'H', L'N', L'X', L'B', L'C'};
constexpr Colour kColours[10] = {{255, 0, 0},   {255, 128, 0}, {255, 221, 0}, {0, 170, 0},     {0, 170, 255},
                                 {0, 64, 255},  {160, 0, 220}, {0, 0, 0},     {128, 128, 128}, {255, 255, 255}};
// The list's index is cast to Fill and back, so this order must be that of the enum's values.
constexpr int kFillTexts[3] = {kTextNoFill, kTextSolidFill, kTextHalfFill};
// A handle's side on the screen at 96 DPI.
constexpr int kHandleSize = 7;

COLORREF ToColorRef(Colour c) { return RGB(c.red, c.green, c.blue); }

// Plain minima and maxima: an empty rectangle is not left out but still pulls the result to its
// corner.
Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// A key message carries no modifiers as a mouse message does, so they are asked for here.
// GetKeyState sets the top bit of a held key, which makes its value negative.
Modifiers HeldModifiers() {
  return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0};
}

// Made without place or size, which Layout gives later. For a child window the menu parameter
// carries its id, the one WM_COMMAND and WM_DRAWITEM report.
HWND MakeChild(HWND parent, const wchar_t* cls, DWORD style, int id, const wchar_t* text = L"") {
  return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

// Refuses when an editor is already open or the shot is empty. Up to the picture's allocation a
// failure just returns; later ones go through Close, which copes with a half-built editor. `done`
// is called from Done alone: a picture left any other way goes to services_.discarded.
bool EditorWindow::Open(const Image& shot, const Rect& place, HWND owner, std::function<void(Image)> done,
                        EditorServices services) {
  if (IsOpen() || shot.Empty()) return false;
  const std::vector<Monitor> monitors = DesktopMonitors();
  const Monitor* monitor = MonitorOf(monitors, place);
  const Rect work = monitor ? monitor->workArea : place;
  HMONITOR handle = MonitorFromPoint({(work.left + work.right) / 2, (work.top + work.bottom) / 2}, MONITOR_DEFAULTTONEAREST);
  dpi_ = ui::DpiOfMonitor(handle);

  picture_ = NewDibImage(shot.Width(), shot.Height(), 32, {});
  if (picture_.Empty()) return false;
  pictureRect_ = {0, 0, shot.Width(), shot.Height()};
  editor_.emplace(OpenDocument(shot), kHitSlack);
  // The last choices come back; with nothing selected they are no step to undo.
  editor_->SetColour(services.style.colour);
  editor_->SetWidth(services.style.width);
  editor_->SetFill(services.style.fill);
  // Moved only now, as the lines above still read the style from it.
  services_ = std::move(services);
  view_.emplace(shot.Width(), shot.Height());
  // An empty list says that no object is in the back buffer yet, so the first Update composes only
  // what has been added since.
  composed_.clear();
  if (shot.BitsPerPixel() == 32) {
    // Nothing is drawn yet: the back buffer starts as the shot's own pixels, with no composed
    // picture between them (a third picture of the shot's size, and a copy more, at each opening).
    for (int y = 0; y < shot.Height(); ++y) {
      std::memcpy(picture_.Row(y), shot.Row(y), static_cast<std::size_t>(shot.Width()) * 4);
    }
  } else {
    const Image whole = Compose(editor_->Result(), &glyphs_);
    // One copy for the whole picture, which relies on the composed image having the size and the
    // row layout of picture_.
    std::memcpy(picture_.Bits().data(), whole.Bits().data(), whole.SizeInBytes());
  }
  pictureDc_ = CreateCompatibleDC(nullptr);
  // The bitmap put out here is kept because Close must select it back before picture_, which owns
  // the selected one, is let go.
  pictureDcOld_ = SelectObject(pictureDc_, static_cast<DibSectionPixels*>(picture_.Storage())->Bitmap());
  done_ = std::move(done);

  const std::wstring title = ui::Widen(strings_.Lookup(kTextEditorTitle));
  // CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK, which opens a text for typing.
  // WS_CLIPCHILDREN keeps the painting of the strip behind the toolbar off its controls.
  if (!Create({TESSELLUM_EDITOR_WINDOW_CLASS, LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"), nullptr, nullptr,
               CS_DBLCLKS},
              title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, work.left, work.top, work.Width(),
              work.Height(), owner)) {
    Close();
    return false;
  }
  tips_ = std::make_unique<ui::Tooltips>();
  if (!MakeToolbar() || !MakeTextControls()) {
    Close();
    return false;
  }
  Translate();
  // The order counts from here: Layout tells view_ the canvas size, Fit finds the zoom from it,
  // and ApplySlack divides by that zoom.
  Layout();
  view_->Fit();
  ApplySlack();
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
  SetFocus(Handle());
  return true;
}

bool EditorWindow::MakeToolbar() {
  const HWND w = Handle();
  for (int i = 0; i < kToolCount; ++i) tools_[i] = MakeChild(w, L"BUTTON", BS_OWNERDRAW, IDC_EDITOR_TOOL_FIRST + i);
  for (int i = 0; i < 10; ++i) colours_[i] = MakeChild(w, L"BUTTON", BS_OWNERDRAW, IDC_EDITOR_COLOUR_FIRST + i);
  more_ = MakeChild(w, L"BUTTON", BS_PUSHBUTTON, IDC_EDITOR_MORE_COLOURS);
  width_ = MakeChild(w, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, IDC_EDITOR_WIDTH);
  // Left empty here, as is the strength list: Translate fills this one in the current language,
  // and ShowStrengths the other for the kind of redaction at hand.
  fill_ = MakeChild(w, WC_COMBOBOXW, CBS_DROPDOWNLIST, IDC_EDITOR_FILL);
  strength_ = MakeChild(w, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, IDC_EDITOR_STRENGTH);
  undo_ = MakeChild(w, L"BUTTON", BS_PUSHBUTTON, IDC_EDITOR_UNDO);
  redo_ = MakeChild(w, L"BUTTON", BS_PUSHBUTTON, IDC_EDITOR_REDO);
  doneButton_ = MakeChild(w, L"BUTTON", BS_PUSHBUTTON, IDC_EDITOR_DONE);
  pinButton_ = MakeChild(w, L"BUTTON", BS_PUSHBUTTON, IDC_EDITOR_PIN);
  // Entry i stands for kMinimumWidth + i. The selection below and OnButton both convert by that
  // offset, so the entries must stay consecutive.
  for (int width = kMinimumWidth; width <= kMaximumWidth; ++width) {
    SendMessageW(width_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(width).c_str()));
  }
  SendMessageW(width_, CB_SETCURSEL, static_cast<WPARAM>(editor_->CurrentStyle().width - kMinimumWidth), 0);
  return more_ && width_ && fill_ && strength_ && undo_ && redo_ && doneButton_ && pinButton_;
}

void EditorWindow::Translate() {
  const auto text = [this](int id) { return ui::Widen(strings_.Lookup(id)); };
  for (int i = 0; i < kToolCount; ++i) tips_->Set(Handle(), tools_[i], text(kToolTips[i]));
  // The selection's keys that have no button of their own.
  tips_->Set(Handle(), tools_[0], text(kToolTips[0]) + L"; " + text(kTextArrangeKeys));
  listed_.reset();  // the list's tip in this language too
  ShowStrengths();
  for (HWND colour : colours_) tips_->Set(Handle(), colour, text(kTextColour));
  SetWindowTextW(more_, text(kTextMoreColours).c_str());
  tips_->Set(Handle(), width_, text(kTextLineWidth));
  // Emptied first, so that a call after a change of language leaves three entries and not six.
  // Emptying also drops the selection, which is therefore set again from the style.
  SendMessageW(fill_, CB_RESETCONTENT, 0, 0);
  for (int id : kFillTexts) SendMessageW(fill_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text(id).c_str()));
  SendMessageW(fill_, CB_SETCURSEL, static_cast<WPARAM>(editor_->CurrentStyle().fill), 0);
  SetWindowTextW(undo_, text(kTextUndo).c_str());
  tips_->Set(Handle(), undo_, text(kTextUndoTip));
  SetWindowTextW(redo_, text(kTextRedo).c_str());
  tips_->Set(Handle(), redo_, text(kTextRedoTip));
  SetWindowTextW(doneButton_, text(kTextDone).c_str());
  tips_->Set(Handle(), doneButton_, text(kTextDoneTip));
  TranslateTextControls();
  SetWindowTextW(pinButton_, text(kTextPinButton).c_str());
  tips_->Set(Handle(), pinButton_, text(kTextPinTip));
}

// Depends on the rows that Layout last counted: at the default DPI one row gives 36 pixels and two
// give 68.
int EditorWindow::ToolbarHeight() const { return ui::ScaleToDpi(4 + 32 * toolbarRows_, dpi_); }

RECT EditorWindow::Canvas() const {
  RECT client{};
  GetClientRect(Handle(), &client);
  // In a window lower than its toolbar the canvas becomes empty, not upside down.
  client.top = std::min(client.bottom, static_cast<LONG>(ToolbarHeight()));
  return client;
}

void EditorWindow::Layout() {
  const auto px = [this](int pixels) { return ui::ScaleToDpi(pixels, dpi_); };
  if (font_) DeleteObject(font_);
  NONCLIENTMETRICSW metrics{sizeof metrics};
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  // Nine points at the window's DPI: 12 pixels at 96, 18 at 144. The minus sign asks for the
  // height of the characters, without the leading above them.
  metrics.lfMessageFont.lfHeight = -MulDiv(9, dpi_, 72);
  font_ = CreateFontIndirectW(&metrics.lfMessageFont);
  for (HWND control : {more_, width_, fill_, strength_, undo_, redo_, doneButton_, pinButton_, fontList_, textSize_, bold_, italic_, background_}) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);

  // The toolbar flows in groups: a group that would pass the window's edge starts a new row, so
  // that every control is in reach at any DPI on any monitor.
  struct Item {
    HWND control;
    int width, height, gapAfter;
  };
  const int button = px(28);
  // A group stays together on its row, and the wider gap after its last control sets it off from
  // the next one. The text tool stands between tools_[6] and tools_[7], so places here do not
  // follow the tools' index.
  const std::vector<std::vector<Item>> groups = {
      {{tools_[0], button, button, px(2)}, {tools_[1], button, button, px(2)}, {tools_[2], button, button, px(2)},
       {tools_[3], button, button, px(2)}, {tools_[4], button, button, px(2)}, {tools_[5], button, button, px(2)},
       {tools_[6], button, button, px(2)}, {textTool_, button, button, px(2)}, {tools_[7], button, button, px(2)},
       {tools_[8], button, button, px(2)}, {tools_[9], button, button, px(2)}, {tools_[10], button, button, px(12)}},
      {{colours_[0], px(20), px(20), px(2)}, {colours_[1], px(20), px(20), px(2)}, {colours_[2], px(20), px(20), px(2)},
       {colours_[3], px(20), px(20), px(2)}, {colours_[4], px(20), px(20), px(2)}, {colours_[5], px(20), px(20), px(2)},
       {colours_[6], px(20), px(20), px(2)}, {colours_[7], px(20), px(20), px(2)}, {colours_[8], px(20), px(20), px(2)},
       {colours_[9], px(20), px(20), px(4)}, {more_, px(72), px(24), px(12)}},
      // A drop-down list's height is its list's: the field itself is as tall as its font makes it.
      {{width_, px(52), px(300), px(6)}, {fill_, px(190), px(120), px(6)}, {strength_, px(52), px(300), px(12)}},
      {{fontList_, FontListWidth(), px(300), px(4)}, {textSize_, px(52), px(300), px(4)}, {bold_, px(28), px(24), px(2)},
       {italic_, px(28), px(24), px(4)}, {background_, px(190), px(120), px(12)}},
      {{undo_, px(76), px(24), px(4)}, {redo_, px(76), px(24), px(12)}},
      {{pinButton_, px(90), px(24), px(4)}, {doneButton_, px(90), px(24), 0}}};
  RECT client{};
  GetClientRect(Handle(), &client);
  const int left = px(4), rowHeight = px(32);
  int x = left, rows = 1;
  for (const auto& group : groups) {
    int width = 0;
    for (const Item& item : group) width += item.width + item.gapAfter;
    // At the default DPI the tools take 370 pixels from x = 4 and the colours 306 more, so they
    // share a row only from a client width of 680. The test x > left lets a group wider than the
    // window stay on the row it would start, where a new row would leave an empty one behind.
    if (x > left && x + width > client.right) {
      x = left;
      ++rows;
    }
    const int top = px(4) + (rows - 1) * rowHeight;
    for (const Item& item : group) {
      // Taller than a button means a drop-down list, whose height includes the part that drops;
      // centring by it would move the field far above the row. The others are centred: a 20 pixel
      // colour sits 4 below the row's top.
      const bool list = item.height > button;
      SetWindowPos(item.control, nullptr, x, list ? top + px(2) : top + (button - item.height) / 2, item.width,
                   item.height, SWP_NOZORDER | SWP_NOACTIVATE);
      tips_->Follow(item.control);
      x += item.width + item.gapAfter;
    }
  }
  // Stored before Canvas is asked for, since the canvas begins where these rows end.
  toolbarRows_ = rows;

  const RECT canvas = Canvas();
  view_->SetCanvas(canvas.right - canvas.left, canvas.bottom - canvas.top);
}

// The slack is a distance on the screen, while the editor measures in picture pixels: at 200 %
// half as many picture pixels make the same reach, at 50 % twice as many.
void EditorWindow::ApplySlack() {
  editor_->SetSlack(kHitSlack * dpi_ / ui::kDefaultDpi / view_->Zoom());
}

// The preview of what is being drawn goes in last, after the finished objects. The list is a copy,
// so that Update can keep it and compare it with the next.
std::vector<Object> EditorWindow::Shown() const {
  std::vector<Object> shown = editor_->Objects();
  if (const auto preview = editor_->Preview()) shown.push_back(*preview);
  return shown;
}

// One rectangle in picture pixels round everything drawn over the picture, or none when there are
// no marks. Update repaints the last one and the new one, so a mark reaching outside its rectangle
// would leave traces when it moves.
std::optional<Rect> EditorWindow::Marks() const {
  std::optional<Rect> marks;
  const auto add = [&marks](const Rect& r) { marks = marks ? Union(*marks, r) : r; };
  for (std::size_t i : editor_->Selection()) add(DrawnBounds(editor_->Objects()[i]));
  // The handles are a fixed size on the screen: their reach in picture pixels grows as the zoom drops.
  const int reach = static_cast<int>(std::ceil(ui::ScaleToDpi(kHandleSize, dpi_) / view_->Zoom())) + 2;
  // At the default DPI a handle of 7 screen pixels at zoom 0.5 gives a reach of 14 + 2 = 16
  // picture pixels to each side.
  for (const HandlePosition& handle : editor_->Handles()) {
    add({static_cast<int>(handle.at.x) - reach, static_cast<int>(handle.at.y) - reach,
         static_cast<int>(handle.at.x) + reach + 1, static_cast<int>(handle.at.y) + reach + 1});
  }
  if (const auto box = editor_->TypingBox()) {
    // The box's frame, the caret and the selection, all about the box.
    add({static_cast<int>(std::floor(box->left)) - 4, static_cast<int>(std::floor(box->top)) - 4,
         static_cast<int>(std::ceil(box->right)) + 6, static_cast<int>(std::ceil(box->bottom)) + 6});
  }
  if (const auto band = editor_->Band()) {
    add({static_cast<int>(std::floor(band->left)) - 2, static_cast<int>(std::floor(band->top)) - 2,
         static_cast<int>(std::ceil(band->right)) + 3, static_cast<int>(std::ceil(band->bottom)) + 3});
  }
  return marks;
}

// The window pixels that an area of the picture can touch, toolbar height included. It rounds
// outwards and adds a pixel, because scaling spreads a picture pixel over its neighbours: with the
// canvas at 0 and origin 0, 3 to 5 at zoom 1.5 becomes 3 to 9.
RECT EditorWindow::OnCanvas(const Rect& area) const {
  const RECT canvas = Canvas();
  const double z = view_->Zoom();
  return {canvas.left + static_cast<LONG>(std::floor(view_->OriginX() + area.left * z)) - 1,
          canvas.top + static_cast<LONG>(std::floor(view_->OriginY() + area.top * z)) - 1,
          canvas.left + static_cast<LONG>(std::ceil(view_->OriginX() + area.right * z)) + 1,
          canvas.top + static_cast<LONG>(std::ceil(view_->OriginY() + area.bottom * z)) + 1};
}

void EditorWindow::Update() {
  std::vector<Object> shown = Shown();
  if (const auto changed = ChangedArea(composed_, shown, pictureRect_)) {
    // The changed area stands where the document has its crop, so the part comes back at that
    // size, and its row y belongs at changed->top + y in picture_.
    const Image part = Compose(Document{editor_->Result().shot, *changed, shown}, &glyphs_);
    for (int y = 0; y < changed->Height(); ++y) {
      std::memcpy(picture_.Row(changed->top + y) + changed->left * 4, part.Row(y), static_cast<std::size_t>(changed->Width()) * 4);
    }
    const RECT r = OnCanvas(*changed);
    InvalidateRect(Handle(), &r, FALSE);
  }
  composed_ = std::move(shown);
  const std::optional<Rect> marks = Marks();
  // The old area is repainted to take the marks away, the new one to draw them.
  for (const auto& area : {marks_, marks}) {
    if (!area) continue;
    const RECT r = OnCanvas(*area);
    InvalidateRect(Handle(), &r, FALSE);
  }
  marks_ = marks;
  // The crop's shade lies over the whole picture: a new crop repaints it all.
  const Rect crop = editor_->PendingCrop().value_or(editor_->Crop());
  // The second test catches a crop that starts or stops being pending with the same rectangle: the
  // shade stays as it is, but the dotted frame comes or goes.
  if (crop != shownCrop_ || editor_->PendingCrop().has_value() != shownPending_) {
    const RECT canvas = Canvas();
    InvalidateRect(Handle(), &canvas, FALSE);
    shownCrop_ = crop;
    shownPending_ = editor_->PendingCrop().has_value();
  }
  EnableWindow(undo_, editor_->CanUndo());
  EnableWindow(redo_, editor_->CanRedo());
  ShowStrengths();
  for (HWND tool : tools_) InvalidateRect(tool, nullptr, FALSE);
  InvalidateRect(textTool_, nullptr, FALSE);
  ShowTextChoices();
}

// Zooming and scrolling change no pixel of picture_, so nothing is composed again; the canvas is
// only repainted and the slack fitted to the new zoom.
void EditorWindow::ViewChanged() {
  ApplySlack();
  const RECT canvas = Canvas();
  InvalidateRect(Handle(), &canvas, FALSE);
}

void EditorWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle(), &ps);
  const RECT canvas = Canvas();
  // The toolbar's strip above the canvas, under and between its controls (the background is not
  // erased: the canvas is painted whole).
  const RECT strip{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, std::min(ps.rcPaint.bottom, canvas.top)};
  if (strip.bottom > strip.top) FillRect(dc, &strip, GetSysColorBrush(COLOR_BTNFACE));
  RECT area{};
  // When only the toolbar's strip needs painting, the work ends here.
  if (!IntersectRect(&area, &ps.rcPaint, &canvas)) {
    EndPaint(Handle(), &ps);
    return;
  }
  // Off screen first, so that the marks never flicker over the picture.
  const int width = area.right - area.left, height = area.bottom - area.top;
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // The bitmap is only as large as the area to paint. With the origin shifted, everything below
  // can be drawn in the window's own coordinates and lands at the right place in it.
  SetViewportOrgEx(memory, -area.left, -area.top, nullptr);
  FillRect(memory, &area, GetSysColorBrush(COLOR_APPWORKSPACE));

  const double z = view_->Zoom(), ox = canvas.left + view_->OriginX(), oy = canvas.top + view_->OriginY();
  // The picture pixels that the area shows, limited to those that exist: with ox = 20 and z = 2,
  // an area starting at 100 begins at picture column 40. The far edges take one pixel more, so
  // that a partly visible one is not lost.
  const int sx0 = std::clamp(static_cast<int>(std::floor((area.left - ox) / z)), 0, pictureRect_.right);
  const int sy0 = std::clamp(static_cast<int>(std::floor((area.top - oy) / z)), 0, pictureRect_.bottom);
  const int sx1 = std::clamp(static_cast<int>(std::ceil((area.right - ox) / z)) + 1, 0, pictureRect_.right);
  const int sy1 = std::clamp(static_cast<int>(std::ceil((area.bottom - oy) / z)) + 1, 0, pictureRect_.bottom);
  if (sx1 > sx0 && sy1 > sy0) {
    // The target's edges are computed from whole picture pixels and not from the area, so a
    // pixel's edge falls on the same canvas pixel whichever part is repainted and partial paints
    // join without a seam.
    const int dx0 = static_cast<int>(std::lround(ox + sx0 * z)), dy0 = static_cast<int>(std::lround(oy + sy0 * z));
    const int dx1 = static_cast<int>(std::lround(ox + sx1 * z)), dy1 = static_cast<int>(std::lround(oy + sy1 * z));
    // Crisp pixels from 100 % up; below, every pixel of the shot has its say.
    SetStretchBltMode(memory, z < 1 ? HALFTONE : COLORONCOLOR);
    // Windows asks for the brush origin to be set again after HALFTONE is chosen, or its dither
    // may be out of line.
    SetBrushOrgEx(memory, 0, 0, nullptr);
    StretchBlt(memory, dx0, dy0, dx1 - dx0, dy1 - dy0, pictureDc_, sx0, sy0, sx1 - sx0, sy1 - sy0, SRCCOPY);
  }

  // A whole number in a picture point is a pixel's centre, hence the half: with ox = 0 and zoom 4,
  // point 3 lands on 14. It is the reverse of EditorView::ToPicture.
  const auto toCanvas = [&](double x, double y) {
    return POINT{static_cast<LONG>(std::lround(ox + (x + 0.5) * z)), static_cast<LONG>(std::lround(oy + (y + 0.5) * z))};
  };
  if (editor_->Selection().size() > 1) {
    for (std::size_t i : editor_->Selection()) {
      const Rect b = DrawnBounds(editor_->Objects()[i]);
      RECT r = OnCanvas(b);
      // Takes back the extra pixel that OnCanvas added for repainting, so the frame lies closer to
      // the object.
      InflateRect(&r, -1, -1);
      DrawFocusRect(memory, &r);
    }
  }
  // Drawn before the handles, so that those outside the crop are not darkened with the picture.
  ShadeOutsideCrop(memory, ox, oy, z);
  const int half = ui::ScaleToDpi(kHandleSize, dpi_) / 2;
  HGDIOBJ oldPen = SelectObject(memory, GetStockObject(BLACK_PEN));
  HGDIOBJ oldBrush = SelectObject(memory, GetStockObject(WHITE_BRUSH));
  for (const HandlePosition& handle : editor_->Handles()) {
    const POINT p = toCanvas(handle.at.x, handle.at.y);
    // Rectangle leaves out its right and bottom edge, hence the 1: with half = 3 the handle is 7
    // pixels wide, centred on p.
    Rectangle(memory, p.x - half, p.y - half, p.x + half + 1, p.y + half + 1);
  }
  SelectObject(memory, oldBrush);
  SelectObject(memory, oldPen);
  if (const auto band = editor_->Band()) {
    const POINT a = toCanvas(band->left, band->top), b = toCanvas(band->right, band->bottom);
    RECT r{a.x, a.y, b.x + 1, b.y + 1};
    DrawFocusRect(memory, &r);
  }

  PaintTyping(memory, ox, oy);

  // Back to the bitmap's own coordinates, or the copy would read from the shifted place.
  SetViewportOrgEx(memory, 0, 0, nullptr);
  BitBlt(dc, area.left, area.top, width, height, memory, 0, 0, SRCCOPY);
  // GDI does not delete a bitmap that is still selected into a device context, so the old one goes
  // back first.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(Handle(), &ps);
}

void EditorWindow::ShadeOutsideCrop(HDC dc, double ox, double oy, double z) const {
  const Rect crop = editor_->PendingCrop().value_or(editor_->Crop());
  // Crop sides are edges between pixels, not pixel centres, so no half is added here as in Paint's
  // toCanvas.
  const auto x = [&](int px) { return static_cast<LONG>(std::lround(ox + px * z)); };
  const auto y = [&](int py) { return static_cast<LONG>(std::lround(oy + py * z)); };
  const RECT picture{x(0), y(0), x(pictureRect_.right), y(pictureRect_.bottom)};
  const RECT kept{x(crop.left), y(crop.top), x(crop.right), y(crop.bottom)};
  if (!EqualRect(&picture, &kept)) {
    // Every other pixel darkened: what the crop drops still shows, as dropped.
    static const WORD kChecker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kChecker);
    HBRUSH brush = CreatePatternBrush(pattern);
    // A one-bit pattern takes its colours from the device context: 0 bits the text colour, 1 bits
    // the background colour. Combined by AND, black clears a pixel and white leaves it as it was.
    const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0)), oldBack = SetBkColor(dc, RGB(255, 255, 255));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    // Full-width bands above and below, and the two sides between them, so that no pixel is
    // covered twice. For a picture of 100 x 80 with the crop (20, 10) to (90, 80), they are 100 x
    // 10, nothing, 20 x 70 and 10 x 70; the empty one is skipped below.
    const RECT parts[4] = {{picture.left, picture.top, picture.right, kept.top},
                           {picture.left, kept.bottom, picture.right, picture.bottom},
                           {picture.left, kept.top, kept.left, kept.bottom},
                           {kept.right, kept.top, picture.right, kept.bottom}};
    constexpr DWORD kPatternAndDestination = 0x00A000C9;
    for (const RECT& r : parts) {
      if (r.right > r.left && r.bottom > r.top) PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, kPatternAndDestination);
    }
    SelectObject(dc, oldBrush);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    DeleteObject(brush);
    DeleteObject(pattern);
  }
  if (editor_->PendingCrop()) {
    RECT r = kept;
    DrawFocusRect(dc, &r);
  }
}

std::pair<Redaction, int> EditorWindow::ListedStrength() const {
  const Tool tool = editor_->CurrentTool();
  if (tool == Tool::kSelect && editor_->Selection().size() == 1) {
    // A lone selected area: its own kind and strength, which the list then changes.
    if (const auto* area = std::get_if<RedactedArea>(&editor_->Objects()[editor_->Selection()[0]].shape)) {
      return {area->kind, area->strength};
    }
  }
  // Every tool but blur lists the pixelate strength, so the list is never without a kind.
  const Redaction kind = tool == Tool::kBlur ? Redaction::kBlur : Redaction::kPixelate;
  return {kind, editor_->Strength(kind)};
}

// Called at each Update, so listed_ remembers what the list holds and an unchanged list is left
// alone. A new kind refills the entries, and as the pair then differs too, the selection is set
// again after it; a new strength alone only moves the selection. Entry i stands for
// SmallestStrength(kind) + i.
void EditorWindow::ShowStrengths() {
  const auto [kind, strength] = ListedStrength();
  if (!listed_ || listed_->first != kind) {
    SendMessageW(strength_, CB_RESETCONTENT, 0, 0);
    for (int value = SmallestStrength(kind); value <= LargestStrength(kind); ++value) {
      SendMessageW(strength_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(value).c_str()));
    }
    tips_->Set(Handle(), strength_,
               ui::Widen(strings_.Lookup(kind == Redaction::kBlur ? kTextBlurRadius : kTextBlockSize)));
  }
  if (!listed_ || *listed_ != std::pair{kind, strength}) {
    SendMessageW(strength_, CB_SETCURSEL, static_cast<WPARAM>(strength - SmallestStrength(kind)), 0);
  }
  listed_ = {kind, strength};
}

void EditorWindow::DrawButton(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const int id = static_cast<int>(item.CtlID);
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  if (id >= IDC_EDITOR_COLOUR_FIRST && id < IDC_EDITOR_COLOUR_FIRST + 10) {
    const Colour colour = kColours[id - IDC_EDITOR_COLOUR_FIRST];
    const bool current = editor_->CurrentStyle().colour == colour;
    FillRect(dc, &r, GetSysColorBrush(current ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW));
    // The border is what the inner rectangle leaves uncovered: 3 pixels of highlight round the
    // current colour, 1 of shadow round the others.
    InflateRect(&r, current ? -3 : -1, current ? -3 : -1);
    HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    return;
  }
  if (id == IDC_EDITOR_TEXT_TOOL) {
    // The text tool's picture is a letter in the colour it writes with.
    const bool current = editor_->CurrentTool() == Tool::kText;
    FillRect(dc, &r, GetSysColorBrush(current ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE));
    DrawEdge(dc, &r, current || pressed ? EDGE_SUNKEN : BDR_RAISEDINNER, BF_RECT);
    // Two thirds of the button's height, negative for the height of the characters: 28 pixels give
    // -18.
    HFONT letter = CreateFontW(-(r.bottom - r.top) * 2 / 3, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Arial");
    HGDIOBJ oldFont = SelectObject(dc, letter);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(editor_->CurrentStyle().colour));
    DrawTextW(dc, L"T", 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, oldFont);
    DeleteObject(letter);
    return;
  }
  // Whatever id gets this far is used as an index into kTools, so a new owner-drawn control needs
  // its own branch above.
  const int index = id - IDC_EDITOR_TOOL_FIRST;
  const bool current = kTools[index] == editor_->CurrentTool();
  FillRect(dc, &r, GetSysColorBrush(current ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE));
  DrawEdge(dc, &r, current || pressed ? EDGE_SUNKEN : BDR_RAISEDINNER, BF_RECT);
  // Each tool's picture is the thing it draws, in the colour it draws with.
  const int w = r.right - r.left, h = r.bottom - r.top;
  // Places are given as shares of the button, so the pictures grow with the DPI: 0.25 of 28 pixels
  // is 7.
  const auto at = [&](double fx, double fy) { return POINT{r.left + static_cast<LONG>(w * fx), r.top + static_cast<LONG>(h * fy)}; };
  const int stroke = std::max(1, w / 12);
  HPEN pen = CreatePen(PS_SOLID, kTools[index] == Tool::kHighlighter ? stroke * 3 : stroke,
                       kTools[index] == Tool::kSelect ? RGB(0, 0, 0) : ToColorRef(editor_->CurrentStyle().colour));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const POINT a = at(0.25, 0.25), b = at(0.75, 0.75);
  switch (kTools[index]) {
    case Tool::kSelect: {
      const POINT arrow[] = {at(0.3, 0.2), at(0.3, 0.75), at(0.45, 0.6), at(0.6, 0.8), at(0.68, 0.75), at(0.55, 0.55), at(0.72, 0.55), at(0.3, 0.2)};
      Polyline(dc, arrow, 8);
      break;
    }
    case Tool::kArrow: {
      const POINT shaft[] = {at(0.25, 0.75), at(0.75, 0.25)};
      const POINT head[] = {at(0.5, 0.25), at(0.75, 0.25), at(0.75, 0.5)};
      Polyline(dc, shaft, 2);
      Polyline(dc, head, 3);
      break;
    }
    case Tool::kLine: {
      const POINT line[] = {at(0.25, 0.75), at(0.75, 0.25)};
      Polyline(dc, line, 2);
      break;
    }
    case Tool::kRectangle: Rectangle(dc, a.x, a.y + h / 10, b.x, b.y - h / 10); break;
    case Tool::kEllipse: ::Ellipse(dc, a.x, a.y + h / 10, b.x, b.y - h / 10); break;
    case Tool::kPen: {
      const POINT wave[] = {at(0.2, 0.65), at(0.35, 0.35), at(0.5, 0.6), at(0.65, 0.35), at(0.8, 0.55)};
      Polyline(dc, wave, 5);
      break;
    }
    case Tool::kHighlighter: {
      const POINT mark[] = {at(0.25, 0.55), at(0.75, 0.45)};
      Polyline(dc, mark, 2);
      break;
    }
    case Tool::kStep: {
      HBRUSH disc = CreateSolidBrush(ToColorRef(editor_->CurrentStyle().colour));
      HGDIOBJ before = SelectObject(dc, disc);
      ::Ellipse(dc, a.x, a.y, b.x, b.y);
      SelectObject(dc, before);
      DeleteObject(disc);
      break;
    }
    case Tool::kPixelate:
    case Tool::kBlur: {
      // Four squares of greys: blocks for pixelate; for blur, the same softened to one grey.
      const bool blur = kTools[index] == Tool::kBlur;
      const COLORREF greys[4] = {blur ? RGB(150, 150, 150) : RGB(60, 60, 60), RGB(170, 170, 170),
                                 blur ? RGB(150, 150, 150) : RGB(110, 110, 110), blur ? RGB(130, 130, 130) : RGB(210, 210, 210)};
      for (int k = 0; k < 4; ++k) {
        // k % 2 is the column and k / 2 the row. Multiplying before halving makes each square end
        // where the next begins, even for an odd size: 15 pixels split at 0, 7 and 15.
        const RECT square{a.x + (k % 2) * (b.x - a.x) / 2, a.y + (k / 2) * (b.y - a.y) / 2,
                          a.x + (k % 2 + 1) * (b.x - a.x) / 2, a.y + (k / 2 + 1) * (b.y - a.y) / 2};
        HBRUSH brush = CreateSolidBrush(greys[k]);
        FillRect(dc, &square, brush);
        DeleteObject(brush);
      }
      if (blur) ::Ellipse(dc, a.x, a.y, b.x, b.y);
      break;
    }
    case Tool::kCrop: {
      const POINT first[] = {at(0.35, 0.15), at(0.35, 0.65), at(0.85, 0.65)};
      const POINT second[] = {at(0.15, 0.35), at(0.65, 0.35), at(0.65, 0.85)};
      Polyline(dc, first, 3);
      Polyline(dc, second, 3);
      break;
    }
    case Tool::kText: break;  // a button of its own
  }
  // The pen must be out of the device context before it can be deleted.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

void EditorWindow::ChooseTool(Tool tool) {
  editor_->SetTool(tool);
  ShowStrengths();
  Update();
}

void EditorWindow::ChooseColour(Colour colour) {
  editor_->SetColour(colour);
  // The highlight moves from one colour button to another, and Update repaints only the tool
  // buttons.
  for (HWND button : colours_) InvalidateRect(button, nullptr, FALSE);
  Update();
  StyleChosen();
}

void EditorWindow::StyleChosen() {
  if (services_.styleChosen) services_.styleChosen(editor_->CurrentStyle());
}

void EditorWindow::OnButton(int id, int code) {
  if (id >= IDC_EDITOR_TOOL_FIRST && id < IDC_EDITOR_TOOL_FIRST + kToolCount) {
    ChooseTool(kTools[id - IDC_EDITOR_TOOL_FIRST]);
  } else if (id >= IDC_EDITOR_COLOUR_FIRST && id < IDC_EDITOR_COLOUR_FIRST + 10) {
    ChooseColour(kColours[id - IDC_EDITOR_COLOUR_FIRST]);
  } else if (id == IDC_EDITOR_MORE_COLOURS) {
    CHOOSECOLORW choice{sizeof choice};
    choice.hwndOwner = Handle();
    choice.rgbResult = ToColorRef(editor_->CurrentStyle().colour);
    // Kept in a member, so the custom colours a user mixes are still there the next time the
    // dialog opens.
    choice.lpCustColors = customColours_;
    choice.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (ChooseColorW(&choice)) {
      ChooseColour({GetRValue(choice.rgbResult), GetGValue(choice.rgbResult), GetBValue(choice.rgbResult)});
    }
  } else if (id == IDC_EDITOR_STRENGTH) {
    // A combo box also reports opening, closing and focus. Returning here, before the focus is
    // handed back to the canvas, lets the list keep it while it is in use.
    if (code != CBN_SELCHANGE) return;
    const int chosen = static_cast<int>(SendMessageW(strength_, CB_GETCURSEL, 0, 0));
    if (chosen < 0) return;
    // The kind comes from the same function that filled the list, so the entry's index is turned
    // back with the smallest strength it was filled from.
    const Redaction kind = ListedStrength().first;
    editor_->SetStrength(kind, chosen + SmallestStrength(kind));
    Update();
  } else if (id == IDC_EDITOR_WIDTH || id == IDC_EDITOR_FILL) {
    if (code != CBN_SELCHANGE) return;
    const int chosen = static_cast<int>(SendMessageW(id == IDC_EDITOR_WIDTH ? width_ : fill_, CB_GETCURSEL, 0, 0));
    if (chosen < 0) return;
    if (id == IDC_EDITOR_WIDTH) {
      editor_->SetWidth(chosen + kMinimumWidth);
    } else {
      editor_->SetFill(static_cast<Fill>(chosen));
    }
    Update();
    StyleChosen();
  } else if (id == IDC_EDITOR_UNDO) {
    editor_->Undo();
    Update();
  } else if (id == IDC_EDITOR_REDO) {
    editor_->Redo();
    Update();
  } else if (id == IDC_EDITOR_DONE) {
    // Done can close the window and reset editor_, so nothing here may touch either after it.
    Done();
    return;
  } else if (id >= IDC_EDITOR_TEXT_TOOL && id <= IDC_EDITOR_BACKGROUND) {
    OnTextControl(id, code);
    return;
  } else if (id == IDC_EDITOR_PIN) {
    Pin();
  } else {
    return;
  }
  // The keys are the canvas's: a click on the toolbar leaves them there.
  if (IsOpen()) SetFocus(Handle());
}

void EditorWindow::OnKey(WPARAM key) {
  // While a text is being typed, OnTypingKey has the first say; a key it does not take goes on to
  // the shortcuts below.
  if (editor_->Typing() && OnTypingKey(key)) return;
  const Modifiers held = HeldModifiers();
  if (held.control) {
    switch (key) {
      case 'Z': held.shift ? editor_->Redo() : editor_->Undo(); break;
      case 'Y': editor_->Redo(); break;
      case 'D': editor_->KeyPressed(EditorKey::kDuplicate, held); break;
      case VK_OEM_6:  // ]
      case VK_PRIOR: editor_->KeyPressed(EditorKey::kBringToFront, held); break;
      case VK_OEM_4:  // [
      case VK_NEXT: editor_->KeyPressed(EditorKey::kSendToBack, held); break;
      // The cases that return have no change of the objects to show, or may have closed the
      // window; those that break share the Update below.
      case 'S': SaveCopy(); return;
      case 'C': CopyPicture(); return;
      case VK_RETURN: Done(); return;
      case 'T': Pin(); return;
      case '0':
      case VK_NUMPAD0:
        view_->Fit();
        ViewChanged();
        return;
      case '1':
      case VK_NUMPAD1: {
        const RECT canvas = Canvas();
        view_->ZoomAbout(1, (canvas.right - canvas.left) / 2.0, (canvas.bottom - canvas.top) / 2.0);
        ViewChanged();
        return;
      }
      default: return;
    }
    Update();
    return;
  }
  // With the crop tool, Enter and Esc settle the crop, so this must come before the Esc that
  // leaves the editor. ChooseTool is then given whatever tool the editor reports, for the refresh
  // it brings.
  if (editor_->CurrentTool() == Tool::kCrop && (key == VK_RETURN || key == VK_ESCAPE)) {
    key == VK_RETURN ? editor_->ApplyCrop() : editor_->LeaveCrop();
    ChooseTool(editor_->CurrentTool());
    return;
  }
  switch (key) {
    case VK_ESCAPE: Leave(); return;
    // Only a flag and the cursor: dragging starts in Pointer at the next press of the button. The
    // repeats of a held key set the same flag again.
    case VK_SPACE:
      spaceHeld_ = true;
      SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
      return;
    case VK_LEFT: editor_->KeyPressed(EditorKey::kLeft, held); break;
    case VK_RIGHT: editor_->KeyPressed(EditorKey::kRight, held); break;
    case VK_UP: editor_->KeyPressed(EditorKey::kUp, held); break;
    case VK_DOWN: editor_->KeyPressed(EditorKey::kDown, held); break;
    case VK_DELETE: editor_->KeyPressed(EditorKey::kDelete, held); break;
    case 'T': editor_->SetTool(Tool::kText); break;
    default: {
      const auto tool = std::find(std::begin(kToolKeys), std::end(kToolKeys), static_cast<wchar_t>(key));
      if (tool == std::end(kToolKeys)) return;
      ChooseTool(kTools[tool - std::begin(kToolKeys)]);
      return;
    }
  }
  Update();
}

void EditorWindow::OnWheel(WPARAM wParam, LPARAM lParam, bool horizontal) {
  const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  const WORD keys = GET_KEYSTATE_WPARAM(wParam);
  const RECT canvas = Canvas();
  if (!horizontal && (keys & MK_CONTROL)) {
    // Wheel messages give the pointer in screen coordinates, unlike the other mouse messages, so
    // it is converted before the canvas's corner is taken off.
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(Handle(), &p);
    // A power of the notches, so that steps add up evenly: one notch gives 1.25, two 1.5625, half
    // a notch of a fine wheel about 1.118, and turning back undoes them as long as the zoom's
    // limits were not met.
    view_->ZoomAbout(view_->Zoom() * std::pow(kZoomStep, delta / static_cast<double>(WHEEL_DELTA)), p.x - canvas.left,
                     p.y - canvas.top);
  } else {
    const double step = delta / static_cast<double>(WHEEL_DELTA) * ui::ScaleToDpi(60, dpi_);
    if (horizontal || (keys & MK_SHIFT)) {
      // Turning the wheel away moves the picture down, or right with Shift. A tilt to the right
      // also counts as positive but should show what lies to the right, so its sign is turned.
      view_->Scroll(horizontal ? -step : step, 0);
    } else {
      view_->Scroll(0, step);
    }
  }
  ViewChanged();
}

// Each message scrolls by the distance from the last one: a press at 100, then 130, then 120 moves
// by 30 and by -10. The release takes part too, so the last stretch of the drag is not lost.
void EditorWindow::Pan(UINT message, POINT at) {
  if (message == WM_LBUTTONDOWN) {
    panning_ = true;
    panFrom_ = at;
    SetCapture(Handle());
    return;
  }
  view_->Scroll(at.x - panFrom_.x, at.y - panFrom_.y);
  panFrom_ = at;
  if (message == WM_LBUTTONUP) {
    panning_ = false;
    ReleaseCapture();
  }
  ViewChanged();
}

void EditorWindow::Pointer(UINT message, LPARAM lParam, WPARAM wParam) {
  const RECT canvas = Canvas();
  // The signed macros matter: while the mouse is captured the pointer can be left of or above the
  // window, where LOWORD would read -5 as 65531.
  const POINT on{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // panning_ is asked first, so a drag goes on to its end even when Space is let go halfway.
  if (panning_ || (message == WM_LBUTTONDOWN && spaceHeld_ && on.y >= canvas.top)) {
    if (message != WM_LBUTTONDOWN && GetCapture() != Handle()) return;
    Pan(message, on);
    return;
  }
  const PointF at = view_->ToPicture(GET_X_LPARAM(lParam) - canvas.left, GET_Y_LPARAM(lParam) - canvas.top);
  const Modifiers held{(wParam & MK_SHIFT) != 0, (wParam & MK_CONTROL) != 0};
  if (message == WM_LBUTTONDBLCLK && editor_->CurrentTool() == Tool::kSelect) {
    // The first click of the two selected the text; the second opens it for typing.
    if (GET_Y_LPARAM(lParam) >= canvas.top && editor_->EditTextAt(at)) {
      SetFocus(Handle());
      Update();
    }
    return;
  }
  // With CS_DBLCLKS the second of two quick presses arrives as a double click. For the drawing
  // tools it counts as an ordinary press, or the second of two quick strokes would be lost.
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
    if (GET_Y_LPARAM(lParam) < canvas.top) return;
    SetFocus(Handle());
    SetCapture(Handle());
    editor_->ButtonPressed(at, held);
  } else if (message == WM_MOUSEMOVE) {
    // Without the capture this move belongs to no press on the canvas, so there is nothing to
    // continue.
    if (GetCapture() != Handle()) return;
    editor_->PointerMoved(at, held);
  } else {
    if (GetCapture() != Handle()) return;
    ReleaseCapture();
    editor_->ButtonReleased(at, held);
  }
  Update();
}

// Typing is ended first, so that its text is in the result. `accept` is asked while everything is
// still in place, because after a no the editor must go on as before.
void EditorWindow::Done() {
  editor_->EndTyping();
  Image picture = Compose(editor_->Result(), &glyphs_);
  if (services_.accept && !services_.accept(picture)) return;
  // Taken out before Close, which clears done_, and called after it, so the receiver runs when
  // this editor is already gone.
  auto done = std::move(done_);
  Close();
  if (done) done(std::move(picture));
}

void EditorWindow::Pin() {
  if (pin_) pin_(Compose(editor_->Result()));
}

// Ends the editor without a question: an unchanged picture is reported as discarded, a changed one
// goes the way of Done, where `accept` can still keep the window open.
void EditorWindow::HandOnAndClose() {
  if (!IsOpen()) return;
  editor_->EndTyping();
  if (!editor_->HasChanges()) {
    auto discarded = std::move(services_.discarded);
    Close();
    if (discarded) discarded();
    return;
  }
  Done();
}

void EditorWindow::SaveCopy() {
  if (!services_.saveCopy) return;
  const Image picture = Compose(editor_->Result());
  // The dialog is the program's, owned by its main window: the editor waits for it as an owner.
  const HWND window = Handle();
  EnableWindow(window, FALSE);
  // Called through a copy, because the editor may be closed while the dialog is up, and Close
  // clears services_ with the function that would still be running.
  auto saveCopy = services_.saveCopy;
  saveCopy(picture);
  // The handle was kept for the same reason: when the window is gone there is nothing to enable,
  // and no member is touched.
  if (!IsWindow(window)) return;
  EnableWindow(window, TRUE);
  SetForegroundWindow(window);
  SetFocus(window);
}

void EditorWindow::CopyPicture() {
  if (services_.copy) services_.copy(Compose(editor_->Result()));
}

// True when the editor is closed, or was already; false when the user keeps it. Typing ends before
// the changes are asked about, so a text just typed counts as one, and Update shows it behind the
// question.
bool EditorWindow::Leave() {
  if (!IsOpen()) return true;
  editor_->EndTyping();
  Update();
  if (editor_->HasChanges()) {
    const std::wstring text = ui::Widen(strings_.Lookup(kTextDiscardChanges));
    if (MessageBoxW(Handle(), text.c_str(), L"Tessellum", MB_ICONWARNING | MB_YESNO) != IDYES) return false;
  }
  auto discarded = std::move(services_.discarded);
  Close();
  if (discarded) discarded();
  return true;
}

// Also clears up after an Open that failed halfway, so each resource is tested before it is freed,
// and every member goes back to its state before opening.
void EditorWindow::Close() {
  if (GetCapture() == Handle()) ReleaseCapture();
  tips_.reset();
  // The child controls are destroyed with their parent, so their handles are only set to null
  // below. Destroying sends messages to HandleMessage, which is why editor_ and view_ are reset
  // later.
  if (Handle()) DestroyWindow(Handle());
  tools_ = {};
  colours_ = {};
  more_ = width_ = fill_ = strength_ = undo_ = redo_ = doneButton_ = pinButton_ = nullptr;
  textTool_ = fontList_ = textSize_ = bold_ = italic_ = background_ = nullptr;
  highSurrogate_ = 0;
  if (pictureDc_) {
    // Must come before picture_ is replaced, as its bitmap is still selected here.
    SelectObject(pictureDc_, pictureDcOld_);
    DeleteDC(pictureDc_);
    pictureDc_ = nullptr;
  }
  if (font_) {
    DeleteObject(font_);
    font_ = nullptr;
  }
  picture_ = Image();
  composed_.clear();
  marks_.reset();
  shownCrop_ = {};
  shownPending_ = false;
  listed_.reset();
  editor_.reset();
  view_.reset();
  done_ = nullptr;
  services_ = {};
  panning_ = spaceHeld_ = false;
  // Called last, when everything has been reset. It is taken out first, so it runs once and may
  // set a new one itself.
  if (auto closed = std::exchange(closed_, nullptr)) closed();
}

LRESULT EditorWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Says that the background is done, so Windows does not clear it before each paint; Paint
      // covers both the strip and the canvas.
      return 1;
    case WM_SIZE:
      // The first size message comes while Create is still running, with editor_ there but no
      // controls to lay out; Open calls Layout itself afterwards.
      if (editor_ && doneButton_) {
        Layout();
        InvalidateRect(Handle(), nullptr, FALSE);
      }
      return 0;
    case WM_DPICHANGED: {
      // Set before the window is resized, because the size message that follows runs Layout with
      // it.
      dpi_ = HIWORD(wParam);
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      // Done here as well, since no size message comes when the suggested size equals the present
      // one.
      Layout();
      ApplySlack();
      InvalidateRect(Handle(), nullptr, TRUE);
      return 0;
    }
    case WM_COMMAND:
      if (editor_) OnButton(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_DRAWITEM:
      if (editor_) DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_KEYDOWN:
      if (editor_) OnKey(wParam);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE) spaceHeld_ = false;
      return 0;
    case WM_KILLFOCUS:
      // The key's release may go to another window.
      spaceHeld_ = false;
      return Window::HandleMessage(message, wParam, lParam);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      if (editor_) OnWheel(wParam, lParam, message == WM_MOUSEHWHEEL);
      return 0;
    case WM_CHAR:
      if (editor_) OnCharacter(static_cast<wchar_t>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      if (editor_) Pointer(message, lParam, wParam);
      return 0;
    case WM_SETCURSOR:
      // Windows asks for the cursor again at each move of the pointer, so without this answer the
      // one that OnKey sets for Space would not last.
      if (LOWORD(lParam) == HTCLIENT && editor_ && (spaceHeld_ || panning_)) {
        SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
        return TRUE;
      }
      if (LOWORD(lParam) == HTCLIENT && editor_ && (editor_->CurrentTool() != Tool::kSelect || editor_->Typing())) {
        const bool text = editor_->CurrentTool() == Tool::kText || editor_->Typing();
        SetCursor(LoadCursorW(nullptr, text ? IDC_IBEAM : IDC_CROSS));
        return TRUE;
      }
      return Window::HandleMessage(message, wParam, lParam);
    case WM_CLOSE:
      // The default handling would destroy the window at once; Leave asks about changes first and
      // may keep it open.
      if (editor_) Leave();
      return 0;
    default:
      return Window::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tessellum
