#include "app/win32/main_window.h"

#include "app/win32/main_frame.h"
#include "app/win32/single_instance.h"
#include "app/win32/window_messages.h"
#include "resource.h"

namespace tessellum {

namespace {

// Posted to repaint the controls after the keyboard cues changed.
constexpr UINT kRepaintControlsMessage = WM_APP + 1;

}  // namespace

bool MainWindow::Start(const std::vector<std::string>& arguments) {
  program_.ReadCommandLine(arguments);
  ClassInfo info{TESSELLUM_MAIN_WINDOW_CLASS};
  info.icon = LoadIconW(instance_, L"MAINICON");
  info.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  // Sized once the frame is laid out at the DPI of the monitor the window is on.
  if (!Create(info, L"Tessellum", kMainWindowStyle, 0, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0)) return false;
  taskbarCreatedMessage_ = RegisterWindowMessageW(L"TaskbarCreated");
  program_.Start();
  return true;
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Dispatch(message, wParam, lParam);
  // What the message changed, the pages show: derived from the record, not commanded by each handler.
  program_.AfterMessage();
  return result;
}

LRESULT MainWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      program_.OnTimer(wParam);
      return 0;
    case WM_UPDATEUISTATE: {
      // Keyboard cues changed (Alt was pressed): repaint the controls once the change has settled,
      // or some of them keep drawing without their underlines and focus frames.
      LRESULT result = Window::HandleMessage(message, wParam, lParam);
      PostMessageW(Handle(), kRepaintControlsMessage, 0, 0);
      return result;
    }
    case kRepaintControlsMessage:
      RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
      return 0;
    case kShotWrittenMessage:
      program_.OnShotsWritten();
      return 0;
    case kStartupTickMessage:
      program_.OnStartupTickMessage();
      return 0;
    case WM_COPYDATA:
      return program_.OnHandOver(reinterpret_cast<HWND>(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case kHandedOverMessage:
      program_.CarryOutHandedOver();
      return 0;
    case kShowTrayIconMessage:
      program_.OnShowTrayIconMessage();
      return 0;
    case WM_HOTKEY:
      program_.OnHotkey(wParam, lParam);
      return 0;
    case WM_RENDERFORMAT:
    case WM_RENDERALLFORMATS:
    case WM_DESTROYCLIPBOARD:
      // The window owns the clipboard; the shot on it is the shot in hand's.
      program_.OnClipboardMessage(message, wParam);
      return 0;
    case WM_TRAYICON:
      program_.OnTrayMessage(wParam, lParam);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_PREVIEW_PICTURE) {
        if (HIWORD(wParam) == STN_DBLCLK) program_.OnPreviewDoubleClick();
        return 0;
      }
      program_.OnCommand(LOWORD(wParam));
      return 0;
    case WM_SETCURSOR:
      // The link cursor over the About link only: the other notifying statics keep the arrow.
      if (program_.OverAboutLink(reinterpret_cast<HWND>(wParam))) {
        HCURSOR link = LoadCursorW(instance_, L"CLICK");
        SetCursor(link ? link : LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      return Window::HandleMessage(message, wParam, lParam);
    case WM_NOTIFY:
      program_.OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
      return 0;
    case WM_DPICHANGED:
      program_.OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CLOSE:
      program_.OnClose();
      return 0;
    case WM_QUERYENDSESSION: {
      // Answered at once and never refused. The work waits for the end itself, which another
      // program may still cancel; meanwhile shots being written are the reason to wait for us.
      const std::wstring reason = program_.EndOfSessionWaitsFor();
      if (!reason.empty()) ShutdownBlockReasonCreate(Handle(), reason.c_str());
      return TRUE;
    }
    case WM_ENDSESSION:
      // Everything is written and the program ends with the session; a cancelled end leaves the
      // program as it was, hotkeys and tray icon included. The reason stays while the shots are
      // written: past 5 s the system lists the program with it. It goes with the window.
      if (wParam) {
        program_.OnEndSession();
      } else {
        ShutdownBlockReasonDestroy(Handle());
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(program_.OnDestroy());
      return 0;
    default:
      if (message == taskbarCreatedMessage_ && taskbarCreatedMessage_ != 0) {
        program_.OnTaskbarCreated();
        return 0;
      }
      return Window::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tessellum
