# SPDX-License-Identifier: MIT
# Sourced by the scripts that start the program: a folder of their own as
# $work, with a home (HOME) and a runtime folder (XDG_RUNTIME_DIR) in it, so
# that nothing of the user's is read or written. Every process whose id the
# script adds to $pids is ended, and the folder removed, when it ends.
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The undo records go to a state folder of the script's own.
export XDG_STATE_HOME=$work/state
