#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each for SECONDS (default 60),
# all at once. A crash, a sanitizer report, one input running over 5 s or memory over 2048 MB is a finding:
# the script fails, prints the log and keeps the input in build-fuzz/findings/. New inputs the fuzzers
# find are kept in fuzz-corpus/ and reused on the next run. Without clang it says so and succeeds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if ! command -v clang++ >/dev/null 2>&1 ||
    ! echo "$probe" | clang++ -fsanitize=fuzzer,address,undefined -x c++ - -o /dev/null 2>/dev/null; then
    echo "fuzz: skipped, clang with libFuzzer is not installed (Debian: clang libclang-rt-14-dev)"
    exit 0
fi

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz

declare -A max_len=([JsonTreeFuzzer]=16384 [PackParseFuzzer]=65536 [WorkspaceDecodeFuzzer]=16384 [IntakeNormalizeFuzzer]=4096
    [UpdateNoticeParseFuzzer]=4096)
mkdir -p build-fuzz/findings build-fuzz/logs
# A smaller quarantine keeps the sanitizer's own memory well below the limit on long runs.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=64"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

declare -A pids=()
for name in "${!max_len[@]}"; do
    mkdir -p "fuzz-corpus/$name"
    "build-fuzz/$name" -max_total_time="$seconds" -max_len="${max_len[$name]}" -timeout=5 -rss_limit_mb=2048 \
        -malloc_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
        "fuzz-corpus/$name" "fuzz/corpus/$name" >"build-fuzz/logs/$name.log" 2>&1 &
    pids[$name]=$!
done

failed=()
for name in "${!pids[@]}"; do
    if wait "${pids[$name]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$name.log" | grep -o '[0-9]*$' || true)
        echo "fuzz: $name ran ${seconds} s, ${runs:-?} inputs, nothing found"
    else
        failed+=("$name")
        echo "fuzz: $name FOUND A PROBLEM (log: build-fuzz/logs/$name.log)"
        tail -n 60 "build-fuzz/logs/$name.log"
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: findings in ${failed[*]}; inputs in build-fuzz/findings/" >&2
    exit 1
fi
