// The shot on the clipboard with the copy on in the modes that also save: another program reads
// the very pixels of the file, after a series the last shot of it, and after Quit the shot still;
// an opaque bitmap and a PNG file of the same pixels; and what becomes of a shot while another
// program holds the clipboard open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "driver.h"

#include <commctrl.h>
#include "resource.h"

namespace e2e {
namespace {

class ClipboardCopyTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"CopyImageToClipboard", 1);
    ClearClipboard();
  }

  // The shots of `kind` ("Autosave" or "Serial") go to the folder as BMP files numbered from
  // `name`0.
  void StoreNumberedBitmaps(const std::wstring& kind, const std::wstring& name) const {
    registry::WriteText(kind == L"Autosave" ? L"DirAutosave" : L"DirSaveSerial", folder.Path());
    registry::WriteNumber((L"GraphFormat" + kind).c_str(), 0);
    registry::WriteNumber((L"FNameFormat" + kind).c_str(), 2);
    registry::WriteText((L"Name" + kind).c_str(), name);
    registry::WriteNumber((L"Number" + kind).c_str(), 0);
  }

  // The BMP file `name` of the folder, once it is whole.
  Picture WrittenPicture(const std::wstring& name) const {
    std::optional<Picture> picture;
    WaitUntil([&] { return (picture = ReadBmp(ReadFileBytes(folder.Path() + L"\\" + name))).has_value(); }, 5s);
    return picture.value_or(Picture{});
  }

  // What another program pastes equals the file pixel for pixel.
  void ExpectClipboardHolds(const Picture& file) const {
    ASSERT_GT(file.width, 0) << "no whole file";
    Picture pasted = ClipboardPicture();
    EXPECT_EQ(pasted.width, file.width);
    EXPECT_EQ(pasted.height, file.height);
    EXPECT_TRUE(pasted.pixels == file.pixels);
  }

  TempDirectory folder;
  PatternWindow screen;
};

// The clipboard's bitmap as stored: a 32-bit one's every fourth byte, which readers take for alpha,
// is opaque (255); other depths have none.
void ExpectOpaqueBitmap() {
  const std::vector<std::uint8_t> dib = ClipboardBytes(CF_DIB);
  ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
  BITMAPINFOHEADER header;
  std::memcpy(&header, dib.data(), sizeof header);
  if (header.biBitCount != 32) return;
  ASSERT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
  const size_t rows = header.biSize;
  const size_t pixels = static_cast<size_t>(header.biWidth) * (header.biHeight < 0 ? -header.biHeight : header.biHeight);
  ASSERT_GE(dib.size(), rows + pixels * 4);
  size_t transparent = 0;
  for (size_t i = 0; i < pixels; ++i) transparent += dib[rows + i * 4 + 3] != 0xFF;
  EXPECT_EQ(transparent, 0u) << "of " << pixels << " pixels";
}

// The clipboard's registered "PNG" format decodes to the pixels of its bitmap.
void ExpectPngOfTheBitmap() {
  const std::vector<std::uint8_t> png = ClipboardBytes(RegisterClipboardFormatW(L"PNG"));
  ASSERT_FALSE(png.empty()) << "no PNG on the clipboard";
  std::optional<Picture> decoded = DecodePicture(png);
  ASSERT_TRUE(decoded.has_value()) << "the PNG does not decode";
  const Picture bitmap = ClipboardPicture();
  ASSERT_GT(bitmap.width, 0);
  EXPECT_EQ(decoded->width, bitmap.width);
  EXPECT_EQ(decoded->height, bitmap.height);
  EXPECT_TRUE(decoded->pixels == bitmap.pixels);
}

TEST_F(ClipboardCopyTest, AShotSavedFromThePreviewIsTheShotOnTheClipboard) {
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"LastSaveFormat", 1);  // BMP, as the last save was
  registry::WriteText(L"LastSavePath", folder.Path() + L"\\earlier.bmp");
  Program program(L"/screenshot_full");
  HWND dialog = program.OpenSaveDialogFromPreview();
  ASSERT_NE(dialog, nullptr);
  ChooseFile(dialog, folder.Path() + L"\\shot");
  ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"shot.bmp"}; }));
  // The written shot has left the program's hands; the clipboard still has its pixels.
  ExpectClipboardHolds(WrittenPicture(L"shot.bmp"));
}

TEST_F(ClipboardCopyTest, AnAutosavedShotStaysOnTheClipboardAfterQuit) {
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  StoreNumberedBitmaps(L"Autosave", L"Shot-");
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);

  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"Shot-0.bmp"}; }));
  // Nobody has pasted it yet: the window makes the bitmap before it goes.
  PostTrayRightClick(main);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  PressKeys({VK_UP, VK_RETURN});  // Quit, the menu's last item
  ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  ExpectClipboardHolds(WrittenPicture(L"Shot-0.bmp"));
  // Every format offered was made before the window went.
  ExpectOpaqueBitmap();
  ExpectPngOfTheBitmap();
}

TEST_F(ClipboardCopyTest, APastedShotIsOpaqueAndOfferedAsPng) {
  registry::WriteNumber(L"WorkMode", 3);
  registry::WriteNumber(L"TrayIconEnabled", 0);  // Wine's tray window would lie over the pattern
  Program program;
  ASSERT_NE(program.ReadyMainWindow(), nullptr);
  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_DIB) != FALSE; }));
  EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatW(L"PNG")));
  ExpectOpaqueBitmap();
  ExpectPngOfTheBitmap();
  EXPECT_EQ(ClipboardPicture().Mismatches(&PatternWindow::ColourAt), 0);
}

TEST_F(ClipboardCopyTest, ASeriesWritesEveryShotWhileAnotherProgramHoldsTheClipboard) {
  registry::WriteNumber(L"WorkMode", 2);
  StoreNumberedBitmaps(L"Serial", L"Ser-");
  registry::WriteNumber(L"ManualSerial", 0);
  registry::WriteNumber(L"QuantityOfScreenshots", 20);
  registry::WriteNumber(L"IntervalOfTime", 2);  // 0.2 s
  Program program;
  ASSERT_NE(program.ReadyMainWindow(), nullptr);

  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return folder.Files().size() >= 3; }, 20s));
  // Partway, the clipboard is held for 3 s: the series goes on writing meanwhile.
  const size_t before = folder.Files().size();
  {
    HeldClipboard held;
    ASSERT_TRUE(held.Held());
    WaitUntil([] { return false; }, 3s);  // the other program's hold, not a wait for ours
    EXPECT_GT(folder.Files().size(), before) << "no file was written while the clipboard was held";
  }
  // Every shot of the series in its file, each once the writer has put it in place.
  std::vector<std::wstring> expected;
  for (int i = 0; i < 20; ++i) expected.push_back(L"Ser-" + std::to_wstring(i) + L".bmp");
  std::sort(expected.begin(), expected.end());
  std::vector<std::wstring> files;
  EXPECT_TRUE(WaitUntil(
      [&] {
        files = folder.Files();
        std::sort(files.begin(), files.end());
        return files == expected;
      },
      30s))
      << files.size() << " files";
  // The clipboard has the series' last shot.
  const Picture last = WrittenPicture(L"Ser-19.bmp");
  ASSERT_TRUE(WaitUntil([&] { return ClipboardPicture().pixels == last.pixels; }));
}

TEST_F(ClipboardCopyTest, ARunForAFileEndsWithItsFileWhateverTheClipboardDoes) {
  registry::WriteNumber(L"WorkMode", 0);
  HeldClipboard held;
  ASSERT_TRUE(held.Held());
  const std::wstring path = folder.Path() + L"\\held.png";
  Program program(L"/screenshot_full \"/file:" + path + L"\"");
  // The clipboard stays held for the whole run: the copy is given up after a few seconds.
  EXPECT_EQ(program.WaitForExit(30s), std::optional<DWORD>(0));
  EXPECT_TRUE(ReadPicture(path).has_value());
  held.LetGo();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
}

// The visible balloons of the notification area, of whatever program shows them.
std::vector<HWND> VisibleBalloons() {
  std::vector<HWND> balloons;
  EnumWindows(
      [](HWND window, LPARAM found) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        if (IsWindowVisible(window) && lstrcmpiW(name, TOOLTIPS_CLASSW) == 0 && (style & TTS_BALLOON)) {
          reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&balloons));
  return balloons;
}

TEST_F(ClipboardCopyTest, ACopyGivenUpIsToldAtTheTrayIconAndTheNextOneGoesThrough) {
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteNumber(L"TrayIconEnabled", 1);
  StoreNumberedBitmaps(L"Autosave", L"Shot-");
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  ASSERT_TRUE(VisibleBalloons().empty());

  {
    HeldClipboard held;
    ASSERT_TRUE(held.Held());
    PressCombination({}, VK_SNAPSHOT);
    ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"Shot-0.bmp"}; }));
    // Held past the copy's few seconds: a balloon says so, and no message waits for an answer.
    EXPECT_TRUE(WaitUntil([] { return !VisibleBalloons().empty(); }, 20s));
    EXPECT_EQ(program.WaitForMessageBox(0ms), nullptr);
  }
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return folder.Files().size() == 2; }));
  ExpectClipboardHolds(WrittenPicture(L"Shot-1.bmp"));
  EXPECT_TRUE(program.Running());
}

// A clipboard-only shot that the clipboard refuses for seconds is kept for the user to save.
class RefusedClipboardShotTest : public ClipboardCopyTest {
 protected:
  void SetUp() override {
    ClipboardCopyTest::SetUp();
    registry::WriteNumber(L"WorkMode", 3);
    registry::WriteNumber(L"TrayIconEnabled", 0);
    registry::WriteNumber(L"ConfirmationOnClose", 0);
    registry::WriteNumber(L"LastSaveFormat", 1);  // BMP
  }

  // The message, answered once the clipboard is free again, and the shot on the preview page,
  // saved from there: the file is the screen.
  void ExpectShotKeptAndSaved(const Program& program) {
    HWND box = program.WaitForMessageBox(30s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), ProgramText(890));
    held.LetGo();
    Answer(box, IDOK);
    HWND dialog = program.OpenSaveDialogFromPreview();
    ASSERT_NE(dialog, nullptr);
    ChooseFile(dialog, folder.Path() + L"\\kept");
    EXPECT_EQ(WrittenPicture(L"kept.bmp").Mismatches(&PatternWindow::ColourAt), 0);
  }

  HeldClipboard held;
};

TEST_F(RefusedClipboardShotTest, ASecondStartHearsOfItAndTheShotWaitsOnThePreviewPage) {
  Program program;
  ASSERT_NE(program.ReadyMainWindow(), nullptr);
  ASSERT_TRUE(held.Held());
  Program second(L"/screenshot_full");
  EXPECT_EQ(second.WaitForExit(30s), std::optional<DWORD>(5));
  ExpectShotKeptAndSaved(program);
  EXPECT_TRUE(program.Running());
}

TEST_F(RefusedClipboardShotTest, ARunForOneShotStaysForItAndEndsWithFive) {
  ASSERT_TRUE(held.Held());
  Program program(L"/screenshot_full");
  ExpectShotKeptAndSaved(program);
  ClickButton(program.MainWindow(), IDC_QUIT_BUTTON);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(5));
}

TEST_F(ClipboardCopyTest, AfterASeriesOfFiveTheClipboardHoldsTheFifthShot) {
  registry::WriteNumber(L"WorkMode", 2);
  StoreNumberedBitmaps(L"Serial", L"Ser-");
  registry::WriteNumber(L"ManualSerial", 0);
  registry::WriteNumber(L"QuantityOfScreenshots", 5);
  // A stamp with seconds, 1.2 s apart: every shot of the series differs from the one before.
  registry::WriteNumber(L"IntervalOfTime", 12);
  registry::WriteNumber(L"InscriptionEnabled", 1);
  registry::WriteNumber(L"EnableDateTime", 1);
  registry::WriteNumber(L"DateTimeFormat", 10);  // HH:MM:SS
  Program program;
  ASSERT_NE(program.ReadyMainWindow(), nullptr);

  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return folder.Files().size() >= 5; }, 20s));
  const Picture fifth = WrittenPicture(L"Ser-4.bmp");
  EXPECT_FALSE(fifth.pixels == WrittenPicture(L"Ser-3.bmp").pixels);
  ExpectClipboardHolds(fifth);
}

}  // namespace
}  // namespace e2e
