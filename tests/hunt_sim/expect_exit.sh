#!/bin/sh
# Runs a command and checks its exit status and that its standard error holds a given text (any,
# when TEXT is empty):
#   expect_exit.sh STATUS TEXT COMMAND...
expected=$1
text=$2
shift 2
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$@" 2>"$err"
status=$?
cat "$err" >&2
if [ "$status" -ne "$expected" ]; then
  echo "exit status $status, expected $expected" >&2
  exit 1
fi
if [ -n "$text" ] && ! grep -qF -- "$text" "$err"; then
  echo "standard error lacks: $text" >&2
  exit 1
fi
