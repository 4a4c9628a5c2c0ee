#!/usr/bin/env bash
# CI: the machine's own system message bus and mDNS daemon (Avahi), started when none runs, so
# that the LAN search's announcements are tested against a real daemon. Needs root.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "start_mdns_daemon.sh: needs root" >&2
    exit 1
fi
packages=(dbus-daemon dbus-bin avahi-daemon)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if ! avahi-daemon --check 2>/dev/null; then
    if ! dbus-send --system --dest=org.freedesktop.DBus --print-reply / \
        org.freedesktop.DBus.GetId >/dev/null 2>&1; then
        mkdir -p /run/dbus
        rm -f /run/dbus/pid
        dbus-daemon --system --fork
    fi
    avahi-daemon --daemonize
fi
for _ in $(seq 50); do
    avahi-daemon --check 2>/dev/null && exit 0
    sleep 0.2
done
echo "start_mdns_daemon.sh: the mDNS daemon did not start" >&2
exit 1
