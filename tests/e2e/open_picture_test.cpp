// Pictures opened for editing apart from the shot: a file by "/edit:" (of this start or handed
// over by a second one), the clipboard's picture from the tray menu, and a file that is no picture.
#include <gtest/gtest.h>

#include <wincodec.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// A colour of its own for every pixel of a picture up to 512 by 512.
COLORREF PatternAt(int x, int y) { return RGB(x & 255, y & 255, 100 + ((x >> 8) & 1) * 40 + ((y >> 8) & 1) * 80); }

Picture Pattern(int width, int height) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.pixels.push_back(PatternAt(x, y));
  }
  return picture;
}

// The picture as a PNG file, written by the system's own encoder; with `alpha`, 32-bit with that
// alpha for each pixel (straight, not premultiplied).
bool WritePng(const std::wstring& path, const Picture& picture,
              const std::function<BYTE(int, int)>& alpha = nullptr) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int channels = alpha ? 4 : 3;
  std::vector<BYTE> pixels;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const COLORREF c = picture.At(x, y);
      pixels.insert(pixels.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
      if (alpha) pixels.push_back(alpha(x, y));
    }
  }
  const WICPixelFormatGUID wanted = alpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
  WICPixelFormatGUID format = wanted;
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  const bool written =
      SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
      SUCCEEDED(factory->CreateStream(&stream)) && SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
      SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
      SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
      SUCCEEDED(frame->SetSize(static_cast<UINT>(picture.width), static_cast<UINT>(picture.height))) &&
      SUCCEEDED(frame->SetPixelFormat(&format)) && IsEqualGUID(format, wanted) &&
      SUCCEEDED(frame->WritePixels(static_cast<UINT>(picture.height), static_cast<UINT>(picture.width * channels),
                                   static_cast<UINT>(pixels.size()), pixels.data())) &&
      SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
  for (IUnknown* object : std::initializer_list<IUnknown*>{frame, encoder, stream, factory}) {
    if (object) object->Release();
  }
  return written;
}

// The picture on the clipboard as a program puts one there: a 24-bit bottom-up CF_DIB alone.
bool PutDibOnClipboard(const Picture& picture) {
  const int stride = (picture.width * 3 + 3) & ~3;
  const SIZE_T size = sizeof(BITMAPINFOHEADER) + static_cast<SIZE_T>(stride) * picture.height;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!block) return false;
  auto* bytes = static_cast<BYTE*>(GlobalLock(block));
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(bytes);
  *header = {sizeof(BITMAPINFOHEADER), picture.width, picture.height, 1, 24, BI_RGB};
  for (int y = 0; y < picture.height; ++y) {
    BYTE* row = bytes + sizeof(BITMAPINFOHEADER) + static_cast<size_t>(stride) * (picture.height - 1 - y);
    for (int x = 0; x < picture.width; ++x) {
      const COLORREF c = picture.At(x, y);
      row[3 * x] = GetBValue(c), row[3 * x + 1] = GetGValue(c), row[3 * x + 2] = GetRValue(c);
    }
  }
  GlobalUnlock(block);
  if (!WaitUntil([] { return OpenClipboard(nullptr) != FALSE; })) return false;
  EmptyClipboard();
  const bool put = SetClipboardData(CF_DIB, block) != nullptr;
  CloseClipboard();
  if (!put) GlobalFree(block);
  return put;
}

// The picture as a screen-compatible bitmap (CF_BITMAP) alone, as older programs copy one.
bool PutBitmapOnClipboard(const Picture& picture) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.width, picture.height);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) SetPixelV(dc, x, y, picture.At(x, y));
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  if (!WaitUntil([] { return OpenClipboard(nullptr) != FALSE; })) return false;
  EmptyClipboard();
  const bool put = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
  CloseClipboard();
  if (!put) DeleteObject(bitmap);
  return put;
}

std::wstring EditSwitch(const std::wstring& path) { return L"\"/edit:" + path + L"\""; }

class OpenPictureTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"ConfirmationOnClose", 0);
  }

  HWND Editor(const Program& program) const { return program.ShownWindow(TESSELLUM_EDITOR_WINDOW_CLASS); }

  // Where the picture's top-left pixel shows on the screen, found by its pixels: the picture is
  // fitted, and a small one shows at 100 %.
  std::optional<POINT> PictureOrigin(HWND editor, const Picture& picture) {
    std::optional<POINT> found;
    WaitUntil([&] {
      RECT client;
      GetClientRect(editor, &client);
      MapWindowPoints(editor, nullptr, reinterpret_cast<POINT*>(&client), 2);
      const Picture seen = ScreenPicture(client);
      for (int y = 0; y + picture.height <= seen.height && !found; ++y) {
        for (int x = 0; x + picture.width <= seen.width && !found; ++x) {
          if (seen.At(x, y) != picture.At(0, 0)) continue;
          bool same = true;
          for (int py = 0; py < picture.height && same; py += 37) {
            for (int px = 0; px < picture.width && same; px += 29) same = seen.At(x + px, y + py) == picture.At(px, py);
          }
          if (same) found = POINT{client.left + x, client.top + y};
        }
      }
      return found.has_value();
    });
    return found;
  }
  // The editor of `program`, once it shows `picture` whole at 100 %, with a rectangle drawn in it
  // from `from` to `to` (the picture's pixels); null when it did not come so far.
  HWND DrawRectangle(const Program& program, const Picture& picture, POINT from, POINT to) {
    HWND editor = nullptr;
    if (!WaitUntil([&] { return (editor = Editor(program)) != nullptr; })) return nullptr;
    const std::optional<POINT> origin = PictureOrigin(editor, picture);
    if (!origin) {
      ADD_FAILURE() << "the picture is not shown whole at 100 %";
      return nullptr;
    }
    PressKeys({'R'});
    DragMouse({origin->x + from.x, origin->y + from.y}, {origin->x + to.x, origin->y + to.y});
    return editor;
  }


  TempDirectory folder;
};

// The file opened by "/edit:" has a rectangle drawn; Done asks where to save, offering the file's
// own name, which is replaced only after the question; a new name gets the drawing, and the
// original keeps every byte.
TEST_F(OpenPictureTest, AFileOpenedFromTheCommandLineIsSavedUnderANewNameAndTheOriginalIsKept) {
  const Picture original = Pattern(400, 300);
  const std::wstring path = folder.Path() + L"\\Мой снимок.png";
  ASSERT_TRUE(WritePng(path, original));
  const std::vector<std::uint8_t> originalBytes = ReadFileBytes(path);

  Program program(EditSwitch(path));
  HWND editor = DrawRectangle(program, original, {60, 60}, {160, 120});
  ASSERT_NE(editor, nullptr);
  PressCombination({VK_CONTROL}, VK_RETURN);

  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  // The original's folder and name are offered.
  wchar_t offered[MAX_PATH * 2] = {};
  if (!GetDlgItemTextW(dialog, 1148, offered, MAX_PATH * 2)) GetDlgItemTextW(dialog, 1152, offered, MAX_PATH * 2);
  EXPECT_NE(std::wstring(offered).find(L"Мой снимок"), std::wstring::npos) << offered;
  ChooseFile(dialog, path);
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), path + ProgramText(800));
  Answer(box, IDNO);

  // Asked again; the editor stays open behind the dialog.
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsWindow(editor));
  const std::wstring edited = folder.Path() + L"\\edited.png";
  ChooseFile(dialog, edited);
  std::optional<Picture> saved;
  ASSERT_TRUE(WaitUntil([&] { return (saved = ReadPicture(edited)).has_value(); }));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  ASSERT_EQ(saved->width, original.width);
  ASSERT_EQ(saved->height, original.height);
  for (POINT side : {POINT{60, 90}, POINT{110, 60}, POINT{160, 90}, POINT{110, 120}}) {
    EXPECT_EQ(saved->At(side.x, side.y), kRed) << side.x << "," << side.y;
  }
  EXPECT_EQ(saved->Mismatches([&](int x, int y) {
    const bool nearRectangle = x >= 50 && x <= 170 && y >= 50 && y <= 130;
    return nearRectangle ? saved->At(x, y) : original.At(x, y);
  }),
            0);
  EXPECT_EQ(saved->At(110, 90), original.At(110, 90));
  EXPECT_EQ(ReadFileBytes(path), originalBytes);

  // Not the shot in hand: the preview page still has none.
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(main, IDC_PREVIEW_PAGE_BUTTON)));
  PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
}

// The running copy opens what a second start hands over, and the second start ends at once; while
// the editor is open, another picture is refused as busy.
TEST_F(OpenPictureTest, ASecondStartHandsItsPictureToTheRunningCopy) {
  const std::wstring path = folder.Path() + L"\\a b.png";
  ASSERT_TRUE(WritePng(path, Pattern(120, 90)));
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  Program second(EditSwitch(path));
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));
  HWND editor = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (editor = Editor(first)) != nullptr; }));
  EXPECT_TRUE(second.Windows(TESSELLUM_EDITOR_WINDOW_CLASS).empty());

  Program third(EditSwitch(path));
  EXPECT_EQ(third.WaitForExit(), std::optional<DWORD>(9));
  // Nothing drawn: Esc closes without a question.
  SetForegroundWindow(editor);
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  PostMessageW(first.MainWindow(), WM_COMMAND, IDM_TRAY_QUIT, 0);
  EXPECT_EQ(first.WaitForExit(), std::optional<DWORD>(0));
}

// Quitting with a drawing on an opened picture asks first: No keeps the editor and the program.
TEST_F(OpenPictureTest, QuittingWithChangesAsksFirst) {
  const Picture original = Pattern(200, 150);
  const std::wstring path = folder.Path() + L"\\quit.png";
  ASSERT_TRUE(WritePng(path, original));
  const std::vector<std::uint8_t> originalBytes = ReadFileBytes(path);
  Program program(EditSwitch(path));
  HWND editor = DrawRectangle(program, original, {20, 20}, {120, 100});
  ASSERT_NE(editor, nullptr);
  HWND main = program.MainWindow();
  PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(967));
  Answer(box, IDNO);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  EXPECT_TRUE(IsWindowVisible(editor));
  EXPECT_TRUE(program.Running());

  PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
  box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  Answer(box, IDYES);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(ReadFileBytes(path), originalBytes);
}

// A PNG with transparency is laid over white: clear pixels save white, half-clear ones half way,
// opaque ones as they are.
TEST_F(OpenPictureTest, TransparencyOfAnOpenedPictureIsLaidOverWhite) {
  const Picture colours = Pattern(90, 60);
  auto alpha = [](int x, int) -> BYTE { return x < 30 ? 0 : x < 60 ? 128 : 255; };
  const std::wstring path = folder.Path() + L"\\clear.png";
  ASSERT_TRUE(WritePng(path, colours, alpha));
  Program program(EditSwitch(path));
  HWND editor = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (editor = Editor(program)) != nullptr; }));
  PressCombination({VK_CONTROL}, VK_RETURN);
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  const std::wstring target = folder.Path() + L"\\flat.png";
  ChooseFile(dialog, target);
  std::optional<Picture> saved;
  ASSERT_TRUE(WaitUntil([&] { return (saved = ReadPicture(target)).has_value(); }));
  ASSERT_EQ(saved->width, colours.width);
  auto overWhite = [&](int x, int y) {
    const int a = alpha(x, y);
    const COLORREF c = colours.At(x, y);
    auto mix = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
    return RGB(mix(GetRValue(c)), mix(GetGValue(c)), mix(GetBValue(c)));
  };
  // Within one step of rounding: the decoders premultiply on their own terms.
  int off = 0;
  for (int y = 0; y < colours.height; ++y) {
    for (int x = 0; x < colours.width; ++x) {
      const COLORREF got = saved->At(x, y), want = overWhite(x, y);
      off += std::abs(GetRValue(got) - GetRValue(want)) > 1 || std::abs(GetGValue(got) - GetGValue(want)) > 1 ||
             std::abs(GetBValue(got) - GetBValue(want)) > 1;
    }
  }
  EXPECT_EQ(off, 0);
  EXPECT_EQ(saved->At(10, 10), RGB(255, 255, 255));
  EXPECT_EQ(saved->At(70, 10), colours.At(70, 10));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  PostMessageW(program.MainWindow(), WM_COMMAND, IDM_TRAY_QUIT, 0);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
}

// A picture another program copied, as a DIB or as a bitmap, opened from the tray menu and saved
// at once: the file holds it pixel for pixel.
TEST_F(OpenPictureTest, TheClipboardsPictureIsOpenedFromTheTrayAndSaved) {
  const Picture copied = Pattern(130, 70);
  for (UINT format : {CF_DIB, CF_BITMAP}) {
    SCOPED_TRACE(format);
    ASSERT_TRUE(format == CF_DIB ? PutDibOnClipboard(copied) : PutBitmapOnClipboard(copied));
    Program program;
    HWND main = program.ReadyMainWindow();
    ASSERT_NE(main, nullptr);
    PostTrayRightClick(main);
    ASSERT_NE(WaitForPopupMenu(), nullptr);
    PressKeys({VK_UP, VK_UP, VK_UP, VK_UP, VK_RETURN});  // Quit, About..., Pin, "Edit the clipboard image"
    HWND editor = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (editor = Editor(program)) != nullptr; }));
    PressCombination({VK_CONTROL}, VK_RETURN);
    HWND dialog = program.WaitForFileDialog();
    ASSERT_NE(dialog, nullptr);
    const std::wstring target = folder.Path() + (format == CF_DIB ? L"\\pasted-dib.png" : L"\\pasted-bitmap.png");
    ChooseFile(dialog, target);
    std::optional<Picture> saved;
    ASSERT_TRUE(WaitUntil([&] { return (saved = ReadPicture(target)).has_value(); }));
    ASSERT_EQ(saved->width, copied.width);
    ASSERT_EQ(saved->height, copied.height);
    EXPECT_EQ(saved->Mismatches([&](int x, int y) { return copied.At(x, y); }), 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
    PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
    EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  }
}

// A text file named .png, a file that is not there, one another program holds, and a picture over
// the editor's size: the message says which, and the start ends with 2 before anything else is done.
TEST_F(OpenPictureTest, AFileThatCannotBeReadAsAPictureIsNamedAndEndsTheStartWithTwo) {
  const std::wstring text = folder.Path() + L"\\notes.png";
  const std::string words = "These are notes, not a picture.\r\n";
  WriteFileBytes(text, std::vector<std::uint8_t>(words.begin(), words.end()));
  const std::wstring held = folder.Path() + L"\\held.png";
  ASSERT_TRUE(WritePng(held, Pattern(20, 20)));
  const std::wstring wide = folder.Path() + L"\\wide.png";
  ASSERT_TRUE(WritePng(wide, Pattern(16385, 1)));
  struct Case {
    std::wstring path;
    int message;
  };
  const std::vector<std::wstring> stored = registry::ValueNames();
  for (const Case& c : {Case{text, 935}, Case{folder.Path() + L"\\gone.png", 933}, Case{held, 934},
                        Case{wide, 936}}) {
    SCOPED_TRACE(c.message);
    // Another program writing the file holds it open for itself.
    HANDLE holder = c.path == held ? CreateFileW(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                                 OPEN_EXISTING, 0, nullptr)
                                   : INVALID_HANDLE_VALUE;
    Program run(EditSwitch(c.path));
    HWND box = run.WaitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), ProgramText(c.message) + L"\n\n" + c.path);
    Answer(box, IDOK);
    EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(2));
    if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
    // Nothing of the start was kept.
    EXPECT_EQ(registry::ValueNames(), stored);
  }
}

// "Edit an image…" opens the system's open dialog; "Edit the clipboard image" is greyed while the
// clipboard holds no picture.
TEST_F(OpenPictureTest, AFileChosenFromTheTrayMenuOpensInTheEditor) {
  const std::wstring path = folder.Path() + L"\\chosen.png";
  const Picture picture = Pattern(150, 100);
  ASSERT_TRUE(WritePng(path, picture));
  ClearClipboard();
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);
  // The greyed item does nothing when chosen.
  PostTrayRightClick(main);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  PressKeys({VK_UP, VK_UP, VK_UP, VK_UP, VK_RETURN});  // "Edit the clipboard image"
  EXPECT_EQ(program.WaitForMessageBox(1500ms), nullptr);
  EXPECT_EQ(Editor(program), nullptr);
  if (WaitForPopupMenu(0ms)) PressKeys({VK_ESCAPE});
  ASSERT_TRUE(WaitUntil([] { return WaitForPopupMenu(0ms) == nullptr; }));

  PostTrayRightClick(main);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  PressKeys({VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_RETURN});  // "Edit an image…"
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ChooseFile(dialog, path);
  HWND editor = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (editor = Editor(program)) != nullptr; }));
  EXPECT_TRUE(PictureOrigin(editor, picture).has_value());
  SetForegroundWindow(editor);
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
}

// "Pin the clipboard image": another program's copied picture in a pin above every window, pixel
// for pixel; Esc over it closes it.
TEST_F(OpenPictureTest, TheClipboardsPictureIsPinnedFromTheTray) {
  const Picture copied = Pattern(130, 70);
  ASSERT_TRUE(PutDibOnClipboard(copied));
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);
  PostTrayRightClick(main);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  PressKeys({VK_UP, VK_UP, VK_UP, VK_RETURN});  // Quit, About..., "Pin the clipboard image"
  const auto pin = [&] { return program.ShownWindow(TESSELLUM_PIN_WINDOW_CLASS); };
  ASSERT_TRUE(WaitUntil([&] { return pin() != nullptr; }));
  RECT inside{};
  GetClientRect(pin(), &inside);
  MapWindowPoints(pin(), nullptr, reinterpret_cast<POINT*>(&inside), 2);
  // The picture in the middle of the pin, its thin frame around it.
  const int frame = (inside.right - inside.left - copied.width) / 2;
  EXPECT_EQ(inside.bottom - inside.top, copied.height + 2 * frame);
  EXPECT_TRUE(WaitUntil([&] {
    const Picture shown = ScreenPicture({inside.left + frame, inside.top + frame, inside.left + frame + copied.width,
                                         inside.top + frame + copied.height});
    return shown.Mismatches([&](int x, int y) { return copied.At(x, y); }) == 0;
  }));
  // Esc belongs to the pin under the pointer, once a click has given it the keys.
  ASSERT_TRUE(MoveMouse((inside.left + inside.right) / 2, (inside.top + inside.bottom) / 2));
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  MouseButton(MOUSEEVENTF_LEFTUP);
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return pin() == nullptr; }));
}

// Ctrl+S saves a copy of an opened picture under a new name and the editor stays; the original
// file is untouched, and the drawing is still asked about when the editor is left.
TEST_F(OpenPictureTest, CtrlSSavesACopyAndTheEditorStays) {
  const Picture original = Pattern(400, 300);
  const std::wstring path = folder.Path() + L"\\original.png";
  ASSERT_TRUE(WritePng(path, original));
  const std::vector<std::uint8_t> originalBytes = ReadFileBytes(path);

  Program program(EditSwitch(path));
  HWND editor = DrawRectangle(program, original, {60, 60}, {160, 120});
  ASSERT_NE(editor, nullptr);
  PressCombination({VK_CONTROL}, 'S');
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  const std::wstring copy = folder.Path() + L"\\copy.png";
  ChooseFile(dialog, copy);
  std::optional<Picture> saved;
  ASSERT_TRUE(WaitUntil([&] { return (saved = ReadPicture(copy)).has_value(); }));
  EXPECT_EQ(saved->At(60, 90), kRed);
  EXPECT_EQ(saved->At(300, 250), original.At(300, 250));
  EXPECT_EQ(ReadFileBytes(path), originalBytes);

  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(editor) && IsWindowEnabled(editor); }));
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == editor; }));
  PressKeys({VK_ESCAPE});
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  Answer(box, IDYES);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
}

}  // namespace
}  // namespace e2e
