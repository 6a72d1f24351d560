// The editor, as the user meets it: opened from the preview page over the shot, drawn on with the
// mouse and the keys, and left with Done (the picture saved is the edited one) or Esc.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

class EditorTest : public CleanSettingsTest {
 protected:
  // Work mode 0: PrintScreen takes the screen (remembered as it was) to the preview page, and
  // Edit opens the editor over it.
  bool OpenEditor() {
    registry::WriteBmpManualSave(folder.Path());
    program.emplace();
    main = program->ReadyMainWindow();
    if (!main) return false;
    pattern.emplace();
    shot = ScreenPicture({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    PressCombination({}, VK_SNAPSHOT);
    const bool waiting = WaitUntil([&] {
      return IsWindowEnabled(GetDlgItem(main, IDC_PREVIEW_PAGE_BUTTON)) &&
             IsWindowVisible(GetDlgItem(main, IDC_PREVIEW_EDIT_BUTTON));
    });
    // The pattern is topmost: it goes, so that the windows of the program can be seen.
    pattern.reset();
    if (!waiting) return false;
    return ClickEdit();
  }

  bool ClickEdit() {
    if (!ClickControl(main, GetDlgItem(main, IDC_PREVIEW_EDIT_BUTTON))) return false;
    return WaitUntil([&] { return (editor = Editor()) != nullptr; });
  }

  HWND Editor() const { return program->ShownWindow(TESSELLUM_EDITOR_WINDOW_CLASS); }

  // At 100 % and scrolled to the top-left corner the canvas shows the shot pixel for pixel below
  // the toolbar; where it begins is found on the screen, by the shot's own pixels.
  bool ShowTheTopLeftAtFullSize() {
    PressCombination({VK_CONTROL}, '1');
    RECT client;
    GetClientRect(editor, &client);
    MapWindowPoints(editor, nullptr, reinterpret_cast<POINT*>(&client), 2);
    origin = {client.left, client.top};
    MoveMouse(client.left + 300, client.top + 300);
    TurnWheel(40);
    KeyDown(VK_SHIFT);
    TurnWheel(40);
    KeyUp(VK_SHIFT);
    return WaitUntil([&] {
      const Picture seen = ScreenPicture({client.left, client.top, client.left + 64, client.top + 300});
      for (int top = 0; top < 200; ++top) {
        bool same = true;
        for (int y = 0; y < 48 && same; y += 3) {
          for (int x = 0; x < 64 && same; x += 5) same = seen.At(x, top + y) == shot.At(x, y);
        }
        if (same) {
          origin.y += top;
          return true;
        }
      }
      return false;
    });
  }

  // The screen point that shows picture pixel (x, y).
  POINT At(int x, int y) const { return {origin.x + x, origin.y + y}; }

  void Click(POINT p) {
    MoveMouse(p.x, p.y);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
  }

  TempDirectory folder;
  std::optional<PatternWindow> pattern;
  std::optional<Program> program;
  HWND main = nullptr;
  HWND editor = nullptr;
  Picture shot;
  POINT origin{};
};

TEST_F(EditorTest, DoneHandsTheDrawingOnToTheSavedPicture) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ShowTheTopLeftAtFullSize());

  PressKeys({'R'});
  DragMouse(At(60, 60), At(160, 120));
  PressKeys({'A'});
  DragMouse(At(220, 60), At(320, 160));
  PressKeys({'V'});
  Click(At(270, 110));  // on the arrow's line
  PressCombination({VK_SHIFT}, VK_RIGHT);
  PressCombination({VK_CONTROL}, 'Z');
  PressCombination({VK_CONTROL}, 'Y');
  PressCombination({VK_CONTROL}, VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));

  HWND dialog = program->OpenSaveDialogFromPreview();
  ASSERT_NE(dialog, nullptr);
  const std::wstring path = folder.Path() + L"\\edited";
  ChooseFile(dialog, path);
  std::optional<Picture> saved;
  WaitUntil([&] { return (saved = ReadBmp(ReadFileBytes(path + L".bmp"))).has_value(); });
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->width, shot.width);

  // The rectangle's 3-pixel outline, exactly red in the middle of each side, the shot inside.
  for (POINT side : {POINT{60, 90}, POINT{110, 60}, POINT{160, 90}, POINT{110, 120}}) {
    EXPECT_EQ(saved->At(side.x, side.y), kRed) << side.x << "," << side.y;
  }
  EXPECT_EQ(saved->At(110, 90), shot.At(110, 90));
  // The arrow 10 pixels to the right of where it was drawn: its middle is there, not at the old one.
  EXPECT_EQ(saved->At(280, 110), kRed);
  EXPECT_EQ(saved->At(270, 110), shot.At(270, 110));
  // Elsewhere the screen's own pixels.
  const int changed = saved->Mismatches([&](int x, int y) {
    const bool nearRectangle = x >= 40 && x <= 180 && y >= 40 && y <= 140;
    const bool nearArrow = x >= 200 && x <= 360 && y >= 40 && y <= 180;
    return nearRectangle || nearArrow ? saved->At(x, y) : shot.At(x, y);
  });
  EXPECT_EQ(changed, 0);
}

// The mean of the shot's pixels in [x0, x1) x [y0, y1), each channel rounded.
COLORREF BlockMean(const Picture& shot, int x0, int x1, int y0, int y1) {
  long red = 0, green = 0, blue = 0;
  const long count = static_cast<long>(x1 - x0) * (y1 - y0);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      red += GetRValue(shot.At(x, y));
      green += GetGValue(shot.At(x, y));
      blue += GetBValue(shot.At(x, y));
    }
  }
  return RGB((red + count / 2) / count, (green + count / 2) / count, (blue + count / 2) / count);
}

TEST_F(EditorTest, StepsAPixelatedAreaAndACropReachTheSavedPicture) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ShowTheTopLeftAtFullSize());

  PressKeys({'N'});
  Click(At(100, 100));
  Click(At(200, 100));
  // Over the pattern's known pixels: 60 x 48, five by four blocks of the default 12.
  PressKeys({'X'});
  DragMouse(At(300, 200), At(360, 248));
  // From pixel (50, 50) to pixel (449, 349), both kept.
  PressKeys({'C'});
  DragMouse(At(50, 50), At(449, 349));
  PressKeys({VK_RETURN});
  PressCombination({VK_CONTROL}, VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));

  HWND dialog = program->OpenSaveDialogFromPreview();
  ASSERT_NE(dialog, nullptr);
  const std::wstring path = folder.Path() + L"\\redacted";
  ChooseFile(dialog, path);
  std::optional<Picture> saved;
  WaitUntil([&] { return (saved = ReadBmp(ReadFileBytes(path + L".bmp"))).has_value(); });
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->width, 400);
  ASSERT_EQ(saved->height, 300);
  const auto kept = [&](int x, int y) { return saved->At(x - 50, y - 50); };

  // The steps' discs in their colour where clicked, beside their digits.
  for (int x : {100, 200}) {
    EXPECT_EQ(kept(x - 10, 100), kRed) << x;
    EXPECT_EQ(kept(x, 100 - 11), kRed) << x;
  }
  EXPECT_EQ(kept(150, 100), shot.At(150, 100));

  // Every pixel of each block is the mean of the shot's block, and none is the shot's own.
  int survivors = 0;
  for (int y0 = 200; y0 < 248; y0 += 12) {
    for (int x0 = 300; x0 < 360; x0 += 12) {
      const COLORREF mean = BlockMean(shot, x0, x0 + 12, y0, y0 + 12);
      for (int y = y0; y < y0 + 12; ++y) {
        for (int x = x0; x < x0 + 12; ++x) {
          ASSERT_EQ(kept(x, y), mean) << x << "," << y;
          survivors += kept(x, y) == shot.At(x, y);
        }
      }
    }
  }
  EXPECT_EQ(survivors, 0);
  EXPECT_EQ(kept(299, 220), shot.At(299, 220));
  EXPECT_EQ(kept(360, 220), shot.At(360, 220));
  EXPECT_EQ(kept(449, 349), shot.At(449, 349));
}

TEST_F(EditorTest, EscAsksBeforeAChangeIsLostAndNoKeepsTheEditor) {
  ASSERT_TRUE(OpenEditor());
  // Nothing drawn: Esc closes at once.
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  EXPECT_EQ(program->WaitForMessageBox(1s), nullptr);

  // Ctrl+E on the preview page opens it as the button does.
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main; }));
  PressCombination({VK_CONTROL}, 'E');
  ASSERT_TRUE(WaitUntil([&] { return (editor = Editor()) != nullptr; }));
  ASSERT_TRUE(ShowTheTopLeftAtFullSize());
  PressKeys({'R'});
  DragMouse(At(60, 60), At(160, 120));
  PressKeys({VK_ESCAPE});
  HWND box = program->WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(967));
  Answer(box, IDNO);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  EXPECT_TRUE(IsWindowVisible(editor));

  PressKeys({VK_ESCAPE});
  box = program->WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  Answer(box, IDYES);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  EXPECT_TRUE(program->Running());
}


TEST_F(EditorTest, AShotKeyWhileEditingLeavesTheShotBeingEdited) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ShowTheTopLeftAtFullSize());
  PressKeys({'R'});
  DragMouse(At(60, 60), At(160, 120));
  // A new shot would take the place of the one under the editor: the key is refused.
  PressCombination({}, VK_SNAPSHOT);
  PressKeys({VK_ESCAPE});
  HWND box = program->WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  Answer(box, IDYES);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));

  // The shot in hand is still the screen as it was taken, without the drawing discarded.
  HWND dialog = program->OpenSaveDialogFromPreview();
  ASSERT_NE(dialog, nullptr);
  const std::wstring path = folder.Path() + L"\\kept";
  ChooseFile(dialog, path);
  std::optional<Picture> saved;
  WaitUntil([&] { return (saved = ReadBmp(ReadFileBytes(path + L".bmp"))).has_value(); });
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->width, shot.width);
  EXPECT_EQ(saved->Mismatches([&](int x, int y) { return shot.At(x, y); }), 0);
}

TEST_F(EditorTest, CtrlSSavesACopyWithTheDrawingAndTheEditorStays) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ShowTheTopLeftAtFullSize());
  PressKeys({'R'});
  DragMouse(At(60, 60), At(160, 120));
  PressCombination({VK_CONTROL}, 'S');
  HWND dialog = program->WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  const std::wstring path = folder.Path() + L"\\copy";
  ChooseFile(dialog, path);
  std::optional<Picture> saved;
  WaitUntil([&] { return (saved = ReadBmp(ReadFileBytes(path + L".bmp"))).has_value(); });
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->width, shot.width);
  EXPECT_EQ(saved->At(60, 90), kRed);
  EXPECT_EQ(saved->At(110, 90), shot.At(110, 90));
  EXPECT_EQ(saved->At(300, 300), shot.At(300, 300));
  // A copy: the editor goes on, with its drawing still to be asked about.
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(editor) && IsWindowEnabled(editor); }));
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == editor; }));
  PressKeys({VK_ESCAPE});
  HWND box = program->WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(967));
  Answer(box, IDYES);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
}

TEST_F(EditorTest, CtrlCCopiesThePictureWithTheDrawing) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ShowTheTopLeftAtFullSize());
  PressKeys({'R'});
  DragMouse(At(60, 60), At(160, 120));
  ClearClipboard();
  PressCombination({VK_CONTROL}, 'C');
  ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_DIB) != FALSE; }));
  const Picture copied = ClipboardPicture();
  ASSERT_EQ(copied.width, shot.width);
  EXPECT_EQ(copied.At(60, 90), kRed);
  EXPECT_EQ(copied.At(110, 90), shot.At(110, 90));
  EXPECT_TRUE(IsWindowVisible(editor));
}

TEST_F(EditorTest, SpaceAndADragPanTheViewAndDrawNothing) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ShowTheTopLeftAtFullSize());
  PressKeys({'R'});
  KeyDown(VK_SPACE);
  DragMouse(At(300, 300), At(300, 260));
  KeyUp(VK_SPACE);
  // The picture moved up with the pointer (the shot is as wide as the screen: only up and down
  // has room): picture pixel (0, 40) is where (0, 0) was shown.
  EXPECT_TRUE(WaitUntil([&] {
    const Picture seen = ScreenPicture({origin.x, origin.y, origin.x + 64, origin.y + 48});
    for (int y = 0; y < 48; y += 3) {
      for (int x = 0; x < 64; x += 5) {
        if (seen.At(x, y) != shot.At(x, 40 + y)) return false;
      }
    }
    return true;
  }));
  // Nothing was drawn: Esc leaves without a question.
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  EXPECT_EQ(program->WaitForMessageBox(1s), nullptr);
}

// "Open the editor after each shot" in work mode 1: the shot waits in the editor, and goes on to
// its autosave only with Done.
class EditorAfterShotTest : public EditorTest {
 protected:
  bool ShootIntoTheEditor(DWORD workMode = 1) {
    registry::WriteBmpAutosave(folder.Path());
    registry::WriteNumber(L"WorkMode", workMode);
    registry::WriteNumber(L"FNameFormatAutosave", 2);
    registry::WriteText(L"NameAutosave", L"Shot-");
    registry::WriteNumber(L"NumberAutosave", 7);
    registry::WriteNumber(L"TrayIconEnabled", 0);
    registry::WriteNumber(L"EditorAfterShot", 1);
    program.emplace();
    main = program->ReadyMainWindow();
    if (!main) return false;
    pattern.emplace();
    shot = ScreenPicture({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    ClearClipboard();
    PressCombination({}, VK_SNAPSHOT);
    const bool opened = WaitUntil([&] { return (editor = Editor()) != nullptr && GetForegroundWindow() == editor; });
    pattern.reset();
    return opened && ShowTheTopLeftAtFullSize();
  }
};

TEST_F(EditorAfterShotTest, DoneAutosavesTheDrawingAndTheCounterMovesOnce) {
  ASSERT_TRUE(ShootIntoTheEditor());
  // Nothing is written while the editor is open.
  EXPECT_TRUE(folder.Files().empty());
  PressKeys({'L'});
  DragMouse(At(60, 60), At(160, 60));
  PressCombination({VK_CONTROL}, VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));

  const std::wstring path = folder.Path() + L"\\Shot-7.bmp";
  std::optional<Picture> saved;
  WaitUntil([&] { return (saved = ReadBmp(ReadFileBytes(path))).has_value(); });
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->width, shot.width);
  // The 3-pixel line, exactly red in its middle row, the screen's pixels two rows away.
  EXPECT_EQ(saved->At(110, 60), kRed);
  EXPECT_EQ(saved->At(110, 63), shot.At(110, 63));
  EXPECT_EQ(saved->At(300, 300), shot.At(300, 300));
  EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"Shot-7.bmp"});
  EndTheSession(main, true);
  EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(8));
}

TEST_F(EditorAfterShotTest, ADiscardedDrawingWritesNoFileAndTheCounterStays) {
  ASSERT_TRUE(ShootIntoTheEditor());
  PressKeys({'L'});
  DragMouse(At(60, 60), At(160, 60));
  PressKeys({VK_ESCAPE});
  HWND box = program->WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(967));
  Answer(box, IDYES);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  // The writer has nothing: a file would be in place long before this.
  WaitUntil([&] { return !folder.Files().empty(); }, 2s);
  EXPECT_TRUE(folder.Files().empty());
  EXPECT_TRUE(program->Running());

  // The next shot opens the editor again, and its file takes the counter where it stood.
  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return (editor = Editor()) != nullptr && GetForegroundWindow() == editor; }));
  PressCombination({VK_CONTROL}, VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"Shot-7.bmp"}; }));
}

TEST_F(EditorAfterShotTest, InClipboardModeDoneCopiesTheDrawingAndNothingBefore) {
  ASSERT_TRUE(ShootIntoTheEditor(3));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB)) << "copied before the editor was left";
  PressKeys({'L'});
  DragMouse(At(60, 60), At(160, 60));
  PressCombination({VK_CONTROL}, VK_RETURN);
  ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_DIB) != FALSE; }));
  const Picture copied = ClipboardPicture();
  ASSERT_EQ(copied.width, shot.width);
  EXPECT_EQ(copied.At(110, 60), kRed);
  EXPECT_EQ(copied.At(110, 63), shot.At(110, 63));
  EXPECT_TRUE(folder.Files().empty());
}

// Text typed in a box: English by the keys (every letter of it one of the editor's tool keys,
// which typing owns), Russian as the keyboard's Unicode input, on two lines; Esc ends typing and
// Done hands the picture on with the glyphs in the text's colour, inside the text's box only.
TEST_F(EditorTest, TextTypedInABoxIsInTheSavedPictureWithinItsBox) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ShowTheTopLeftAtFullSize());

  PressKeys({'T'});
  Click(At(100, 200));
  PressKeys({'R', 'E', 'V', 'E', 'A', 'L', VK_SPACE, 'A', 'L', 'L', 'X', VK_BACK, VK_DELETE, VK_RETURN});
  TypeText(L"Привет, мир");
  PressKeys({VK_ESCAPE});
  // Esc ended typing and left the editor open, asking nothing.
  EXPECT_EQ(program->WaitForMessageBox(1s), nullptr);
  ASSERT_TRUE(IsWindowVisible(editor));
  ASSERT_TRUE(ClickControl(editor, GetDlgItem(editor, IDC_EDITOR_DONE)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));

  HWND dialog = program->OpenSaveDialogFromPreview();
  ASSERT_NE(dialog, nullptr);
  const std::wstring path = folder.Path() + L"\\text";
  ChooseFile(dialog, path);
  std::optional<Picture> saved;
  WaitUntil([&] { return (saved = ReadBmp(ReadFileBytes(path + L".bmp"))).has_value(); });
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->width, shot.width);

  // Two lines of 20-pixel text from (100, 200): each line has glyph pixels in pure red (a
  // glyph's stems cover whole pixels), and the second line is as long as its eleven letters.
  const auto inked = [&](int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) count += saved->At(x, y) == kRed && shot.At(x, y) != kRed;
    }
    return count;
  };
  const int lineHeight = 20 * 3 / 2;  // at most, for any font of the system's
  EXPECT_GT(inked(100, 200, 400, 222), 20);                    // "reveal all"
  EXPECT_GT(inked(100, 226, 400, 200 + 2 * lineHeight), 20);   // "Привет, мир"
  EXPECT_GT(inked(150, 226, 400, 200 + 2 * lineHeight), 5);    // its end, past the first 50 pixels
  // Nothing changed outside the box: its left and top are the click, its size the text's.
  const int changed = saved->Mismatches([&](int x, int y) {
    const bool inBox = x >= 100 && x < 400 && y >= 200 && y < 200 + 2 * lineHeight;
    return inBox ? saved->At(x, y) : shot.At(x, y);
  });
  EXPECT_EQ(changed, 0);
}

// A double-click with the select tool types into a text again; that whole session is one step,
// which Ctrl+Z takes back once typing has ended.
TEST_F(EditorTest, ADoubleClickTypesIntoATextAgainAsOneStep) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ShowTheTopLeftAtFullSize());
  // Red pixels on the canvas (which shows the picture pixel for pixel) right of x = 130, on the
  // text's first line.
  const auto redOnScreenPast130 = [&] {
    const POINT a = At(130, 200), b = At(400, 222);
    const Picture seen = ScreenPicture({a.x, a.y, b.x, b.y});
    int count = 0;
    for (int y = 0; y < seen.height; ++y) {
      for (int x = 0; x < seen.width; ++x) count += seen.At(x, y) == kRed && shot.At(130 + x, 200 + y) != kRed;
    }
    return count;
  };

  PressKeys({'T'});
  Click(At(100, 200));
  TypeText(L"Первый текст");
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(WaitUntil([&] { return redOnScreenPast130() > 5; }));

  PressKeys({'V'});
  Click(At(104, 210));
  Click(At(104, 210));
  PressCombination({VK_CONTROL}, 'A');
  PressKeys({'X'});
  PressCombination({VK_CONTROL}, 'Z');  // typing's own key: no undo while typing
  PressKeys({VK_ESCAPE});
  // Only the "x" is left: nothing red past the first letter.
  ASSERT_TRUE(WaitUntil([&] { return redOnScreenPast130() == 0; }));
  EXPECT_EQ(program->WaitForMessageBox(1s), nullptr);

  PressCombination({VK_CONTROL}, 'Z');
  EXPECT_TRUE(WaitUntil([&] { return redOnScreenPast130() > 5; }));
  PressCombination({VK_CONTROL}, 'Z');  // the text's placing, the first session
  EXPECT_TRUE(WaitUntil([&] {
    const POINT a = At(100, 200), b = At(400, 222);
    const Picture seen = ScreenPicture({a.x, a.y, b.x, b.y});
    return seen.Mismatches([&](int x, int y) { return shot.At(100 + x, 200 + y); }) == 0;
  }));
}

}  // namespace
}  // namespace e2e
