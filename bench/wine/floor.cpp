// Wine's floor for a whole process that touches the window system: it asks the screen's size and
// ends. A one-shot run of the program is measured against it.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return GetSystemMetrics(SM_CXSCREEN) > 0 ? 0 : 1; }
