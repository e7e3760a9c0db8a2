#!/usr/bin/env bash
# soak.sh KESTRINE_SHAKE [FIRST_SEED]: a million monkey actions, and then kills and fuzzing, over all cores.
set -u
export shake=$1
first=${2:-1}
export UBSAN_OPTIONS=print_stacktrace=1

run_seed() {
  local command=("$shake" "$1" --seed "$3" --count "$2") output
  output=$(timeout 30m "${command[@]}" 2>&1) && return
  printf '\n%s\nSeed %s failed. To replay: %s --trace\n' "$output" "$3" "${command[*]}"
  return 1
}
export -f run_seed

status=0
# trial NAME SEEDS COUNT_PER_SEED
trial() {
  echo "$1: $2 seeds from $first, $3 each"
  seq "$first" $((first + $2 - 1)) | xargs -P "$(nproc)" -n 1 bash -c 'run_seed "$@"' - "$1" "$3" || status=1
}

trial monkey 1000 1000
trial kill 40 25
trial fuzz-readers 40 25000
trial fuzz-game 100 40
exit $status
