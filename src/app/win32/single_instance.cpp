#include "app/win32/single_instance.h"

#include <cwchar>
#include <vector>

#include "ui/text.h"

namespace tessellum {

namespace {

constexpr wchar_t kMarkProperty[] = L"UID";
constexpr UINT kHandOverTimeoutMs = 3000;
// `dwData` of a hand-over in UTF-8; the ANSI one has 0.
constexpr ULONG_PTR kUtf8Text = 0x38465455;  // "UTF8"
// A command line holds 32767 UTF-16 units at most: in UTF-8 three bytes each, and the quotes.
constexpr DWORD kLongestText = 32767 * 3 * 2;
// While a second start waits, the running copy is asked now and then whether it still answers.
constexpr ULONGLONG kProbeEveryMs = 5000;
constexpr UINT kProbeTimeoutMs = 5000;
constexpr int kUnansweredProbes = 3;

}  // namespace

bool ClaimFirstInstance() {
  // In the session's own namespace: another user's session runs its own copy.
  static const HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\Tessellum.Instance");
  static const bool first = mutex && GetLastError() != ERROR_ALREADY_EXISTS;
  return first;
}

HWND FindMarkedInstance(HWND own, std::uint32_t marker) {
  wchar_t className[257] = {};
  GetClassNameW(own, className, 256);
  for (HWND other = FindWindowExW(nullptr, nullptr, className, nullptr); other;
       other = FindWindowExW(nullptr, other, className, nullptr)) {
    if (other != own && reinterpret_cast<UINT_PTR>(GetPropW(other, kMarkProperty)) == marker) return other;
  }
  return nullptr;
}

HWND FindOtherInstance(HWND own, std::uint32_t marker) {
  if (HWND other = FindMarkedInstance(own, marker)) return other;
  SetPropW(own, kMarkProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(marker)));
  return own;
}

bool IsStartOfThisProgram(HWND sender, HWND own) {
  if (!sender || !IsWindow(sender)) return false;
  wchar_t ownClass[257] = {};
  wchar_t senderClass[257] = {};
  return GetClassNameW(own, ownClass, 256) > 0 && GetClassNameW(sender, senderClass, 256) > 0 &&
         wcscmp(ownClass, senderClass) == 0;
}

HandOverReply SendCommandLine(HWND target, const std::string& utf8Text, HWND sender) {
  const std::wstring wide = ui::Widen(utf8Text);
  BOOL lost = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, &lost);
  std::vector<char> bytes;
  ULONG_PTR encoding = 0;
  if (size > 0 && !lost) {
    bytes.assign(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, bytes.data(), size, nullptr, nullptr);
  } else {
    bytes.assign(utf8Text.begin(), utf8Text.end());
    bytes.push_back('\0');
    encoding = kUtf8Text;
  }
  COPYDATASTRUCT copy{encoding, static_cast<DWORD>(bytes.size()), bytes.data()};
  // The running copy may bring its window forward for what it was asked (the settings).
  DWORD runningProcess = 0;
  GetWindowThreadProcessId(target, &runningProcess);
  if (runningProcess) AllowSetForegroundWindow(runningProcess);
  // A first instance that hangs, or is busy for long, does not hold this one: it replies at once
  // and carries the switches out afterwards.
  DWORD_PTR reply = 0;
  if (!SendMessageTimeoutW(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&copy),
                           SMTO_ABORTIFHUNG, kHandOverTimeoutMs, &reply)) {
    return {HandOverReply::kAnswered, ExitCode::kNoAnswer, 0};
  }
  return DecodeHandOverReply(reply);
}

std::optional<std::string> ReceivedCommandLine(const COPYDATASTRUCT& copy) {
  // Judged by its size and its kind before a byte of it is read.
  if (!copy.lpData || copy.cbData == 0 || copy.cbData > kLongestText) return std::nullopt;
  if (copy.dwData != 0 && copy.dwData != kUtf8Text) return std::nullopt;
  const char* bytes = static_cast<const char*>(copy.lpData);
  // One terminating zero, at the end and nowhere before it.
  const std::string_view text(bytes, copy.cbData - 1);
  if (bytes[copy.cbData - 1] != '\0' || text.find('\0') != std::string_view::npos) return std::nullopt;
  if (text.empty()) return std::string();
  const UINT codePage = copy.dwData == kUtf8Text ? CP_UTF8 : CP_ACP;
  const DWORD flags = codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
  const int length = MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return ui::Narrow(wide);
}

UINT HandOverResultMessage() {
  static const UINT message = RegisterWindowMessageW(L"Tessellum.HandOverResult");
  return message;
}

void AnswerHandOver(HWND secondStart, std::uint32_t ticket, ExitCode code) {
  // The window comes from another process's message: it is only ever posted this one message.
  if (!secondStart || !IsWindow(secondStart)) return;
  PostMessageW(secondStart, HandOverResultMessage(), ticket, ExitCodeValue(code));
}

ExitCode WaitForHandOverResult(HWND running, std::uint32_t ticket) {
  const UINT resultMessage = HandOverResultMessage();
  DWORD processId = 0;
  GetWindowThreadProcessId(running, &processId);
  const HANDLE process = processId ? OpenProcess(SYNCHRONIZE, FALSE, processId) : nullptr;
  auto resultIn = [&](const MSG& message) -> std::optional<ExitCode> {
    if (message.message != resultMessage || message.wParam != ticket) return std::nullopt;
    return ExitCodeFromValue(message.lParam).value_or(ExitCode::kNoAnswer);
  };
  std::optional<ExitCode> result;
  ULONGLONG nextProbe = GetTickCount64() + kProbeEveryMs;
  int unanswered = 0;
  while (!result) {
    MSG message;
    while (!result && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      result = resultIn(message);
      if (!result && message.message != resultMessage) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    if (result) break;
    const DWORD waited = MsgWaitForMultipleObjects(process ? 1 : 0, &process, FALSE, 500, QS_ALLINPUT);
    if ((process && waited == WAIT_OBJECT_0) || !IsWindow(running)) {
      // Ended: a result it posted just before is still in the queue.
      if (PeekMessageW(&message, nullptr, resultMessage, resultMessage, PM_REMOVE)) result = resultIn(message);
      if (!result) result = ExitCode::kNoAnswer;
      break;
    }
    if (GetTickCount64() >= nextProbe) {
      // A modal box of the running copy answers; a hung window does not.
      DWORD_PTR ignored = 0;
      const bool answered = SendMessageTimeoutW(running, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kProbeTimeoutMs, &ignored);
      unanswered = answered ? 0 : unanswered + 1;
      if (unanswered >= kUnansweredProbes) result = ExitCode::kNoAnswer;
      nextProbe = GetTickCount64() + kProbeEveryMs;
    }
  }
  if (process) CloseHandle(process);
  return *result;
}

void ActivateOtherInstance(HWND window) {
  HWND owner = reinterpret_cast<HWND>(GetWindowLongPtrW(window, GWLP_HWNDPARENT));
  if (!owner) owner = window;
  if (IsIconic(owner)) ShowWindow(owner, SW_RESTORE);
  SetForegroundWindow(owner);
}

}  // namespace tessellum
