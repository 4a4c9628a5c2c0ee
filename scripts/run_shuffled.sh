#!/usr/bin/env bash
# Runs each test program of a build once whole, its tests in shuffled order, so that a test that
# leans on what an earlier one left behind fails. Usage: scripts/run_shuffled.sh BUILD_DIR [DONE_DIR]
# With DONE_DIR, the programs that build also has (same name) are left out: they ran there.
# The seed is printed; MAROVEK_SHUFFLE_SEED=<seed> runs the same orders again.
set -euo pipefail
build=${1:?usage: scripts/run_shuffled.sh BUILD_DIR [DONE_DIR]}
done_build=${2:-}
seed=${MAROVEK_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}
echo "== every test program whole, shuffled with seed $seed (MAROVEK_SHUFFLE_SEED=$seed replays)"

# The programs as ctest runs them: working folder, program and environment, each program once,
# the longest first (by the costs that their tests declare, tests/ SLOWEST), so that none of
# them starts when the others are nearly done.
programs() {
    local done_names=""
    if [ -n "$done_build" ]; then
        done_names=$(ctest --test-dir "$done_build" --show-only=json-v1 | python3 -c '
import json, os, sys
tests = json.load(sys.stdin)["tests"]
print("\n".join(sorted({os.path.basename(t["command"][0]) for t in tests if "command" in t})))
')
    fi
    ctest --test-dir "$build" --show-only=json-v1 | DONE_NAMES="$done_names" python3 -c '
import json, os, sys
done = set(os.environ["DONE_NAMES"].split())
programs = {}
for test in json.load(sys.stdin)["tests"]:
    # GoogleTest programs only: a script test (the install check) has no tests to shuffle, and
    # the test command of the README has run it.
    if not any(a.startswith("--gtest_filter") for a in test["command"][1:]):
        continue
    program = test["command"][0]
    if os.path.basename(program) in done:
        continue
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    line = "\t".join([props.get("WORKING_DIRECTORY", "."), program] + props.get("ENVIRONMENT", []))
    cost, _ = programs.get(program, (0.0, line))
    programs[program] = (cost + float(props.get("COST", 0)), line)
for cost, line in sorted(programs.values(), key=lambda p: -p[0]):
    print(line)
'
}

# One program in the background: its output in <logs>/<name>.log, its exit code in <name>.rc.
run_one() {
    local folder=$1 program=$2
    shift 2
    local name
    name=$(basename "$program")
    local started=$SECONDS rc=0
    (cd "$folder" && env "$@" "$program" --gtest_shuffle --gtest_random_seed="$seed") \
        >"$logs/$name.log" 2>&1 || rc=$?
    printf '%s\t%s\t%s\t%s\n' "$rc" "$((SECONDS - started))" "$folder" "$program" >"$logs/$name.rc"
}

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
while IFS=$'\t' read -r -a fields; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
    run_one "${fields[@]}" &
done < <(programs)
wait

failed=0
ran=0
for result in "$logs"/*.rc; do
    [ -e "$result" ] || continue
    ran=$((ran + 1))
    IFS=$'\t' read -r rc seconds folder program <"$result"
    name=$(basename "$program")
    if [ "$rc" -eq 0 ]; then
        echo "$name: passed ($seconds s)"
        continue
    fi
    failed=1
    echo "$name: FAILED; replay: (cd $folder && $program --gtest_shuffle --gtest_random_seed=$seed)"
    grep -E '^\[  FAILED  \]|Failure$' "$logs/$name.log" || tail -n 20 "$logs/$name.log"
done
if [ "$ran" -eq 0 ] && [ -z "$done_build" ]; then
    echo "no test programs in $build"
    exit 1
fi
exit "$failed"
