#!/usr/bin/env bash
# Records what every demo diagram draws with the code of this working tree,
# checked by the curve tests' RecordedDrawings test: the hashes of its
# metafile and of the calls of each drawing
# (tests/data/drawings/demo-drawings.sha256) and the pictures of its screen
# images and printed page (tests/data/drawings/*.png); the metafiles and
# calls are left in build/tests/diagrams/recorded to look at. Also records
# the search window's preview of a figure of each kind, checked by the
# search window tests' RecordedPreviews test
# (tests/data/drawings/previews/*.png). Run it where a change of the
# drawings is meant, and commit the record with that change.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" diagram_curves_tests windows_search_tests
export VEDUZ_RECORD_DRAWINGS=1 QT_QPA_PLATFORM=offscreen
"$root/build/tests/diagram_curves_tests" --gtest_filter='RecordedDrawings.*'
"$root/build/tests/windows_search_tests" --gtest_filter='RecordedPreviews.*'
