#!/usr/bin/env bash
# Installs what is missing, builds the viewer with the libraries it links and
# the runtime files it reads (no tests), and starts it on the demo database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" VeduzViewer
exec "$root/build/bin/VeduzViewer"
