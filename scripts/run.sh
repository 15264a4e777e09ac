#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer on the bundled demo database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "$root/build/bin/VeduzViewer"
