// The settings record: every value the program keeps from one run to the next, named as it is
// stored in the registry and the INI file, with the built-in defaults of the settings pages.
#pragma once

#include <string>

namespace tessellum {

// Stored settings carry this version; other versions are offered for deletion.
inline constexpr int kSettingsVersion = 300;

struct Settings {
  int AppVersion = kSettingsVersion;
  int WorkMode = 0;  // 0 manual with preview, 1 autosave, 2 series, 3 clipboard; -1 none ticked
  bool TrayIconEnabled = true;
  int QualityJPEG = 85;
  bool IncludeCursor = false;
  bool CopyImageToClipboard = true;
  bool PriorityChange = false;
  int PriorityClass = 0;  // 0 High, 1 Normal, 2 Idle
  bool PriorityAutoChange = true;
  int Language = 1;  // 0 Russian, 1 English
  bool Coordinates = false;
  int Left = 0;  // only meaningful once stored; the window is centred otherwise
  int Top = 0;
  bool ConfirmationOnClose = true;
  bool StayOnTop = false;
  int FNameFormatAutosave = 2;
  int FNameFormatSerial = 2;
  std::string DirAutosave = "C:\\Screenshots";
  std::string DirSaveSerial = "C:\\Screenshots\\Continuous";
  std::string NameAutosave = "Screenshot-";
  std::string NameSerial = "Screenshot-";
  int NumberAutosave = 0;
  int NumberSerial = 0;
  int GraphFormatAutosave = 1;  // SaveFormat - 1: 0 BMP, 1 JPEG, 2 PNG, 3 TIFF
  int GraphFormatSerial = 1;
  bool RenameAutosave = true;
  bool RenameSerial = true;
  bool ManualSerial = false;
  int IntervalOfTime = 10;  // tenths of a second
  int QuantityOfScreenshots = 15;
  int HotKey1Mode = 0;  // 0 default combination, 1 user-defined, 2 disabled
  int HotKey2Mode = 0;
  int HotKey3Mode = 0;
  int HotKey4Mode = 0;
  int HotKey5Mode = 0;
  std::string UserHotKey1;  // ShortcutText; empty: no combination
  std::string UserHotKey2;
  std::string UserHotKey3;
  std::string UserHotKey4;
  std::string UserHotKey5;
  bool SoundEvent1 = true;
  bool SoundEvent2 = false;
  bool SoundEvent3 = false;
  bool SoundEvent4 = false;
  bool SoundEvent5 = false;
  int LastSaveFormat = 1;  // filter index of the save dialog, that is SaveFormat
  std::string LastSavePath = "NoName";
  std::string AudioFile1Path;
  std::string AudioFile2Path;
  std::string AudioFile3Path;
  std::string AudioFile4Path;
  std::string AudioFile5Path;
  int Sound1 = 2;  // 0 system default sound, 1 audio file, 2 PC speaker
  int Sound2 = 2;
  int Sound3 = 2;
  int Sound4 = 2;
  int Sound5 = 2;
  bool ExecuteAfterSaving = false;
  int ExecuteMode = 0;  // 0 open folder, 1 open file, 2 open with, 3 run ExecuteCommand
  std::string ExecuteCommand;
  std::string FontName = "Arial";
  bool InscriptionEnabled = false;
  bool EnableDateTime = false;
  int DateTimeFormat = 0;
  std::string InscriptionText;
  int FontSize = 10;
  int InscriptionFontColor = 0;  // 0x00BBGGRR
  int InscriptionBackGroundColor = 0xFFFFFF;
  bool InscriptionTransporent = false;  // stored as spelled; true: no box behind the text
  bool InscriptionStyleBold = false;
  bool InscriptionStyleItalic = false;
  bool InscriptionStyleUnderline = false;
  bool InscriptionStyleStrikeOut = false;
  int InscriptionCoordinates = 3;  // 0..6, see the inscription placement
  int InsX = 15;
  int InsY = 15;
  bool WarnPrintScreenTakeover = true;  // tell at start when the system takes PrintScreen first
  bool SeriesSkipUnchanged = false;     // a series writes no shot equal to the one it wrote last
  int FullScreenArea = 0;  // a full-screen shot takes 0 the primary, 1 the pointer's monitor, 2 all monitors
};

}  // namespace tessellum
