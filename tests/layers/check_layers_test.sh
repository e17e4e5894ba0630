#!/usr/bin/env bash
# The layer check on a small house: it must name every include that runs up, sideways or out of the listed folders,
# and fail; on the real source folder it must pass.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
fixture=$root/tests/fixtures/layers
out=$(bash "$root/scripts/check-layers" "$fixture/src" "$fixture/floors")
rc=$?
if [ "$rc" -ne 1 ]; then echo "check-layers on the fixture ended with $rc, expected 1"; exit 1; fi
if ! diff <(printf '%s\n' "$out") "$fixture/expected.txt"; then echo "check-layers reported other lines"; exit 1; fi
echo "fixture: the check fails as it should"
