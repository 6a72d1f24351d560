# Shared by the scripts: the project's private Wine prefix and the X display it runs on.
# Sourced, not run.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX="${TESSELLUM_WINEPREFIX:-$repo/build/wineprefix}"
export WINEDEBUG=-all
# No prompt to install Mono or Gecko: the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
WINE=/usr/lib/wine/wine64

# Starts Xvfb on the first free display number and exports DISPLAY; the screen is 1280x1024x24
# unless given (e.g. 1920x1080x24). TESSELLUM_SERVERS_APART puts the display and the window manager
# in sessions of their own, out of reach of the terminal's Ctrl+C, on which both would end
# (scripts/run makes Ctrl+C end the program's session, which needs them). Started from a script,
# setsid runs them in place, so $! stays their pid.
start_virtual_display() {
  local screen=${1:-1280x1024x24}
  local n=89 holder
  for _ in $(seq 20); do
    n=$((n + 1))
    while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
    ${TESSELLUM_SERVERS_APART:+setsid} Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
      if xdpyinfo >/dev/null 2>&1; then
        # A start elsewhere may have taken the number first: then its server answered, not this one.
        holder=$(tr -d ' \n' 2>/dev/null </tmp/.X$n-lock) || holder=
        [[ $holder == "$VIRTUAL_DISPLAY_PID" ]] && return 0
        break
      fi
      sleep 0.1
    done
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
  done
  VIRTUAL_DISPLAY_PID=
  echo "could not start a virtual display" >&2
  return 1
}

# Writes to $1 the installed openbox configuration without its bindings of PrintScreen, with any
# modifiers (Debian's runs scrot on Print and Alt+Print), which the program's hotkeys need.
write_window_manager_config() {
  local installed=/etc/xdg/openbox/rc.xml
  if [[ ! -f $installed ]]; then
    echo "no openbox configuration at $installed: is openbox installed? (scripts/setup installs it)" >&2
    return 1
  fi
  # Written whole or not at all: another start may be reading it.
  local partial
  partial=$(mktemp "$1.XXXXXX") || return 1
  # The system's own interpreter, which scripts/setup installs, starts quicker than a user's shim.
  local python=/usr/bin/python3
  [[ -x $python ]] || python=python3
  "$python" - "$installed" "$partial" <<'PYTHON' || { rm -f "$partial"; return 1; }
import sys
import xml.etree.ElementTree as ET

installed, derived = sys.argv[1:]
rc = "http://openbox.org/3.4/rc"
ET.register_namespace("", rc)
ET.register_namespace("xi", "http://www.w3.org/2001/XInclude")
tree = ET.parse(installed)
# A binding's key is a chain of combinations such as "A-Print" or "C-a Print"; the key comes last.
def binds_print(keybind):
    return any(combination.split("-")[-1].lower() == "print" for combination in keybind.get("key", "").split())
found = [(parent, keybind) for parent in tree.iter() for keybind in parent.findall(f"{{{rc}}}keybind")
         if binds_print(keybind)]
for parent, keybind in found:
    parent.remove(keybind)
tree.write(derived, encoding="UTF-8", xml_declaration=True)
PYTHON
  mv -f "$partial" "$1"
}

# Starts a window manager on the display, as every desktop has. Without one, Wine waits up to 2 s
# for a confirmation that never comes each time it hides or destroys a window it gave the window
# manager (a dialog, the overlay, the main window). The tests run without one: they place and
# click windows where the program puts them, undecorated.
start_window_manager() {
  local config=$repo/build/openbox-rc.xml
  mkdir -p "$repo/build"
  write_window_manager_config "$config" || return 1
  start_openbox "$config"
}

# Starts openbox with the configuration $1 and waits until it has finished starting, when it runs
# its --startup command. Its first sign of life, _NET_SUPPORTING_WM_CHECK on the root window, comes
# too early: a window mapped between that and the end of its start is never shown.
start_openbox() {
  local ready
  ready=$(mktemp -u /tmp/tessellum-openbox-ready.XXXXXX)
  ${TESSELLUM_SERVERS_APART:+setsid} openbox --config-file "$1" --sm-disable --startup "touch $ready" \
    >/dev/null 2>&1 &
  WINDOW_MANAGER_PID=$!
  # A loaded machine may take many seconds.
  for _ in $(seq 600); do
    [[ -e $ready ]] && { rm -f "$ready"; return 0; }
    kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$ready"
  echo "could not start a window manager" >&2
  return 1
}

stop_window_manager() {
  [[ -n ${WINDOW_MANAGER_PID:-} ]] && kill "$WINDOW_MANAGER_PID" 2>/dev/null || true
  WINDOW_MANAGER_PID=
}

stop_virtual_display() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  stop_window_manager
  [[ -n ${VIRTUAL_DISPLAY_PID:-} ]] && kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
}

# Creates the prefix once, with Wine's crash dialog off so that a crash fails a test at once.
ensure_wine_prefix() {
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot -i >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  fi
  # Debian's Wine does not read its own font folder; in the prefix's Fonts folder its Tahoma serves
  # the dialogs as on Windows, instead of a wider substitute.
  local font
  for font in /usr/share/wine/fonts/*.ttf; do
    [[ -e $font && ! -e $WINEPREFIX/drive_c/windows/Fonts/${font##*/} ]] || continue
    cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
  done
  # Keeping the server alive makes each of the many test starts quick. Wine's own services start
  # here, outside the test runner: started by a test they would hold its output open to the end.
  /usr/lib/wine/wineserver -p 2>/dev/null || true
  "$WINE" wineboot >/dev/null 2>&1 </dev/null
}
