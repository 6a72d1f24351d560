/*
 * Shows a frozen picture of the desktop in a topmost window and lets the user mark an area of it.
 * Open prepares the bitmaps, the window outlines and the monitors; input messages then change
 * selection_, pick_ and the panel switches, and Refresh compares a new MarksNow snapshot with
 * marks_ and invalidates only what differs, for Paint to draw. Confirm and Cancel both end in
 * Finish, which frees the pictures and calls the owner's callback last. The window itself outlives
 * a showing, so shown_ guards the input handlers. Selection, outlines and monitors are in overlay
 * coordinates; place_ converts them to the desktop's.
 */
#include "capture/win32/area_overlay.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "capture/overlay_keys.h"
#include "capture/overlay_layout.h"
#include "capture/win32/dib.h"
#include "capture/win32/screen_capture.h"
#include "capture/win32/window_list.h"
#include "image/image_area.h"
#include "lang/text_ids.h"
#include "resource.h"
#include "ui/dpi.h"
#include "ui/foreground.h"
#include "ui/popup_menu.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// Posted on losing the activation: the foreground is taken back once the change is complete.
constexpr UINT kReclaimForeground = WM_APP + 1;

constexpr COLORREF kLightLine = RGB(255, 255, 255);
constexpr COLORREF kDarkLine = RGB(0, 0, 0);
constexpr COLORREF kPanel = RGB(32, 32, 32);
constexpr COLORREF kPanelText = RGB(255, 255, 255);
constexpr COLORREF kGrid = RGB(96, 96, 96);
// Unscaled: each use passes it through AtDpi. Measuring in MarksNow and drawing in DrawMarks and
// DrawLoupe must apply the same multiple of it, or text no longer fits its panel.
constexpr int kPadding = 4;

// The lookup runs once, on the first call; the arrow stands in when the program has no "RECT"
// cursor resource.
HCURSOR RectCursor() {
  static HCURSOR cursor = [] {
    HCURSOR own = LoadCursorW(GetModuleHandleW(nullptr), L"RECT");
    return own ? own : LoadCursorW(nullptr, IDC_ARROW);
  }();
  return cursor;
}

HCURSOR CursorOf(SelectionCursor cursor) {
  switch (cursor) {
    case SelectionCursor::kSizeWestEast:
      return LoadCursorW(nullptr, IDC_SIZEWE);
    case SelectionCursor::kSizeNorthSouth:
      return LoadCursorW(nullptr, IDC_SIZENS);
    case SelectionCursor::kSizeNorthWestSouthEast:
      return LoadCursorW(nullptr, IDC_SIZENWSE);
    case SelectionCursor::kSizeNorthEastSouthWest:
      return LoadCursorW(nullptr, IDC_SIZENESW);
    case SelectionCursor::kMove:
      return LoadCursorW(nullptr, IDC_SIZEALL);
    case SelectionCursor::kRect:
      break;
  }
  return RectCursor();
}

OverlayKey KeyOf(WPARAM virtualKey) {
  if (virtualKey == VK_RETURN) return OverlayKey::kEnter;
  if (virtualKey == VK_ESCAPE) return OverlayKey::kEscape;
  return OverlayKey::kOther;
}

std::optional<Arrow> ArrowOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_LEFT:
      return Arrow::kLeft;
    case VK_RIGHT:
      return Arrow::kRight;
    case VK_UP:
      return Arrow::kUp;
    case VK_DOWN:
      return Arrow::kDown;
  }
  return std::nullopt;
}

// Right and bottom are exclusive: {0, 0, 10, 10} holds (9, 9) but not (10, 9).
bool Holds(const Rect& r, Point p) { return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom; }

// The high bit of the key state makes the value negative while the key is down. GetKeyState
// follows the messages this thread has taken from its queue, so it matches the message being
// handled.
bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

RECT ToRECT(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
// A negative `by` shrinks, and a small rectangle then turns inside out: {10, 10, 14, 14} by -3
// gives {13, 13, 11, 11}. Changes therefore tests the result before using it.
Rect Grown(const Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// The stock DC brush takes its colour from the DC, so no brush is created or has to be deleted,
// here or in Frame.
void Fill(HDC dc, const Rect& r, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  const RECT area = ToRECT(r);
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Frame(HDC dc, const Rect& r, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  const RECT area = ToRECT(r);
  FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A 32-bit picture of the given size, its rows bottom-up as the screen copy's, selected into a
// memory DC of its own.
HBITMAP NewPicture(int width, int height, HDC& dc, HGDIOBJ& was, std::uint32_t** bits) {
  // A positive biHeight makes the rows bottom-up. On failure the result is null and no bitmap or
  // DC is left behind; `bits` may be null when the caller does not touch the pixels.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (!bitmap) return nullptr;
  dc = CreateCompatibleDC(nullptr);
  if (!dc) {
    DeleteObject(bitmap);
    return nullptr;
  }
  // The caller keeps `was` and hands it to FreePicture, which needs it to take the bitmap out of
  // the DC again.
  was = SelectObject(dc, bitmap);
  if (bits) *bits = static_cast<std::uint32_t*>(pixels);
  return bitmap;
}

// A bitmap cannot be deleted while a DC holds it, so the earlier object goes back first. The
// handles are cleared, which makes a second call harmless: ReleasePictures runs from both Finish
// and the destructor.
void FreePicture(HDC& dc, HBITMAP& bitmap, HGDIOBJ was) {
  if (dc) {
    SelectObject(dc, was);
    DeleteDC(dc);
  }
  if (bitmap) DeleteObject(bitmap);
  dc = nullptr;
  bitmap = nullptr;
}

// The region whose pixels differ between two sets of marks.
HRGN Changes(const Rect& beforeBright, bool beforeHandles, const Rect& nowBright,
             bool nowHandles, int margin) {
  // Starts empty and goes to the caller, who deletes it. `add` takes ownership of each piece it is
  // given.
  HRGN changed = CreateRectRgn(0, 0, 0, 0);
  auto add = [changed](HRGN piece, int mode) {
    CombineRgn(changed, changed, piece, mode);
    DeleteObject(piece);
  };
  if (beforeBright != nowBright || beforeHandles != nowHandles) {
    // The brightness changes where one rectangle lies and the other does not.
    HRGN was = CreateRectRgn(beforeBright.left, beforeBright.top, beforeBright.right, beforeBright.bottom);
    HRGN now = CreateRectRgn(nowBright.left, nowBright.top, nowBright.right, nowBright.bottom);
    // Widening {0, 0, 100, 100} to {0, 0, 110, 100} leaves only the strip from x = 100 to 110, so
    // a drag repaints little of the screen.
    CombineRgn(was, was, now, RGN_XOR);
    DeleteObject(now);
    add(was, RGN_OR);
    // The outline and handles around each.
    for (const Rect& r : {beforeBright, nowBright}) {
      if (r.Empty()) continue;
      const Rect outer = Grown(r, margin);
      const Rect inner = Grown(r, -margin);
      HRGN band = CreateRectRgn(outer.left, outer.top, outer.right, outer.bottom);
      // A rectangle too small to have an inside keeps its band solid.
      if (!inner.Empty()) {
        HRGN hole = CreateRectRgn(inner.left, inner.top, inner.right, inner.bottom);
        CombineRgn(band, band, hole, RGN_DIFF);
        DeleteObject(hole);
      }
      add(band, RGN_OR);
    }
  }
  return changed;
}

void AddRect(HRGN region, const Rect& r) {
  if (r.Empty()) return;
  HRGN piece = CreateRectRgn(r.left, r.top, r.right, r.bottom);
  CombineRgn(region, region, piece, RGN_OR);
  DeleteObject(piece);
}

// Gives false when the clipboard cannot be opened, for instance while another window has it open;
// its content is then untouched.
bool PutTextOnClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  // The terminating null counts too: 7 characters take 8 * 2 = 16 bytes.
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool placed = false;
  if (memory) {
    if (void* target = GlobalLock(memory)) {
      std::memcpy(target, text.c_str(), bytes);
      GlobalUnlock(memory);
      placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    }
    // Once SetClipboardData succeeds the system owns the memory, so it is freed here only when it
    // was not placed.
    if (!placed) GlobalFree(memory);
  }
  CloseClipboard();
  return placed;
}

}  // namespace

// Releasing comes before the members are destroyed: frozenDc_ still holds the bitmap that belongs
// to frozen_.
AreaOverlay::~AreaOverlay() {
  ReleasePictures();
  for (auto& [dpi, font] : fonts_) DeleteObject(font);
  if (measureDc_) DeleteDC(measureDc_);
}

// On false, nothing is shown and `closed` is dropped without being called; after true, Finish
// calls it. Meant for a hidden overlay: the picture handles are overwritten here, and it is Finish
// that frees those of the showing before.
bool AreaOverlay::Open(HWND owner, Image frozen, const Rect& place, Closed closed, OverlayLooks looks) {
  // The picture is drawn straight from its DIB section, as the screen copy makes it.
  auto* pixels = dynamic_cast<DibSectionPixels*>(frozen.Storage());
  if (!pixels) return false;
  // The window is created by the first opening and reused by later ones, which SetWindowPos below
  // fits to the new place and size.
  if (!Handle()) {
    ClassInfo info{TESSELLUM_OVERLAY_WINDOW_CLASS};
    info.cursor = RectCursor();
    info.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // Without this style Windows sends no WM_LBUTTONDBLCLK, and a double click could not confirm.
    info.style = CS_DBLCLKS;
    if (!Create(info, L"Tessellum", WS_POPUP, WS_EX_TOPMOST, place.left, place.top, frozen.Width(),
                frozen.Height(), owner)) {
      return false;
    }
  }
  const int width = frozen.Width();
  const int height = frozen.Height();
  // Borrowed from the image, never deleted here. The image must therefore stay alive, in frozen_,
  // for as long as frozenDc_ is in use.
  frozenBitmap_ = pixels->Bitmap();
  frozenDc_ = CreateCompatibleDC(nullptr);
  frozenDcWas_ = frozenDc_ ? SelectObject(frozenDc_, frozenBitmap_) : nullptr;
  backBitmap_ = NewPicture(width, height, backDc_, backDcWas_, nullptr);
  if (!frozenDc_ || !backBitmap_) {
    ReleasePictures();
    return false;
  }
  // Made once for the showing: every paint takes its dimmed pixels from here. A pass over the
  // whole screen, shared out to a few threads while this one reads the windows and the monitors.
  std::vector<std::thread> dimmers;
  if (looks.dimming) {
    std::uint32_t* bits = nullptr;
    dimmedBitmap_ = NewPicture(width, height, dimmedDc_, dimmedDcWas_, &bits);
    // Failing to get this picture does not stop the opening: dimmedDc_ stays null, as without
    // dimming, and painting uses the frozen picture instead.
    if (dimmedBitmap_) {
      const std::span<std::uint32_t> dimmed{bits, static_cast<size_t>(width) * static_cast<size_t>(height)};
      if (frozen.BitsPerPixel() == 32) {
        // Straight from the copy's pixels, laid out as these.
        const std::span<const std::uint8_t> bytes = std::as_const(frozen).Bits();
        const std::span<const std::uint32_t> from{reinterpret_cast<const std::uint32_t*>(bytes.data()), bytes.size() / 4};
        // hardware_concurrency may answer 0 when the count is unknown; the clamp keeps the
        // division below valid.
        const size_t parts = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
        // Rounded up so that no row is left over: 1081 rows in 4 parts give 271, 271, 271 and 268.
        const size_t rows = (static_cast<size_t>(height) + parts - 1) / parts;
        for (size_t part = 0; part < parts; ++part) {
          // Clamped because rounding up can use up the rows early: with 1 row and 4 parts, the
          // last three parts start at the end and have a count of 0.
          const size_t first = std::min(dimmed.size(), part * rows * static_cast<size_t>(width));
          const size_t count = std::min(dimmed.size() - first, rows * static_cast<size_t>(width));
          // Captured by value, since the loop's variables are gone while the thread still runs.
          // The spans only point at the pixels, so both pictures must stay in place until the
          // join.
          auto dim = [from, dimmed, first, count] {
            DimPixels(from.subspan(std::min(first, from.size())), dimmed.subspan(first, count));
          };
          try {
            dimmers.emplace_back(dim);
          } catch (const std::system_error&) {
            dim();  // no thread to be had: this one does the part
          }
        }
      } else {
        BitBlt(dimmedDc_, 0, 0, width, height, frozenDc_, 0, 0, SRCCOPY);
        // GDI may hold the copy back in its batch; it has to be finished before the pixels are
        // read directly.
        GdiFlush();
        DimPixels(dimmed, dimmed);
      }
    }
  }
  // The windows as the frozen picture shows them, in the overlay's coordinates.
  std::vector<FrozenWindow> windows = WindowsOnScreen(Handle());
  // With the overlay at x = -1920, for a monitor left of the primary one, a window at -1920 moves
  // to 0.
  auto shift = [&place](Rect r) { return Rect{r.left - place.left, r.top - place.top, r.right - place.left, r.bottom - place.top}; };
  // Takes itself as a parameter because a lambda cannot call itself by name; child windows are
  // shifted at every depth.
  auto shiftAll = [&shift](auto& self, std::vector<FrozenWindow>& list) -> void {
    for (FrozenWindow& window : list) {
      window.frame = shift(window.frame);
      self(self, window.children);
    }
  };
  shiftAll(shiftAll, windows);
  pick_ = WindowPick(OutlinableWindows(windows, {0, 0, width, height}));
  // dpis_[i] belongs to monitors_[i]. DpiAt and MarksNow turn a monitor's address into that index,
  // so the two lists must be filled and cleared together.
  monitors_.clear();
  dpis_.clear();
  for (const Monitor& monitor : DesktopMonitors()) {
    const Rect& b = monitor.bounds;
    // Asked with the unshifted bounds, as MonitorFromPoint expects desktop coordinates.
    dpis_.push_back(ui::DpiOfMonitor(MonitorFromPoint({(b.left + b.right) / 2, (b.top + b.bottom) / 2}, MONITOR_DEFAULTTONEAREST)));
    monitors_.push_back({shift(monitor.bounds), shift(monitor.workArea), monitor.primary});
  }
  if (monitors_.empty()) {
    monitors_.push_back({{0, 0, width, height}, {0, 0, width, height}, true});
    dpis_.push_back(ui::DpiOf(Handle()));
  }

  // Must come before the image is moved and before the first paint reads the dimmed pixels. No
  // return may be added between starting the threads and this line: destroying a std::thread that
  // was not joined ends the program.
  for (std::thread& dimmer : dimmers) dimmer.join();
  frozen_ = std::move(frozen);
  closed_ = std::move(closed);
  place_ = place;
  // Sized to the desktop as it is now, so that the overlay covers it after a change of resolution
  // or of the monitors.
  selection_ = AreaSelection(width, height);
  pickArmed_ = false;
  loupeShown_ = looks.loupeAtFirst;
  keysShown_ = false;
  shown_ = true;
  composed_ = false;
  // Needs the selection, the outlines, the monitors, place_ and frozenDc_ of this showing, so it
  // follows them; the first paint draws these marks.
  marks_ = MarksNow();
  SetWindowPos(Handle(), HWND_TOPMOST, place.left, place.top, width, height, SWP_NOACTIVATE);
  InvalidateRect(Handle(), nullptr, FALSE);
  ShowWindow(Handle(), SW_SHOW);
  // Paints at once instead of waiting for the message queue to run empty, so the picture is up
  // before the foreground is taken.
  UpdateWindow(Handle());
  ui::BringWindowToForeground(Handle());
  return true;
}

// frozenBitmap_ is only taken out of its DC, not deleted, as it belongs to the image. The other
// two bitmaps were made by NewPicture and are freed with their DCs.
void AreaOverlay::ReleasePictures() {
  if (frozenDc_) {
    SelectObject(frozenDc_, frozenDcWas_);
    DeleteDC(frozenDc_);
    frozenDc_ = nullptr;
  }
  FreePicture(dimmedDc_, dimmedBitmap_, dimmedDcWas_);
  FreePicture(backDc_, backBitmap_, backDcWas_);
}

void AreaOverlay::Cancel() {
  if (shown_) Finish(std::nullopt);
}

void AreaOverlay::Confirm() {
  if (!shown_ || !selection_.HasSelection()) return;
  const Rect rect = selection_.Bounds();
  // Cleared before the window hides: hiding deactivates it, and WM_ACTIVATE would otherwise ask
  // for the foreground back.
  shown_ = false;
  ShowWindow(Handle(), SW_HIDE);
  Image image = NewDibImage(rect.Width(), rect.Height(), frozen_.BitsPerPixel(), frozen_.Palette());
  if (image.Empty()) {
    // No memory for the shot: it fails as a capture does, with a beep.
    MessageBeep(0);
    Finish(std::nullopt);
    return;
  }
  // The frozen pixels themselves: nothing the overlay draws is in the shot.
  CopyArea(frozen_, rect, image);
  Finish(Area{std::move(image), OnDesktop(rect)});
}

// With place_ at (-1920, 0), {100, 50, 300, 200} becomes {-1820, 50, -1620, 200}.
Rect AreaOverlay::OnDesktop(const Rect& r) const {
  // The overlay's (0,0) is the desktop's top-left.
  return {r.left + place_.left, r.top + place_.top, r.right + place_.left, r.bottom + place_.top};
}

void AreaOverlay::Finish(std::optional<Area> area) {
  shown_ = false;
  ShowWindow(Handle(), SW_HIDE);
  // A hidden overlay holds no screen-sized bitmap.
  selection_ = AreaSelection(0, 0);
  pick_ = WindowPick({});
  // Before frozen_ is emptied, because frozenDc_ still has that image's bitmap selected.
  ReleasePictures();
  frozenBitmap_ = nullptr;
  frozen_ = Image();
  marks_ = {};
  // Last: what the owner does next may end the program and destroy this window.
  Closed closed = std::move(closed_);
  // Cleared before the call, not after it, so that a new showing opened from inside `closed` keeps
  // the callback it was given.
  closed_ = nullptr;
  if (closed) closed(std::move(area));
}

// With both set, a confirmed selection wins: Confirm clears shown_ and Cancel then finds nothing
// to do. Without a selection Confirm returns early and Cancel closes.
void AreaOverlay::Carry(OverlayCommands commands) {
  if (commands.confirm) Confirm();
  if (commands.close) Cancel();
}

void AreaOverlay::PollKeys() {
  Carry(PolledCommands(shown_, Held(VK_RETURN), Held(VK_ESCAPE)));
}

// The text after the tab only shows the shortcut; the keys themselves are handled in WM_KEYDOWN.
// The item ids are those WM_COMMAND answers.
void AreaOverlay::ShowPopup() {
  HMENU menu = CreatePopupMenu();
  const UINT applyState = selection_.ApplyEnabled() ? MF_ENABLED : MF_GRAYED;
  AppendMenuW(menu, MF_STRING | applyState, IDM_OVERLAY_APPLY,
              (ui::Widen(strings_.Lookup(kTextOverlayApply)) + L"\tEnter").c_str());
  AppendMenuW(menu, MF_STRING, IDM_OVERLAY_CANCEL,
              (ui::Widen(strings_.Lookup(kTextOverlayCancel)) + L"\tEsc").c_str());
  ui::TrackPopupMenuAtCursor(Handle(), menu);
}

POINT AreaOverlay::CursorPosition() const {
  // Where the pointer is now, not where a queued message says it was.
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(Handle(), &at);
  return at;
}

// Windows asks for a cursor when the mouse moves, so this is also called after keys, which can
// move the rectangle under a resting pointer.
void AreaOverlay::UpdateCursor() {
  const POINT at = CursorPosition();
  SetCursor(CursorOf(selection_.CursorAt(at.x, at.y)));
}

int AreaOverlay::DpiAt(Point point) const {
  const Monitor* monitor = MonitorAt(monitors_, point);
  if (!monitor) return ui::kDefaultDpi;
  // MonitorAt points into monitors_, so the distance from its start is the index of the matching
  // DPI.
  return dpis_[static_cast<size_t>(monitor - monitors_.data())];
}

// One font is made per DPI and kept until the destructor; callers select it but must not delete
// it.
HFONT AreaOverlay::FontFor(int dpi) {
  auto found = fonts_.find(dpi);
  if (found != fonts_.end()) return found->second;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  LOGFONTW font{};
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) font = metrics.lfMessageFont;
  // A negative height asks for the character height rather than the cell height, and a width of 0
  // lets GDI choose the matching one.
  font.lfHeight = -AtDpi(12, dpi);
  font.lfWidth = 0;
  // Reached when the system's message font could not be read and the structure is still all zeros.
  if (!font.lfFaceName[0]) wcscpy(font.lfFaceName, L"Tahoma");
  HFONT made = CreateFontIndirectW(&font);
  fonts_[dpi] = made;
  return made;
}

// DT_CALCRECT only grows the rectangle and draws nothing. The remaining flags have to agree with
// the drawing calls on line breaks and on "&", which DT_NOPREFIX leaves as a plain character.
Size AreaOverlay::TextSize(const std::wstring& text, int dpi) {
  if (!measureDc_) measureDc_ = CreateCompatibleDC(nullptr);
  HGDIOBJ was = SelectObject(measureDc_, FontFor(dpi));
  RECT area{0, 0, 0, 0};
  DrawTextW(measureDc_, text.c_str(), static_cast<int>(text.size()), &area, DT_CALCRECT | DT_NOPREFIX);
  SelectObject(measureDc_, was);
  // A little room: the measured extent can fall a pixel short of the glyphs as drawn.
  return {area.right - area.left + 2, area.bottom - area.top};
}

// Reads the frozen picture, so the colour is never the dimmed one or that of a mark. MarksNow
// sizes the box from this text and DrawLoupe draws it again for the same pointer.
std::wstring AreaOverlay::LoupeText(Point pointer) const {
  const COLORREF colour = GetPixel(frozenDc_, pointer.x, pointer.y);
  const auto r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
  const Point onDesktop{pointer.x + place_.left, pointer.y + place_.top};
  return ui::Widen(PositionText(onDesktop) + "\n" + ColourText(r, g, b) + "   " + HexColourText(r, g, b));
}

// Computes everything that is drawn over the picture, without drawing. Panels that are off keep
// their empty rectangles, which DrawMarks skips.
AreaOverlay::Marks AreaOverlay::MarksNow() const {
  Marks marks;
  const POINT at = CursorPosition();
  const Point pointer{at.x, at.y};
  marks.pointer = pointer;
  // A visible selection comes first; without one and without a drag, the window or control under
  // the pointer is outlined; a drag that shows no rectangle yet has no outline at all.
  if (selection_.Visible()) {
    marks.bright = selection_.Bounds();
    marks.handles = selection_.Mode() != DragMode::kDrawing;
  } else if (selection_.Mode() == DragMode::kNone) {
    marks.bright = pick_.Outlined(pointer);
  }
  // TextSize fills the font cache and creates the measuring DC on demand; nothing the marks depend
  // on changes through this pointer.
  auto* self = const_cast<AreaOverlay*>(this);
  if (!marks.bright.Empty()) {
    const Monitor* monitor = MonitorOf(monitors_, marks.bright);
    marks.labelDpi = monitor ? dpis_[static_cast<size_t>(monitor - monitors_.data())] : ui::kDefaultDpi;
    marks.labelText = ui::Widen(LabelText(OnDesktop(marks.bright)));
    const Size text = self->TextSize(marks.labelText, marks.labelDpi);
    const int pad = AtDpi(kPadding, marks.labelDpi);
    marks.label = PlaceLabel(marks.bright, {text.width + 2 * pad, text.height + 2 * pad}, monitors_, marks.labelDpi);
  }
  if (loupeShown_) {
    marks.loupeDpi = DpiAt(pointer);
    const int side = kLoupeCells * LoupeCellSide(marks.loupeDpi);
    const Size text = self->TextSize(LoupeText(pointer), marks.loupeDpi);
    const int pad = AtDpi(kPadding, marks.loupeDpi);
    // Magnifier above, text below. A magnifier side of 120 with a text of 140 by 30 and a pad of 4
    // gives 148 by 158.
    const Size box{std::max(side, text.width + 2 * pad), side + text.height + 2 * pad};
    const Monitor* monitor = MonitorAt(monitors_, pointer);
    marks.loupe = PlaceLoupe(pointer, box, monitor ? monitor->bounds : Rect{}, marks.loupeDpi);
  }
  if (keysShown_) {
    marks.keysDpi = DpiAt(pointer);
    const std::wstring keys = ui::Widen(strings_.Lookup(kTextOverlayKeys));
    const Size text = self->TextSize(keys, marks.keysDpi);
    // Three times the padding, which DrawMarks takes off again when it places the text.
    const int pad = 3 * AtDpi(kPadding, marks.keysDpi);
    const Monitor* monitor = MonitorAt(monitors_, pointer);
    const Rect m = monitor ? monitor->bounds : Rect{};
    const int w = text.width + 2 * pad, h = text.height + 2 * pad;
    // Centred on the pointer's monitor: a panel 400 wide on 1920 starts 760 in. One larger than
    // the monitor starts at its top-left corner, so the beginning stays readable.
    const int left = m.left + std::max(0, (m.Width() - w) / 2), top = m.top + std::max(0, (m.Height() - h) / 2);
    marks.keys = {left, top, left + w, top + h};
  }
  return marks;
}

// Call after any change to the selection, the outline or the panels. It is the step that brings
// marks_ up to date and requests the paint.
void AreaOverlay::Refresh() {
  if (!shown_) return;
  const Marks now = MarksNow();
  if (now == marks_) return;
  const int margin = 2 + AtDpi(7, std::max(marks_.labelDpi, now.labelDpi));
  HRGN changed = Changes(marks_.bright, marks_.handles, now.bright, now.handles, margin);
  // Here and below the old place is repainted to remove the panel and the new one to show it.
  if (marks_.label != now.label || marks_.labelText != now.labelText) {
    AddRect(changed, marks_.label);
    AddRect(changed, now.label);
  }
  // The pointer counts on its own: the loupe's content changes with it even where its box stays.
  if (marks_.loupe != now.loupe || marks_.pointer != now.pointer) {
    AddRect(changed, marks_.loupe);
    AddRect(changed, now.loupe);
  }
  if (marks_.keys != now.keys) {
    AddRect(changed, marks_.keys);
    AddRect(changed, now.keys);
  }
  marks_ = now;
  // The system copies the region, so it is still ours to delete.
  InvalidateRgn(Handle(), changed, FALSE);
  DeleteObject(changed);
}

void AreaOverlay::Paint() {
  PAINTSTRUCT ps{};
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  // Has to precede BeginPaint, which validates the window and leaves no update region to read.
  GetUpdateRgn(Handle(), update, FALSE);
  BeginPaint(Handle(), &ps);
  const RECT& r = ps.rcPaint;
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (!composed_ && width > 0 && height > 0) {
    // The first paint of a showing covers the whole window, which nothing shows yet: drawn on it
    // straight away, it spares a copy of the screen into the back buffer.
    BitBlt(ps.hdc, r.left, r.top, width, height, dimmedDc_ ? dimmedDc_ : frozenDc_, r.left, r.top, SRCCOPY);
    DrawMarks(ps.hdc, marks_);
    composed_ = true;
  } else if (backDc_ && width > 0 && height > 0) {
    // Composed in the back buffer, only inside what changed, then put on the window in one piece.
    SelectClipRgn(backDc_, update);
    // The selection takes the frozen pixels over these: the dimmed ones are copied only around it,
    // which halves the paint of a window the pointer has just entered.
    const Rect& b = marks_.bright;
    // Only with dimming: without it DrawMarks does not copy the selection's pixels, and this copy
    // has to supply them.
    if (dimmedDc_ && !b.Empty()) ExcludeClipRect(backDc_, b.left, b.top, b.right, b.bottom);
    BitBlt(backDc_, r.left, r.top, width, height, dimmedDc_ ? dimmedDc_ : frozenDc_, r.left, r.top, SRCCOPY);
    // Lifts the exclusion again, or nothing could be drawn inside the selection.
    SelectClipRgn(backDc_, update);
    DrawMarks(backDc_, marks_);
    SelectClipRgn(backDc_, nullptr);
    // The window's DC is itself clipped to the update region. This matters because the rectangle
    // copied can be larger, and the back buffer may hold old pixels outside the region.
    BitBlt(ps.hdc, r.left, r.top, width, height, backDc_, r.left, r.top, SRCCOPY);
  }
  EndPaint(Handle(), &ps);
  DeleteObject(update);
}

// Later marks cover earlier ones: selection, label, list of keys, loupe. `dc` may be the window's
// or the back buffer's and must already hold the picture.
void AreaOverlay::DrawMarks(HDC dc, const Marks& marks) {
  if (!marks.bright.Empty()) {
    const Rect& b = marks.bright;
    // Brings the undimmed pixels back; without dimming they are there already.
    if (dimmedDc_) BitBlt(dc, b.left, b.top, b.Width(), b.Height(), frozenDc_, b.left, b.top, SRCCOPY);
    // A light line with a dark one outside it shows on any picture.
    Frame(dc, OutlineOf(b), kLightLine);
    Frame(dc, Grown(b, 2), kDarkLine);
    if (marks.handles) {
      for (const Rect& handle : HandlesOf(b, marks.labelDpi)) {
        Fill(dc, handle, kLightLine);
        Frame(dc, handle, kDarkLine);
      }
    }
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kPanelText);
  if (!marks.label.Empty()) {
    Fill(dc, marks.label, kPanel);
    HGDIOBJ was = SelectObject(dc, FontFor(marks.labelDpi));
    RECT text = ToRECT(Grown(marks.label, -AtDpi(kPadding, marks.labelDpi)));
    DrawTextW(dc, marks.labelText.c_str(), -1, &text, DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, was);
  }
  if (!marks.keys.Empty()) {
    Fill(dc, marks.keys, kPanel);
    Frame(dc, marks.keys, kLightLine);
    HGDIOBJ was = SelectObject(dc, FontFor(marks.keysDpi));
    RECT text = ToRECT(Grown(marks.keys, -3 * AtDpi(kPadding, marks.keysDpi)));
    DrawTextW(dc, ui::Widen(strings_.Lookup(kTextOverlayKeys)).c_str(), -1, &text, DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, was);
  }
  // Over the list of keys: the pixel under the pointer stays in sight while the list shows.
  if (!marks.loupe.Empty()) DrawLoupe(dc, marks);
}

// The layout must match the box measured in MarksNow: a square magnifier at the top-left, the text
// below it.
void AreaOverlay::DrawLoupe(HDC dc, const Marks& marks) {
  const int cell = LoupeCellSide(marks.loupeDpi);
  const int side = kLoupeCells * cell;
  const Rect& box = marks.loupe;
  const Rect magnifier{box.left, box.top, box.left + side, box.top + side};
  Fill(dc, box, kPanel);
  // What lies past the frozen picture shows black.
  const Rect full = LoupeSource(marks.pointer);
  const Rect source = Intersection(full, {0, 0, frozen_.Width(), frozen_.Height()});
  if (!source.Empty()) {
    // Keeps each enlarged pixel a block of its own colour, without blending.
    SetStretchBltMode(dc, COLORONCOLOR);
    // The part inside the picture keeps its place in the magnifier: if `full` starts at x = -3 and
    // the cell is 8, the copy starts 24 pixels in.
    StretchBlt(dc, magnifier.left + (source.left - full.left) * cell, magnifier.top + (source.top - full.top) * cell,
               source.Width() * cell, source.Height() * cell, frozenDc_, source.left, source.top, source.Width(),
               source.Height(), SRCCOPY);
  }
  // On smaller cells the lines would hide too much: at 3 pixels, one would take a third of the
  // width.
  if (cell >= 4) {
    for (int i = 1; i < kLoupeCells; ++i) {
      Fill(dc, {magnifier.left + i * cell, magnifier.top, magnifier.left + i * cell + 1, magnifier.bottom}, kGrid);
      Fill(dc, {magnifier.left, magnifier.top + i * cell, magnifier.right, magnifier.top + i * cell + 1}, kGrid);
    }
  }
  const int middle = kLoupeCells / 2;
  // Grid lines lie on a cell's left and top edges. The extra pixel at the right and bottom takes
  // in the next cell's lines, so the frame surrounds the middle cell evenly.
  const Rect centre{magnifier.left + middle * cell, magnifier.top + middle * cell,
                    magnifier.left + (middle + 1) * cell + 1, magnifier.top + (middle + 1) * cell + 1};
  Frame(dc, Grown(centre, 1), kDarkLine);
  Frame(dc, centre, kLightLine);
  Frame(dc, magnifier, kLightLine);
  HGDIOBJ was = SelectObject(dc, FontFor(marks.loupeDpi));
  const int pad = AtDpi(kPadding, marks.loupeDpi);
  RECT text{box.left + pad, magnifier.bottom + pad, box.right - pad, box.bottom - pad};
  const std::wstring lines = LoupeText(marks.pointer);
  DrawTextW(dc, lines.c_str(), -1, &text, DT_NOPREFIX | DT_NOCLIP);
  SelectObject(dc, was);
}

void AreaOverlay::CopyColour() {
  const POINT at = CursorPosition();
  const COLORREF colour = GetPixel(frozenDc_, at.x, at.y);
  PutTextOnClipboard(Handle(), ui::Widen(HexColourText(GetRValue(colour), GetGValue(colour), GetBValue(colour))));
  // Last, because closing releases the DC the colour was read from.
  Cancel();
}

// True means the key was used up and the caller redraws; false passes it on to ShortcutCommands.
bool AreaOverlay::KeyPressed(WPARAM key) {
  const POINT at = CursorPosition();
  const Point pointer{at.x, at.y};
  const Rect screen{0, 0, frozen_.Width(), frozen_.Height()};
  if (const std::optional<Arrow> arrow = ArrowOf(key)) {
    const ArrowKey pressed{*arrow, Held(VK_CONTROL), Held(VK_SHIFT)};
    // Arrows act on a resting, visible selection; otherwise they move the pointer itself.
    if (selection_.Visible() && selection_.Mode() == DragMode::kNone) {
      selection_.Select(SelectionAfter(selection_.Bounds(), pressed, screen));
    } else {
      const Point moved = PointerAfter(pointer, pressed, screen);
      // SetCursorPos takes desktop coordinates, hence the shift by place_.
      SetCursorPos(moved.x + place_.left, moved.y + place_.top);
      // A running drag follows at once, without waiting for the mouse message.
      if (selection_.Mode() != DragMode::kNone) selection_.PointerMoved(moved.x, moved.y, Held(VK_SHIFT));
    }
    return true;
  }
  switch (key) {
    case VK_TAB:
      if (Held(VK_SHIFT)) {
        pick_.StepUp(pointer);
      } else {
        pick_.StepDown(pointer);
      }
      return true;
    case 'Z':
      loupeShown_ = !loupeShown_;
      return true;
    case VK_F1:
      keysShown_ = !keysShown_;
      return true;
    case 'C':
      CopyColour();
      return true;
    case VK_RETURN:
      // Nothing to take: the user hears it rather than wondering.
      if (!selection_.HasSelection()) MessageBeep(MB_OK);
      // Not used up even after the beep: Enter still has to reach ShortcutCommands, which
      // confirms.
      return false;
  }
  return false;
}

LRESULT AreaOverlay::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers everything
    case WM_SETCURSOR:
      if (LOWORD(lParam) != HTCLIENT) break;
      UpdateCursor();
      return TRUE;
    case WM_LBUTTONDBLCLK:
      if (!shown_) return 0;
      if (selection_.HasSelection() && Holds(selection_.Bounds(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
        Confirm();
        return 0;
      }
      // With CS_DBLCLKS the second of two quick presses arrives only as this message, so outside
      // the selection it has to act as an ordinary press.
      [[fallthrough]];
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
      if (!shown_) return 0;
      // A move goes to where the pointer is now; a press or a release happened where its message
      // says, wherever the pointer has gone since (a busy machine delivers them late, and the
      // move before a release may be still to come).
      const POINT at = message == WM_MOUSEMOVE ? CursorPosition() : POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The mouse message says whether Shift was down when the pointer moved.
      const bool square = (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0 || Held(VK_SHIFT);
      // Brings the grip zone or the running drag to this message's position before the button's
      // change is applied.
      selection_.PointerMoved(at.x, at.y, square);
      if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        // Noted before the press can alter the selection: only a press made with no rectangle
        // showing lets the release take the outlined window.
        pickArmed_ = !selection_.Visible();
        selection_.ButtonPressed(at.x, at.y);
      }
      if (message == WM_LBUTTONUP) {
        selection_.ButtonReleased(pickArmed_ ? pick_.Outlined({at.x, at.y}) : Rect{});
        pickArmed_ = false;
      }
      Refresh();
      UpdateCursor();
      // Kept last, since it can confirm or cancel, and the owner's callback may destroy this
      // window.
      if (message == WM_MOUSEMOVE) PollKeys();
      return 0;
    }
    case WM_MOUSEWHEEL:
      if (!shown_) return 0;
      {
        // The wheel message carries screen coordinates, so the position is asked for in the
        // overlay's instead.
        const POINT at = CursorPosition();
        // Negative is a turn towards the user.
        if (GET_WHEEL_DELTA_WPARAM(wParam) < 0) {
          pick_.StepDown({at.x, at.y});
        } else {
          pick_.StepUp({at.x, at.y});
        }
        Refresh();
      }
      return 0;
    case WM_RBUTTONDOWN:
      if (shown_) ShowPopup();
      return 0;
    case WM_KEYDOWN:
      if (!shown_) return 0;
      if (KeyPressed(wParam)) {
        Refresh();
        UpdateCursor();
        return 0;
      }
      Carry(ShortcutCommands(KeyOf(wParam), selection_.ApplyEnabled()));
      return 0;
    case WM_CHAR:
      PollKeys();
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDM_OVERLAY_APPLY) Confirm();
      if (LOWORD(wParam) == IDM_OVERLAY_CANCEL) Cancel();
      return 0;
    case WM_ACTIVATE:
      // Deactivated, not minimised: another window took the foreground.
      if (wParam == 0 && shown_) PostMessageW(Handle(), kReclaimForeground, 0, 0);
      break;
    case kReclaimForeground:
      // shown_ is tested again because the overlay may have closed while the message waited. If
      // the foreground cannot be regained the overlay gives up: it would cover the desktop without
      // receiving keys, Esc included.
      if (shown_ && GetForegroundWindow() != Handle() && !ui::BringWindowToForeground(Handle())) {
        Cancel();
      }
      return 0;
    case WM_CLOSE:
      // Closing (Alt+F4) is a cancel; the window stays for the next showing.
      Cancel();
      return 0;
  }
  return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace tessellum
