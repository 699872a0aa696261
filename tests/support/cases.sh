# Named cases of an end-to-end script that runs every case and reports them all at the end,
# sourced by that script:
#   check NAME COMMAND...   runs COMMAND as one case: "ok   NAME" or "FAIL NAME", counted
#   report_cases            "P passed, F failed"; its status is 0 when no case failed

failures=0 passes=0

check() {
  local name=$1; shift
  if "$@"; then echo "ok   $name"; passes=$((passes + 1)); else echo "FAIL $name"; failures=$((failures + 1)); fi
}

report_cases() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
