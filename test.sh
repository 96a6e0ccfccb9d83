#!/usr/bin/env bash
# Builds and runs every test three times: a plain build (g++), a sanitized
# build (clang++, address + undefined behaviour) and a thread-sanitized
# build (clang++). All build with warnings as errors. Then builds the fuzz
# targets (clang++, libFuzzer), checks that they load no SDL, and runs each
# briefly. Ends with a pass/fail summary; the exit code is 0 only when every
# step passed.
set -uo pipefail
cd "$(dirname "$0")"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
JOBS=$(nproc 2>/dev/null || echo 2)
[ "$JOBS" -gt 4 ] && JOBS=4

results=()
failed=0
step() { # name, command...
  local name=$1; shift
  echo "==> $name"
  if "$@"; then results+=("PASS  $name"); else results+=("FAIL  $name"); failed=1; fi
}

step "install dependencies" scripts/install-deps.sh

build() { # dir, cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DBRENMOOR_WERROR=ON "$@" >/dev/null &&
    cmake --build "$dir" -j "$JOBS"
}
runtests() { # dir
  ctest --test-dir "$1" -j "$JOBS" --output-on-failure --timeout 600
}

# Builds in a folder with the given CMake arguments, then runs its tests.
buildandtest() { # name, dir, cmake args...
  local name=$1 dir=$2; shift 2
  if build "$dir" "$@"; then
    results+=("PASS  build ($name)")
    step "tests ($name)" runtests "$dir"
  else
    results+=("FAIL  build ($name)"); failed=1
  fi
}

buildandtest "g++" build/test-plain -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
buildandtest "clang++, sanitizers" build/test-sanitize -DCMAKE_BUILD_TYPE=Debug \
  -DBRENMOOR_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

# The drawing threads and the mixer's callback thread under the thread
# sanitizer. Reports from inside the system's audio libraries are
# suppressed by the listed file; none in the project's code.
export TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
buildandtest "clang++, thread sanitizer" build/test-thread -DCMAKE_BUILD_TYPE=Debug \
  -DBRENMOOR_SANITIZE_THREAD=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

# The data-file fuzz targets, each for a few seconds from a seed corpus the
# data kit writes first (tools/fuzz/run-fuzzers.sh). The data-file targets
# link the file formats only, so they load no SDL (the article layout's
# target draws on the screen buffer and needs it).
fuzz() {
  local f=build/test-fuzz/tools/fuzz
  build build/test-fuzz -DCMAKE_BUILD_TYPE=Debug -DBRENMOOR_FUZZ=ON -DBRENMOOR_SANITIZE=ON \
    -DBRENMOOR_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ &&
    python3 scripts/include-graph.py --quiet --no-sdl \
      $f/fuzz_dorrick $f/fuzz_rlew $f/fuzz_huff $f/fuzz_mapfile $f/fuzz_grfile $f/fuzz_pagefile &&
    tools/fuzz/run-fuzzers.sh build/test-fuzz 5
}
step "fuzz (clang++, libFuzzer, 5 s per target)" fuzz

echo
echo "==== summary ===="
printf '%s\n' "${results[@]}"
if [ $failed -eq 0 ]; then echo "ALL PASSED"; else echo "SOME STEPS FAILED"; fi
exit $failed
