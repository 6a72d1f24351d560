// Identifiers of the program's resources and of the controls and commands the tests drive.
#pragma once

#include "page_ids.h"

// Menu commands of the tray menu.
#define IDM_TRAY_SETTINGS 40001
#define IDM_TRAY_ABOUT 40002
#define IDM_TRAY_QUIT 40003
#define IDM_TRAY_MODE0 40010  // ... 40013: the Mode submenu, by work mode
#define IDM_TRAY_CANCEL_SHOT 40014  // while a shot waits for its delay
#define IDM_TRAY_STOP_SERIES 40015  // while a series runs
#define IDM_TRAY_EDIT_IMAGE 40030  // a picture file opened for editing
#define IDM_TRAY_EDIT_CLIPBOARD 40031  // the clipboard's picture opened for editing
#define IDM_TRAY_PIN_CLIPBOARD 40032  // the clipboard's picture pinned
#define IDM_TRAY_RECENT_SHOTS 40098  // "Recent shots" while the list is empty
#define IDM_TRAY_RECENT_CLEAR 40099
#define IDM_TRAY_RECENT_FIRST 40100  // ... 40199: the recent shots' actions, ten places for each shot

// The tray icon's callback message and icon id.
#define WM_TRAYICON 1024
#define TRAY_ICON_ID 0

// The main window's own controls.
#define IDC_HEADER_BAR 100
#define IDC_PREVIEW_PAGE_BUTTON 101  // show the preview page
#define IDC_SETTINGS_PAGE_BUTTON 102  // show the settings page
#define IDC_CLOSE_BUTTON 103  // close (hide) the window
#define IDC_QUIT_BUTTON 104  // quit
#define IDC_HEADER_ABOUT_LINK 105     // the About link
#define IDC_PREVIEW_VIEW_BUTTON 106  // View
#define IDC_PREVIEW_SAVE_BUTTON 107  // Save
#define IDC_SETTINGS_TABS 108
#define IDC_PREVIEW_PICTURE 109  // the shot, scaled into the preview page
#define IDC_PREVIEW_EDIT_BUTTON 110  // Edit
#define IDC_PREVIEW_PIN_BUTTON 121  // Pin
#define IDC_PAGE_BOX_FIRST 111  // ... 116: the settings pages' scrolling boxes, by their number
#define IDC_ABOUT_PAGE 120

// Keyboard shortcuts of the main window.
#define IDA_MAIN 1
#define IDM_SHOW_PREVIEW 40020
#define IDM_SHOW_SETTINGS 40021
#define IDM_CLOSE_WINDOW 40022
#define IDM_QUIT 40023
#define IDM_SHOW_ABOUT 40024
#define IDM_EDIT_SHOT 40025

// The notification code a settings page hands its owner when one of its sliders moved.
#define PAGE_TRACKBAR_MOVED 0x7F01
// The notification code a settings page hands its owner when the user chose a swatch's colour.
#define PAGE_SWATCH_CHOSEN 0x7F02

// Window classes, which the end-to-end tests look windows up by.
#define TESSELLUM_MAIN_WINDOW_CLASS L"TessellumMainWindow"
#define TESSELLUM_OVERLAY_WINDOW_CLASS L"TessellumAreaOverlay"

// The area overlay's popup menu: "Apply" and "Cancel".
#define IDM_OVERLAY_APPLY 40030
#define IDM_OVERLAY_CANCEL 40031
#define TESSELLUM_VIEWER_WINDOW_CLASS L"TessellumViewer"
#define TESSELLUM_EDITOR_WINDOW_CLASS L"TessellumEditor"
#define TESSELLUM_PIN_WINDOW_CLASS L"TessellumPin"

// The editor's toolbar: the tools in the order of the core's Tool, the ten colours, and the rest.
#define IDC_EDITOR_TOOL_FIRST 600  // ... 610
#define IDC_EDITOR_COLOUR_FIRST 620  // ... 629
#define IDC_EDITOR_MORE_COLOURS 630
#define IDC_EDITOR_WIDTH 631
#define IDC_EDITOR_FILL 632
#define IDC_EDITOR_UNDO 633
#define IDC_EDITOR_REDO 634
#define IDC_EDITOR_DONE 635
#define IDC_EDITOR_STRENGTH 648
// The text tool and its choices.
#define IDC_EDITOR_TEXT_TOOL 690
#define IDC_EDITOR_FONT 691
#define IDC_EDITOR_FONT_SIZE 692
#define IDC_EDITOR_BOLD 693
#define IDC_EDITOR_ITALIC 694
#define IDC_EDITOR_BACKGROUND 695
#define IDC_EDITOR_PIN 636
