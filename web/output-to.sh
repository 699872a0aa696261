#!/bin/sh
# Runs a command with its standard output in the file FILE (the survey link's Asyncify advice,
# which would otherwise fill the build's log).
#   output-to.sh FILE COMMAND [ARGUMENT...]
out=$1
shift
exec "$@" >"$out"
