#include "app/tray_events.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

struct TrayCase {
  unsigned event;
  bool version4;
  TrayRequest expected;
};

TEST(TrayEvents, EachVersionOpensTheMenuOnceAndTheWindowOnADoubleClick) {
  const TrayCase cases[] = {
      {kTrayLeftDoubleClick, true, TrayRequest::kToggleWindow},
      {kTrayLeftDoubleClick, false, TrayRequest::kToggleWindow},
      // A right click in the fourth version is a press, a release and WM_CONTEXTMENU: one menu.
      {kTrayRightButtonDown, true, TrayRequest::kNothing},
      {kTrayContextMenu, true, TrayRequest::kMenu},
      {kTrayKeySelect, true, TrayRequest::kMenu},
      {kTraySelect, true, TrayRequest::kNothing},
      // A shell that refused the fourth version sends the mouse only, and WM_CONTEXTMENU never.
      {kTrayRightButtonDown, false, TrayRequest::kMenu},
      {kTrayContextMenu, false, TrayRequest::kNothing},
      // A notice's click opens what it told of, in either version.
      {kTrayNoticeClicked, true, TrayRequest::kOpenNoticeTarget},
      {kTrayNoticeClicked, false, TrayRequest::kOpenNoticeTarget},
      {0x0404, true, TrayRequest::kNothing},  // NIN_BALLOONTIMEOUT
      {0x0200, true, TrayRequest::kNothing},  // WM_MOUSEMOVE
      {0x0200, false, TrayRequest::kNothing},
  };
  for (const TrayCase& c : cases) {
    EXPECT_EQ(TrayRequestOf(c.event, c.version4), c.expected) << std::hex << c.event << " v4 " << c.version4;
  }
}

}  // namespace
}  // namespace tessellum
