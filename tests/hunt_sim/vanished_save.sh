#!/bin/sh
# hunt-sim whose save file is deleted while the script runs: the script only reads, yet the final
# flush fails; hunt-sim reports it on one line naming the file and exits 4 instead of aborting.
#   vanished_save.sh HUNT_SIM
sim=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/script"
"$sim" --store "$dir/progress.db" - <"$dir/script" >"$dir/out" 2>"$dir/err" &
pid=$!
exec 3>"$dir/script"
echo "print int Cash" >&3
# The printed value shows the store is open; only then is its file taken away.
until grep -q "int Cash = 0" "$dir/out"; do
  if ! kill -0 "$pid" 2>/dev/null; then break; fi
  sleep 0.05
done
rm "$dir/progress.db"
exec 3>&-
wait "$pid"
status=$?
cat "$dir/out" "$dir/err"
if [ "$status" -ne 4 ]; then
  echo "exit status $status, expected 4" >&2
  exit 1
fi
if [ "$(wc -l <"$dir/err")" -ne 1 ] || ! grep -qF "$dir/progress.db" "$dir/err"; then
  echo "expected one line naming $dir/progress.db" >&2
  exit 1
fi
