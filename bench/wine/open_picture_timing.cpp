// Under Wine: a picture file opened for editing, timed in this process on the program's own
// adapters: the file read and decoded by the system's decoders, then the editor made and painted
// over it, on the pointer's monitor. Prints medians; asserts nothing.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/win32/editor_window.h"
#include "settings/font_choice.h"
#include "settings/win32/system_defaults.h"
#include "output/win32/picture_file_read.h"
#include "no_texts.h"
#include "timing.h"

namespace {

using namespace timing;

}  // namespace

// Runs the same picture through ten open-and-leave rounds, cutting each at three clock readings:
// start, decoded and shown. A missing argument returns 2 and a failed read 1, in both cases before
// any median is printed.
int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: open_picture_timing PICTURE\n");
    return 2;
  }
  constexpr int kRuns = 10;
  // With -1 as the input length the count includes the terminating null, so the string is made one
  // shorter: a.png gives 6 and a path of 5 characters. The second call's null then lands on the
  // string's own terminator.
  const int length = WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, nullptr, 0, nullptr, nullptr);
  std::string path(static_cast<size_t>(length > 0 ? length - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, path.data(), length, nullptr, nullptr);
  NoTexts texts;
  tessellum::Strings strings(texts);
  tessellum::SystemDefaults system;
  tessellum::FontChoice fonts(system);
  tessellum::Settings settings;
  std::vector<double> read, opened, whole;
  int width = 0, height = 0;
  for (int run = 0; run < kRuns; ++run) {
    // Constructed before the clock starts, so its constructor is in none of the figures.
    tessellum::EditorWindow editor(strings, fonts, settings);
    const auto start = Clock::now();
    tessellum::PictureProblem problem = tessellum::PictureProblem::kNone;
    std::optional<tessellum::Image> picture = tessellum::ReadPictureFile(path, problem);
    if (!picture) {
      std::fprintf(stderr, "could not read %s (%d)\n", path.c_str(), static_cast<int>(problem));
      return 1;
    }
    width = picture->Width(), height = picture->Height();
    const auto decoded = Clock::now();
    POINT pointer{};
    GetCursorPos(&pointer);
    editor.Open(*picture, {pointer.x, pointer.y, pointer.x + 1, pointer.y + 1}, nullptr, [](tessellum::Image) {});
    // Paints now instead of when messages are next pumped; with the flush after it, the drawing
    // falls before the last clock reading.
    UpdateWindow(editor.Handle());
    GdiFlush();
    const auto shown = Clock::now();
    read.push_back(Milliseconds(decoded - start));
    opened.push_back(Milliseconds(shown - decoded));
    whole.push_back(Milliseconds(shown - start));
    editor.Leave();
    Pump();
  }
  // Each median is taken separately, so the two parts need not add up to the whole: parts of
  // 10+50, 20+10 and 30+30 ms give medians 20 and 30, but 60 in all.
  std::printf("a %dx%d picture file opened for editing, median of %d: read and decoded %.1f ms, editor made and "
              "painted %.1f ms, in all %.1f ms\n",
              width, height, kRuns, Median(read), Median(opened), Median(whole));
  return 0;
}
