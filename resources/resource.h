// Identifiers of the program's resources and of the controls and commands the tests drive.
#pragma once

#include "page_ids.h"

// Menu commands of the tray menu.
#define IDM_TRAY_SETTINGS 40001
#define IDM_TRAY_ABOUT 40002
#define IDM_TRAY_QUIT 40003
#define IDM_TRAY_MODE0 40010  // ... 40013: the Mode submenu, by work mode

// The tray icon's callback message and icon id.
#define WM_TRAYICON 1024
#define TRAY_ICON_ID 1

// Window classes, which the end-to-end tests look windows up by.
#define TESSELLUM_MAIN_WINDOW_CLASS L"TessellumMainWindow"
