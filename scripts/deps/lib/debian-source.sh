# Helpers for the scripts that build a MinGW library from Debian's sources. Sourced.

apt_get() { apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# Installs the listed Debian packages that are missing.
install_missing() {
  local missing=() p
  for p in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null) == installed ]] || missing+=("$p")
  done
  if ((${#missing[@]})); then
    DEBIAN_FRONTEND=noninteractive apt_get update -q
    DEBIAN_FRONTEND=noninteractive apt_get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# Prints the Debian version of the source package that `apt-get source` would fetch.
debian_source_version() {
  local package=$1 dsc
  # Asking apt for the .dsc name is local and tells the exact version it would fetch.
  dsc_name() { apt-get source --print-uris -qq "$package" 2>/dev/null | grep -o "${package}_[^ ]*\.dsc" | head -n1; }
  dsc=$(dsc_name) || true
  if [[ -z $dsc ]]; then
    # The machine only lists binary packages; mirror its own sources as deb-src so no host is hard-coded here.
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/tessellum-deb-src.sources
    fi
    if [[ -f /etc/apt/sources.list ]] && grep -q '^deb ' /etc/apt/sources.list; then
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/tessellum-deb-src.list
    fi
    apt_get update -q >&2
    dsc=$(dsc_name)
  fi
  dsc=${dsc#"${package}_"}
  echo "${dsc%.dsc}"
}

# Unpacks the source package into the directory $2 and prints the unpacked tree's path.
fetch_debian_source() {
  local package=$1 work=$2
  # apt downloads as the unprivileged _apt user when it may write the target directory.
  chown _apt "$work" 2>/dev/null || true
  (cd "$work" && apt-get source -q "$package" >&2)
  find "$work" -mindepth 1 -maxdepth 1 -type d -name "${package}-*"
}
