#!/bin/bash
# Installs what is missing, checks the sources, and runs every test twice: as the game ships, and under
# AddressSanitizer and UBSan. Needs no display and no sound card. Arguments go to ctest: try -R walkthrough.
# Last, the tests of the save, of the application frame and of drawing run under ThreadSanitizer, since the save is
# written on a thread of its own and rasters are painted on several.
set -euo pipefail
cd "$(dirname "$0")"

run_tests() {
    ctest --parallel "$(nproc)" --output-on-failure --no-tests=error --test-dir "$@"
}

tools/scripts/install-packages.sh
tools/scripts/check-format.sh
tools/scripts/check-includes.sh

tools/scripts/build.sh build all
run_tests build "$@"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/scripts/known-leaks.txt:print_suppressions=0
tools/scripts/build.sh build/sanitize all -DSORABI_SANITIZE=ON -DSORABI_SOUND_DIR="$PWD/build/sounds"
run_tests build/sanitize "$@"

export TSAN_OPTIONS=halt_on_error=1:suppressions=$PWD/tools/scripts/known-races.txt
# GLib's own allocator hands memory between threads in ways that the sanitizer does not see.
export G_SLICE=always-malloc
tools/scripts/build.sh build/threads save_tests -DSORABI_SANITIZE_THREADS=ON -DSORABI_SOUND_DIR="$PWD/build/sounds"
tools/scripts/build.sh build/threads app_tests
tools/scripts/build.sh build/threads runtime_tests
run_tests build/threads -R '^(save|app)\.[A-Z]|^runtime\.(Drawing|RasterCache|Workers)\.'
