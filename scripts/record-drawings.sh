#!/usr/bin/env bash
# Records what every demo diagram draws with the code of this working tree
# (tests/data/drawings/demo-drawings.sha256, checked by the curve tests'
# RecordedDrawings test); the drawings themselves are left in
# build/tests/diagrams/recorded to look at. Run it where a change of the
# pictures is meant, and commit the record with that change.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" diagram_curves_tests
VEDUZ_RECORD_DRAWINGS=1 QT_QPA_PLATFORM=offscreen "$root/build/tests/diagram_curves_tests" \
  --gtest_filter='RecordedDrawings.*'
