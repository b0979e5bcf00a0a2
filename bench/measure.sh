# What the benchmarks measure of a running process, from /proc, and how they drive the
# program on its display. Sourced.

# CPU nanoseconds of all the threads of a process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }

# Each thread's voluntary context switches, one "thread count" a line: each is a wake-up.
switches() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v t="${task##*/}" '/^voluntary_ctxt_switches/ {print t, $2}' "$task/status" \
            2>/dev/null || true
    done
}

# The wake-ups between two lists of switches; a thread that came meanwhile counts from 0, one
# that ended counts no more.
wakeups_between() { # before, after
    awk 'NR == FNR {before[$1] = $2; next} {s += $2 - ($1 in before ? before[$1] : 0)}
        END {print s + 0}' <(echo "$1") <(echo "$2")
}

# How many threads a process has.
threads() { ls /proc/"$1"/task | wc -l; }

# The median of the numbers given as arguments.
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Waits up to ten seconds for a shown window whose name matches.
wait_for_window() { # name pattern
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "no window $1" >&2
    return 1
}
# A left click at a screen point, the pointer moved there first.
click() { # screen x, y
    xdotool mousemove "$1" "$2"
    sleep 0.05
    xdotool click 1
    sleep 0.2
}
