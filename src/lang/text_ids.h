// The ids of resources/strings.rc that the code asks for by name (the Russian id; the English text
// is under id + kEnglishIdOffset). The strings test checks that each is in the table in both
// languages, so a name cannot point at a text that is missing.
#pragma once

#include <array>

namespace tessellum {

// Names the interface texts that code asks for directly, keeping each name and its number in one
// list that is expanded twice. The first pass turns the entries into int constants for
// Strings::Lookup, and the second gathers those constants into kNamedTextIds, so one added entry
// reaches both. Numbers are Russian base ids; 5 for kTextViewButton becomes 1005 in English, so a
// base id of 1000 or more could run into an English one. Entries need not be in numeric order.
// Each line but the last ends in a backslash, and notes inside use the block form because a line
// comment would swallow the entries after it.
#define TESSELLUM_TEXT_IDS(X)                                                                     \
  X(kTextViewButton, 5)                                                                           \
  X(kTextSaveButton, 6)                                                                           \
  X(kTextPreviewPageName, 10)                                                                     \
  X(kTextSettingsPageName, 11)                                                                    \
  X(kTextAboutPageName, 12)                                                                       \
  X(kTextInscriptionExample, 421)                                                                 \
  X(kTextAboutLink, 550)                                                                          \
  X(kTextViewerCaption, 600)                                                                      \
  X(kTextViewerFullScreen, 610)                                                                   \
  X(kTextViewerNormalSize, 611)                                                                   \
  X(kTextViewerClose, 612)                                                                        \
  X(kTextOverlayApply, 750)                                                                       \
  X(kTextOverlayCancel, 751)                                                                      \
  /* The overlay's keys, shown with F1. */                                                        \
  X(kTextOverlayKeys, 920)                                                                        \
  /* The name of a file that exists, between the two: rewrite it? */                              \
  X(kTextRewriteQuestion, 800)                                                                    \
  X(kTextSelectFolder, 802)                                                                       \
  X(kTextAlreadyRunning, 805)                                                                     \
  /* The hotkey's name goes between the two. */                                                   \
  X(kTextHotkeyRefused, 810)                                                                      \
  X(kTextHotkeyRefusedReasons, 811)                                                               \
  X(kTextConfirmQuit, 825)                                                                        \
  X(kTextNotSettingsFile, 831)                                                                    \
  /* The name, "100000" and the end go after the first two. */                                  \
  X(kTextTooManyNames, 835)                                                                       \
  X(kTextTooManyNamesLimit, 836)                                                                  \
  X(kTextTooManyNamesEnd, 837)                                                                    \
  /* The file's name goes between the two. */                                                     \
  X(kTextCannotSave, 840)                                                                         \
  X(kTextCannotSaveReasons, 841)                                                                  \
  /* The wanted folder, then the one used, go between the three. */                              \
  X(kTextFolderFallback, 842)                                                                     \
  X(kTextFolderFallbackUsed, 843)                                                                 \
  X(kTextFolderFallbackKept, 844)                                                                 \
  /* Why the end of the session waits: shots are being written. */                                \
  X(kTextSavingShots, 846)                                                                        \
  X(kTextAudioFilter, 850)                                                                        \
  X(kTextSettingsFileFilter, 851)                                                                 \
  /* The question at start: the system takes PrintScreen; open its setting? */                    \
  X(kTextPrintScreenTakeover, 860)                                                                \
  X(kTextBadSwitch, 870)                                                                          \
  X(kTextDelayTakes, 871)                                                                         \
  X(kTextFileTakes, 872)                                                                          \
  X(kTextCommandLineHelp, 873)                                                                    \
  /* The seconds left go between the two. */                                                      \
  X(kTextShotIn, 874)                                                                             \
  X(kTextSeconds, 875)                                                                            \
  X(kTextCancelShot, 876)                                                                         \
  X(kTextStopSeries, 884)                                                                         \
  /* The names of work modes 0 to 3, in order. */                                                 \
  X(kTextWorkModeFirst, 590)                                                                      \
  X(kTextTakenByAnotherProgram, 885)                                                              \
  X(kTextTakenByHotkeyAbove, 886)                                                                 \
  /* A copy to the clipboard given up: of a clipboard-only shot, kept on the preview page; of  */ \
  /* another shot. */                                                                             \
  X(kTextClipboardOnlyRefused, 890)                                                               \
  X(kTextCopyRefused, 891)                                                                        \
  /* The file's name goes between the two. */                                                     \
  X(kTextCannotReadFile, 895)                                                                     \
  X(kTextCannotReadFileReasons, 896)                                                              \
  X(kTextCaptureFailed, 900)                                                                      \
  X(kTextWriteFailed, 901)                                                                        \
  X(kTextTargetExists, 902)                                                                       \
  X(kTextCancelled, 903)                                                                          \
  X(kTextNoAnswer, 904)                                                                           \
  X(kTextBusy, 905)                                                                               \
  X(kTextToolStep, 906)                                                                           \
  X(kTextToolPixelate, 907)                                                                       \
  X(kTextToolBlur, 908)                                                                           \
  X(kTextToolCrop, 909)                                                                           \
  X(kTextBlockSize, 910)                                                                          \
  X(kTextBlurRadius, 911)                                                                         \
  /* The editor. */                                                                               \
  /* Pictures opened for editing: the tray's items, the open dialog's filter, what is wrong. */    \
  X(kTextEditImageFile, 930)                                                                      \
  X(kTextEditClipboardImage, 931)                                                                 \
  X(kTextPictureFilter, 932)                                                                      \
  X(kTextPictureMissing, 933)                                                                     \
  X(kTextPictureUnreadable, 934)                                                                  \
  X(kTextNotAPicture, 935)                                                                        \
  X(kTextPictureTooBig, 936)                                                                      \
  X(kTextClipboardHeld, 937)                                                                      \
  X(kTextNoClipboardPicture, 938)                                                                 \
  X(kTextEditTakes, 939)                                                                          \
  X(kTextEditButton, 950)                                                                         \
  X(kTextEditorTitle, 951)                                                                        \
  X(kTextToolSelect, 952)                                                                         \
  X(kTextToolArrow, 953)                                                                          \
  X(kTextToolLine, 954)                                                                           \
  X(kTextToolRectangle, 955)                                                                      \
  X(kTextToolEllipse, 956)                                                                        \
  X(kTextToolPen, 957)                                                                            \
  X(kTextToolHighlighter, 958)                                                                    \
  X(kTextMoreColours, 959)                                                                        \
  X(kTextLineWidth, 960)                                                                          \
  X(kTextNoFill, 961)                                                                             \
  X(kTextSolidFill, 962)                                                                          \
  X(kTextHalfFill, 963)                                                                           \
  X(kTextUndoTip, 964)                                                                            \
  X(kTextRedoTip, 965)                                                                            \
  X(kTextDone, 966)                                                                               \
  X(kTextDiscardChanges, 967)                                                                     \
  X(kTextColour, 968)                                                                             \
  X(kTextDoneTip, 969)                                                                            \
  X(kTextUndo, 970)                                                                               \
  X(kTextRedo, 971)                                                                               \
  X(kTextArrangeKeys, 973)                                                                        \
  /* The editor's text tool. */                                                                   \
  X(kTextToolText, 913)                                                                           \
  X(kTextFont, 914)                                                                               \
  X(kTextFontSize, 915)                                                                           \
  X(kTextBold, 916)                                                                               \
  X(kTextItalic, 917)                                                                             \
  X(kTextNoBackground, 918)                                                                       \
  X(kTextSolidBackground, 919)                                                                    \
  X(kTextHalfBackground, 923)                                                                     \
  X(kTextBoldLetter, 924)                                                                         \
  X(kTextItalicLetter, 925)                                                                       \
  /* The notices at the tray icon; the count or the mode's name follows 985 and 986. */           \
  X(kTextNoticeSaved, 983)                                                                        \
  X(kTextNoticeCopied, 984)                                                                       \
  X(kTextNoticeSeriesSaved, 985)                                                                  \
  X(kTextNoticeWorkMode, 986)                                                                     \
  X(kTextRecentShots, 987)                                                                        \
  X(kTextRecentOpen, 988)                                                                         \
  X(kTextRecentOpenFolder, 989)                                                                   \
  X(kTextRecentCopyPicture, 990)                                                                  \
  X(kTextRecentCopyPath, 991)                                                                     \
  X(kTextRecentClear, 992)                                                                        \
  X(kTextRecentUnreadable, 993)                                                                   \
  X(kTextRecentUnreadableEnd, 994)                                                                \
  /* Pins: the preview's and the editor's button, a pin's menu, the sixth hotkey. */              \
  X(kTextPinButton, 940)                                                                          \
  X(kTextPinTip, 941)                                                                             \
  X(kTextPinCopy, 942)                                                                            \
  X(kTextPinSave, 943)                                                                            \
  X(kTextPinEdit, 944)                                                                            \
  X(kTextPinZoom100, 945)                                                                         \
  X(kTextPinClose, 946)                                                                           \
  X(kTextPinCloseAll, 947)                                                                        \
  X(kTextPinAreaHotkey, 948)                                                                      \
  X(kTextPinClipboardImage, 897)

// The list puts nothing between its entries, so each item macro brings its own separator: a
// semicolon here for declarations, a comma below for the array's initializer. Being inline, a
// constant may be defined in many translation units that include the header. A name entered twice
// stops the build as a redefinition, but a number entered twice compiles and quietly gives two
// names the same text, so check that a number is free before taking it.
#define TESSELLUM_TEXT_ID_CONSTANT(name, id) inline constexpr int name = id;
// The macro is handed over by name and applied to each entry, so X(kTextSaveButton, 6) becomes an
// inline constexpr int kTextSaveButton equal to 6. This expansion has to come before the array
// below, whose elements are these very constants. The item macro can be undefined straight
// afterwards since the expansion is already done, while the list macro itself stays defined for
// the second pass and for files that include this header. The array takes its size from the
// entries, so no count has to be kept in step.
TESSELLUM_TEXT_IDS(TESSELLUM_TEXT_ID_CONSTANT)
#undef TESSELLUM_TEXT_ID_CONSTANT

// Every named id, for the test that holds them to the table.
#define TESSELLUM_TEXT_ID_ITEM(name, id) name,
inline constexpr std::array kNamedTextIds = {TESSELLUM_TEXT_IDS(TESSELLUM_TEXT_ID_ITEM)};
#undef TESSELLUM_TEXT_ID_ITEM

}  // namespace tessellum
