#!/usr/bin/env bash
# Includes point one way: engine <- host <- rules <- content <- app, tools.
# Only the engine and the host layer see the platform's libraries.
set -uo pipefail
cd "$(dirname "$0")/.."

rules='framework|data|services|battle|interface|map|menus|economy|ads|tutorials|debug'
libraries='SDL|GLES|EGL|pango|cairo|librsvg|sqlite3|curl'
status=0

# forbid FOLDERS INCLUDES: no file under src/FOLDERS may include a path that begins with INCLUDES.
forbid() {
    if grep -rnE "^#include [\"<]($2)" src | grep -E "^src/($1)/"; then status=1; fi
}

forbid engine "(host|$rules|content|app)/"
forbid host "($rules|content|app)/"
forbid "$rules" "(content|app)/|$libraries"
forbid content "app/|$libraries"
forbid app "$libraries"

((status == 0)) || echo "The includes above point the wrong way." >&2
exit $status
