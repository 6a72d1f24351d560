// A settings record in which every field differs from its built-in default and lies within its
// range, so that a round trip that loses or mixes up any field shows; and the comparison.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/schema.h"
#include "settings/settings.h"

namespace tessellum::testing {

inline Settings DistinctSettings() {
  Settings s;
  s.WorkMode = 2;
  s.TrayIconEnabled = false;
  s.QualityJPEG = 42;
  s.IncludeCursor = true;
  s.CopyImageToClipboard = false;
  s.PriorityChange = true;
  s.PriorityClass = 2;
  s.PriorityAutoChange = false;
  s.Language = 0;
  s.Coordinates = true;
  s.Left = -120;
  s.Top = 640;
  s.ConfirmationOnClose = false;
  s.StayOnTop = true;
  s.FNameFormatAutosave = 0;
  s.FNameFormatSerial = 1;
  s.DirAutosave = "D:\\Shots\\";
  s.DirSaveSerial = "D:\\Shots\\Series\\";
  s.NameAutosave = "Desk-";
  s.NameSerial = "Run-";
  s.NumberAutosave = 99999;
  s.NumberSerial = 17;
  s.GraphFormatAutosave = 3;
  s.GraphFormatSerial = 2;
  s.RenameAutosave = false;
  s.RenameSerial = false;
  s.ManualSerial = true;
  s.IntervalOfTime = 9999;
  s.QuantityOfScreenshots = 0;
  s.HotKeyModes = {1, 2, 1, 2, 1, 1};
  s.UserHotKeys = {"Ctrl+Alt+K", "Shift+F12", "Alt+Home", "Ctrl+9", "Shift+Ctrl+Alt+Z", "Ctrl+Alt+P"};
  s.SoundEvents = {false, true, true, true, true};
  s.LastSaveFormat = 4;
  s.LastSavePath = "E:\\pics\\last.png";
  s.AudioFilePaths = {"C:\\Sounds\\shot.wav", "C:\\Sounds\\manual.mp3", "C:\\Sounds\\auto.wma",
                      "C:\\Sounds\\series.wav", "C:\\Sounds\\clip.wav"};
  s.Sounds = {0, 1, 0, 1, 0};
  s.ExecuteAfterSaving = true;
  s.ExecuteMode = 3;
  s.ExecuteCommand = "\"C:\\Tools\\view.exe\" \"%FILENAME%\"";
  s.FontName = "Tahoma";
  s.InscriptionEnabled = true;
  s.EnableDateTime = true;
  s.DateTimeFormat = 11;
  s.InscriptionText = "Shot of the day";
  s.FontSize = 72;
  s.InscriptionFontColor = 0x123456;
  s.InscriptionBackGroundColor = 0xABCDEF;
  s.InscriptionTransporent = true;
  s.InscriptionStyleBold = true;
  s.InscriptionStyleItalic = true;
  s.InscriptionStyleUnderline = true;
  s.InscriptionStyleStrikeOut = true;
  s.InscriptionCoordinates = 6;
  s.InsX = 0;
  s.InsY = 100;
  s.WarnPrintScreenTakeover = false;
  s.SeriesSkipUnchanged = true;
  s.FullScreenArea = 2;
  s.OverlayDimming = false;
  s.OverlayLoupe = false;
  s.ShotNotices = false;
  s.NoticeOpensFolder = true;
  s.EditorAfterShot = true;
  s.EditorColour = 0x20A0C0;
  s.EditorLineWidth = 7;
  s.EditorFill = 2;
  s.EditorTextFont = "Tahoma";
  s.EditorTextSize = 36;
  s.EditorTextBold = true;
  s.EditorTextItalic = true;
  s.EditorTextBackground = 2;
  return s;
}

// The sample record as a save or an export writes it: every stored name, in the order of writing,
// with its value as the INI file spells it. Written out here rather than derived from the schema,
// so that a change of a name, of the order or of a value's spelling shows.
inline constexpr std::string_view kDistinctSettingsStored = R"(AppVersion=300
WorkMode=2
TrayIconEnabled=0
QualityJPEG=42
IncludeCursor=1
CopyImageToClipboard=0
PriorityChange=1
PriorityClass=2
PriorityAutoChange=0
Language=0
Coordinates=1
Left=-120
Top=640
ConfirmationOnClose=0
StayOnTop=1
FNameFormatAutosave=0
FNameFormatSerial=1
DirAutosave=D:\Shots\
DirSaveSerial=D:\Shots\Series\
NameAutosave=Desk-
NameSerial=Run-
NumberAutosave=99999
NumberSerial=17
GraphFormatAutosave=3
GraphFormatSerial=2
RenameAutosave=0
RenameSerial=0
ManualSerial=1
IntervalOfTime=9999
QuantityOfScreenshots=0
HotKey1Mode=1
HotKey2Mode=2
HotKey3Mode=1
HotKey4Mode=2
HotKey5Mode=1
HotKey6Mode=1
UserHotKey1=Ctrl+Alt+K
UserHotKey2=Shift+F12
UserHotKey3=Alt+Home
UserHotKey4=Ctrl+9
UserHotKey5=Shift+Ctrl+Alt+Z
UserHotKey6=Ctrl+Alt+P
SoundEvent1=0
SoundEvent2=1
SoundEvent3=1
SoundEvent4=1
SoundEvent5=1
LastSaveFormat=4
LastSavePath=E:\pics\last.png
AudioFile1Path=C:\Sounds\shot.wav
AudioFile2Path=C:\Sounds\manual.mp3
AudioFile3Path=C:\Sounds\auto.wma
AudioFile4Path=C:\Sounds\series.wav
AudioFile5Path=C:\Sounds\clip.wav
Sound1=0
Sound2=1
Sound3=0
Sound4=1
Sound5=0
ExecuteAfterSaving=1
ExecuteMode=3
ExecuteCommand="C:\Tools\view.exe" "%FILENAME%"
FontName=Tahoma
InscriptionEnabled=1
EnableDateTime=1
DateTimeFormat=11
InscriptionText=Shot of the day
FontSize=72
InscriptionFontColor=1193046
InscriptionBackGroundColor=11259375
InscriptionTransporent=1
InscriptionStyleBold=1
InscriptionStyleItalic=1
InscriptionStyleUnderline=1
InscriptionStyleStrikeOut=1
InscriptionCoordinates=6
InsX=0
InsY=100
WarnPrintScreenTakeover=0
SeriesSkipUnchanged=1
FullScreenArea=2
OverlayDimming=0
OverlayLoupe=0
ShotNotices=0
NoticeOpensFolder=1
EditorAfterShot=1
EditorColour=2138304
EditorLineWidth=7
EditorFill=2
EditorTextFont=Tahoma
EditorTextSize=36
EditorTextBold=1
EditorTextItalic=1
EditorTextBackground=2
)";

// Every field of two records that differs, by name.
inline std::vector<std::string> DifferingFields(const Settings& a, const Settings& b) {
  std::vector<std::string> names;
  for (const SettingField& field : SettingsSchema()) {
    bool same = field.Type() == ValueType::String ? StoredText(a, field) == StoredText(b, field)
                                                  : StoredNumber(a, field) == StoredNumber(b, field);
    if (!same) names.emplace_back(field.name);
  }
  return names;
}

}  // namespace tessellum::testing
