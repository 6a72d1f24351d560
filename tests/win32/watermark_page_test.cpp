// The Watermark page on its real dialog: the preview strip, the colour swatches and the controls
// that follow the check boxes and the position list.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <regex>
#include <string>

#include "inscription/checkerboard.h"
#include "inscription/win32/inscription_drawing.h"
#include "inscription/win32/watermark_page.h"
#include "modal_script.h"
#include "settings_page_host.h"
#include "ui/text.h"

namespace tessellum {
namespace {

using testing::ModalScript;
using testing::SettingsPageHost;

// Two colours that the checkerboard's silver and white squares do not use, so a pixel can be told
// to be box, glyph or strip by its value.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// CheckerboardColour has red in the high byte, while a COLORREF has it in the low one: 0x123456
// becomes RGB(0x12, 0x34, 0x56), which is 0x563412.
COLORREF CheckerAt(int x, int y) {
  std::uint32_t rgb = CheckerboardColour(x, y);
  return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The pixels of a bitmap as RGB() values, row by row from the top.
std::vector<COLORREF> BitmapPixels(HBITMAP bitmap, SIZE size) {
  BITMAPINFO info{};
  // The negative height asks for rows from the top down. At 32 bits a pixel rows need no padding,
  // so width times height values hold the whole bitmap.
  info.bmiHeader = {sizeof info.bmiHeader, size.cx, -size.cy, 1, 32, BI_RGB};
  std::vector<std::uint32_t> bgrx(static_cast<size_t>(size.cx * size.cy));
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), bgrx.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  std::vector<COLORREF> pixels;
  // The DIB value has blue in its low byte, so red and blue change places to compare with RGB()
  // values.
  for (std::uint32_t p : bgrx) pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
  return pixels;
}

class WatermarkPageTest : public ::testing::Test {
 protected:
  // The lists are filled before Show, so that the record's font and format have entries to select.
  // The command handler comes last, so no notification from the setup reaches the page before it
  // is attached.
  WatermarkPageTest() {
    HWND fonts = host_.Item(IDC_WATERMARK_FONT);
    for (const wchar_t* font : {L"Arial", L"Tahoma"}) {
      SendMessageW(fonts, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font));
    }
    // The order matters: DateTimeFormat is an index into this list, 0 with seconds and 1 without.
    for (const wchar_t* format : {L"DD.MM.YY (HH:MM:SS)", L"DD.MM.YY (HH:MM)"}) {
      SendMessageW(host_.Item(IDC_WATERMARK_DATE_TIME_FORMAT), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(format));
    }
    for (const wchar_t* position : {L"0", L"1", L"2", L"3", L"4", L"5", L"6"}) {
      SendMessageW(host_.Item(IDC_WATERMARK_POSITION), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(position));
    }
    // Read gives a copy; the changes take effect when Show puts it back.
    Settings settings = host_.Read();
    settings.FontName = "Tahoma";
    settings.DateTimeFormat = 0;
    settings.FontSize = 10;
    settings.InscriptionText = "Text example";
    settings.InscriptionTransporent = false;  // background on
    settings.InscriptionFontColor = static_cast<int>(kBlack);
    settings.InscriptionBackGroundColor = static_cast<int>(kRed);
    host_.Show(settings);
    EXPECT_TRUE(page_.Attach(host_.Page(), [this] { return host_.Read(); }, [] { return std::string(":"); }));
    // The host updates its record from the control before it calls this handler, so the page
    // composes from the new value.
    host_.OnCommand([this](int id, int code) { page_.OnCommand(id, code); });
  }

  std::string Composed() const {
    wchar_t text[512] = {};
    GetDlgItemTextW(host_.Dialog(), IDC_WATERMARK_COMPOSED, text, 512);
    return ui::Narrow(text);
  }

  // Where the inscription's cell must stand on the strip: its centre.
  RECT ExpectedBox(const std::string& text) {
    // Measured with the program's own font and measuring functions, so the cases test where the
    // cell stands, not how wide the letters are. A text of 70 x 16 on the 336 x 48 strip gives
    // left 168 - 35 = 133 and top 24 - 8 = 16, so the box is 133 to 203 by 16 to 32, with right
    // and bottom just outside it.
    InscriptionFont font = ComposeFont(host_.Read());
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT gdiFont = CreateInscriptionFont(font);
    HGDIOBJ previous = SelectObject(dc, gdiFont);
    SIZE extent = MeasureInscription(dc, text);
    // A font still selected into a DC cannot be deleted, so the previous one goes back first.
    SelectObject(dc, previous);
    DeleteObject(gdiFont);
    DeleteDC(dc);
    const int left = 336 / 2 - extent.cx / 2;
    const int top = 48 / 2 - extent.cy / 2;
    return {left, top, left + extent.cx, top + extent.cy};
  }

  std::vector<COLORREF> ShownPixels() {
    // STM_GETIMAGE gives the control's current bitmap, not a copy, so it is not deleted here.
    auto bitmap = reinterpret_cast<HBITMAP>(SendDlgItemMessageW(host_.Dialog(), IDC_WATERMARK_PREVIEW,
                                                                STM_GETIMAGE, IMAGE_BITMAP, 0));
    EXPECT_NE(bitmap, nullptr);
    return BitmapPixels(bitmap, WatermarkPage::kPreviewSize);
  }

  // The page is declared after the host and so is destroyed first, while the dialog still exists.
  // The host drops its command handler before destroying the window, so no late notification
  // reaches the page that is gone.
  SettingsPageHost host_{Page::Watermark};
  WatermarkPage page_;
};

TEST_F(WatermarkPageTest, PreviewIsTheCheckerboardWithTheInscriptionCentred) {
  page_.RefreshInscription();
  ASSERT_EQ(Composed(), "Text example");
  const RECT box = ExpectedBox("Text example");
  // Without a box of real width the counts inside it would prove nothing.
  ASSERT_GT(box.right - box.left, 20);

  std::vector<COLORREF> pixels = ShownPixels();
  int outsideWrong = 0;
  int red = 0;
  int black = 0;
  int checker = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 336; ++x) {
      const COLORREF pixel = pixels[static_cast<size_t>(y * 336 + x)];
      POINT at{x, y};
      // PtInRect leaves out the right and bottom edges, which matches how the box is built.
      if (!PtInRect(&box, at)) {
        outsideWrong += pixel != CheckerAt(x, y);
        continue;
      }
      red += pixel == kRed;
      black += pixel == kBlack;
      checker += pixel == CheckerAt(x, y);
    }
  }
  EXPECT_EQ(outsideWrong, 0) << "the strip outside the text cell is the 8 x 8 checkerboard";
  EXPECT_GT(black, 20) << "the glyphs";
  EXPECT_GT(red, black) << "the background colour fills the cell";
  EXPECT_EQ(checker, 0) << "nothing of the checkerboard shows through an opaque box";
  EXPECT_EQ(pixels[static_cast<size_t>(box.top * 336 + box.left)], kRed);
  // The last pixel of the box lies one less than its right and bottom; with the first pixel above,
  // this pins two opposite corners.
  EXPECT_EQ(pixels[static_cast<size_t>((box.bottom - 1) * 336 + box.right - 1)], kRed);
}

TEST_F(WatermarkPageTest, WithoutBackgroundTheCheckerboardShowsBetweenTheLettersAndTheSwatchSinks) {
  host_.Click(IDC_WATERMARK_BACKGROUND);  // the main window is visible: the click composes
  EXPECT_FALSE(host_.Enabled(IDC_WATERMARK_BACKGROUND_COLOUR));
  const RECT box = ExpectedBox("Text example");
  std::vector<COLORREF> pixels = ShownPixels();
  int red = 0;
  int black = 0;
  int silver = 0;
  int white = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const COLORREF pixel = pixels[static_cast<size_t>(y * 336 + x)];
      red += pixel == kRed;
      black += pixel == kBlack;
      // Silver and white are the two squares of the checkerboard; both must be seen between the
      // letters, and no red.
      silver += pixel == RGB(0xC0, 0xC0, 0xC0);
      white += pixel == RGB(0xFF, 0xFF, 0xFF);
    }
  }
  EXPECT_EQ(red, 0);
  EXPECT_GT(black, 20);
  EXPECT_GT(silver, 20);
  EXPECT_GT(white, 20);

  host_.Click(IDC_WATERMARK_BACKGROUND);
  EXPECT_TRUE(host_.Enabled(IDC_WATERMARK_BACKGROUND_COLOUR));
  // The box measured earlier still holds, since the background setting does not change the font or
  // the text.
  EXPECT_EQ(ShownPixels()[static_cast<size_t>(box.top * 336 + box.left)], kRed);
}

// The stamp is the moment of the last composing: a click in the text or the size field renews it.
TEST_F(WatermarkPageTest, AClickInTheTextOrTheSizeRenewsTheStamp) {
  host_.Click(IDC_WATERMARK_DATE_TIME);  // the date, with seconds
  for (int field : {IDC_WATERMARK_TEXT, IDC_WATERMARK_SIZE}) {
    const std::string before = Composed();
    // The stamp counts whole seconds, so a wait of more than one second is sure to change it.
    Sleep(1100);
    EXPECT_EQ(Composed(), before) << "nothing composes by itself";
    // The click goes to the field itself and changes no value in it, so a new stamp can come only
    // from the page answering the click.
    SendMessageW(host_.Item(field), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(host_.Item(field), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_NE(Composed(), before) << field;
  }
}

TEST_F(WatermarkPageTest, TheDateBoxEnablesTheFormatsAndAddsTheStampAfterTheText) {
  ASSERT_FALSE(host_.Enabled(IDC_WATERMARK_DATE_TIME_FORMAT));
  host_.Click(IDC_WATERMARK_DATE_TIME);
  EXPECT_TRUE(host_.Enabled(IDC_WATERMARK_DATE_TIME_FORMAT));
  // regex_match must cover the whole text, so this also checks the single blank before the stamp
  // and that nothing follows it.
  EXPECT_TRUE(std::regex_match(Composed(), std::regex(R"(Text example \d\d\.\d\d\.\d\d \(\d\d:\d\d:\d\d\))")))
      << Composed();

  // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the notification a user's choice would
  // cause is sent by hand.
  SendMessageW(host_.Item(IDC_WATERMARK_DATE_TIME_FORMAT), CB_SETCURSEL, 1, 0);
  host_.Notify(IDC_WATERMARK_DATE_TIME_FORMAT, CBN_SELCHANGE);
  EXPECT_TRUE(std::regex_match(Composed(), std::regex(R"(Text example \d\d\.\d\d\.\d\d \(\d\d:\d\d\))")))
      << Composed();

  SetDlgItemTextW(host_.Dialog(), IDC_WATERMARK_TEXT, L"");  // each keystroke composes
  // With the text empty the blank that parted it from the stamp goes too.
  EXPECT_TRUE(std::regex_match(Composed(), std::regex(R"(\d\d\.\d\d\.\d\d \(\d\d:\d\d\))"))) << Composed();

  host_.Click(IDC_WATERMARK_DATE_TIME);
  EXPECT_FALSE(host_.Enabled(IDC_WATERMARK_DATE_TIME_FORMAT));
  // With neither text nor date there is nothing to compose.
  EXPECT_EQ(Composed(), "");
  std::vector<COLORREF> pixels = ShownPixels();
  int wrong = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 336; ++x) wrong += pixels[static_cast<size_t>(y * 336 + x)] != CheckerAt(x, y);
  }
  EXPECT_EQ(wrong, 0) << "an empty inscription leaves only the checkerboard";
}

TEST_F(WatermarkPageTest, AStyleBoxOrAnotherSizeRedrawsThePreview) {
  page_.RefreshInscription();
  const RECT plain = ExpectedBox("Text example");
  host_.Click(IDC_WATERMARK_BOLD);
  const RECT bold = ExpectedBox("Text example");
  EXPECT_GT(bold.right - bold.left, plain.right - plain.left);
  // A wider box starts further left: 80 pixels instead of 70 move the left edge from 133 to 128.
  // Red at the new corner therefore shows that the strip was drawn again, not left from before the
  // click.
  EXPECT_EQ(ShownPixels()[static_cast<size_t>(bold.top * 336 + bold.left)], kRed);

  // Setting the text makes the edit field send its change notification, so the record and the
  // strip follow without a call to Notify.
  SetDlgItemInt(host_.Dialog(), IDC_WATERMARK_SIZE, 20, FALSE);
  const RECT big = ExpectedBox("Text example");
  EXPECT_GT(big.bottom - big.top, bold.bottom - bold.top);
  EXPECT_EQ(ShownPixels()[static_cast<size_t>(big.top * 336 + big.left)], kRed);
}

TEST_F(WatermarkPageTest, ThePositionListEnablesTheMarginsItUses) {
  struct Case {
    int position;
    bool horizontal;
    bool vertical;
  };
  // One page goes through all the rows, and their order switches the horizontal margin off, on,
  // off and on again, so enabling is tested as well as disabling.
  for (Case c : {Case{4, false, true}, Case{6, false, false}, Case{3, true, true}, Case{5, false, true},
                 Case{0, true, true}}) {
    SCOPED_TRACE(c.position);
    SendMessageW(host_.Item(IDC_WATERMARK_POSITION), CB_SETCURSEL, static_cast<WPARAM>(c.position), 0);
    host_.Notify(IDC_WATERMARK_POSITION, CBN_SELCHANGE);
    EXPECT_EQ(host_.Enabled(IDC_WATERMARK_OFFSET_X_LABEL), c.horizontal);
    EXPECT_EQ(host_.Enabled(IDC_WATERMARK_OFFSET_X), c.horizontal);
    EXPECT_EQ(host_.Enabled(IDC_WATERMARK_OFFSET_Y_LABEL), c.vertical);
    EXPECT_EQ(host_.Enabled(IDC_WATERMARK_OFFSET_Y), c.vertical);
  }
}

TEST_F(WatermarkPageTest, ASwatchOpensTheColourDialogWithTheColourLastChosenInIt) {
  bool pressedWhileOpen = false;
  {
    // The click below does not return until the colour dialog closes, so the script that answers
    // it must be in place first. It looks at the swatch while the dialog is open and then presses
    // OK.
    ModalScript script({[&](HWND dialog) {
      pressedWhileOpen = SendMessageW(host_.Item(IDC_WATERMARK_BACKGROUND_COLOUR), BM_GETSTATE, 0, 0) & BST_PUSHED;
      testing::Press(dialog, IDOK);
    }});
    host_.Click(IDC_WATERMARK_BACKGROUND_COLOUR);
    EXPECT_EQ(script.Seen().size(), 1u);
  }
  EXPECT_TRUE(pressedWhileOpen);
  // The swatch stays down just as long as its dialog is open.
  EXPECT_FALSE(SendMessageW(host_.Item(IDC_WATERMARK_BACKGROUND_COLOUR), BM_GETSTATE, 0, 0) & BST_PUSHED);
  // Not preset from the red swatch: the dialog's own last colour, black at first.
  EXPECT_EQ(host_.Page().SwatchColour(IDC_WATERMARK_BACKGROUND_COLOUR), kBlack);
  page_.RefreshInscription();
  const RECT box = ExpectedBox("Text example");
  // The chosen colour reaches the strip too: the corner that would be red with the fixture's
  // colour is now black.
  EXPECT_EQ(ShownPixels()[static_cast<size_t>(box.top * 336 + box.left)], kBlack);

  // Red differs from the black last chosen in the dialog, so a cancel that still took the dialog's
  // colour would show.
  host_.Page().SetSwatchColour(IDC_WATERMARK_FONT_COLOUR, kRed);
  {
    ModalScript script({[](HWND dialog) { testing::Press(dialog, IDCANCEL); }});
    host_.Click(IDC_WATERMARK_FONT_COLOUR);
    EXPECT_EQ(script.Seen().size(), 1u);
  }
  EXPECT_EQ(host_.Page().SwatchColour(IDC_WATERMARK_FONT_COLOUR), kRed) << "a cancelled dialog changes nothing";
}

}  // namespace
}  // namespace tessellum
