#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest.
# PRESET=asan runs them under the address and undefined-behaviour sanitizers. There the leak check does not follow
# `__tls_get_addr`: its scan of the thread-local blocks that the GL driver's libraries make crashed the checker itself,
# depending on how the test program was laid out.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

scripts/install-packages.sh
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
