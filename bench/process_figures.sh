# What the start-up scripts (bench/startup, bench/wine-startup) measure of a running
# program from outside, the same way for every program; sourced, never run.

# The median of the numbers on standard input, one a line; "null" for none.
median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "null"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# "min median max" of the numbers on standard input; "null null null" for none.
spread() {
    sort -n | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "null null null"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        print v[1], m, v[NR] }'
}

# The value of NAME=VALUE in each line of standard input.
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

# Resident memory of a process, in kB.
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# CPU is the sum of every thread's run time (schedstat, in ns), sampled often enough
# that a thread which starts and ends in between (a sound's) is still counted.
declare -A cpu_first cpu_last
cpu_sample() {  # base|later pid...: note each thread's run time. A thread first seen
                # later than the base sample was born inside the window: its base is 0.
    local when=$1 pid file tid ns
    shift
    for pid in "$@"; do
        for file in /proc/"$pid"/task/*/schedstat; do
            read -r ns _ <"$file" 2>/dev/null || continue
            tid=${file%/schedstat}; tid=$pid:${tid##*/}
            if [ -z "${cpu_first[$tid]:-}" ]; then
                if [ "$when" = base ]; then cpu_first[$tid]=$ns; else cpu_first[$tid]=0; fi
            fi
            cpu_last[$tid]=$ns
        done
    done
}
cpu_since_base() {  # pid: run time in ns since the threads' base
    local tid total=0
    for tid in "${!cpu_last[@]}"; do
        [ "${tid%%:*}" = "$1" ] && total=$((total + cpu_last[$tid] - cpu_first[$tid]))
    done
    echo "$total"
}
measure_cpu() {  # seconds, pid...: ms of CPU per second of wall time for each pid
    local seconds=$1; shift
    cpu_first=(); cpu_last=()
    cpu_sample base "$@"
    local pid start end
    start=$(date +%s%N)
    end=$((start + seconds * 1000000000))
    while [ "$(date +%s%N)" -lt "$end" ]; do
        sleep 0.1
        cpu_sample later "$@"
    done
    local wall_ns=$(( $(date +%s%N) - start ))
    for pid in "$@"; do
        awk -v cpu="$(cpu_since_base "$pid")" -v wall="$wall_ns" 'BEGIN { printf "%.3f\n", cpu / wall * 1000 }'
    done
}

# The same figure counted by the kernel rather than sampled: perf's task-clock of
# every thread, those born and ended between two samples too. A sound played under
# Wine starts and ends threads of its own within a tenth of a second, which the
# sampling above misses. counting_works says whether perf may count another process.
counting_works() { command -v perf >/dev/null && perf stat -x, -e task-clock -p $$ -- true >/dev/null 2>&1; }
measure_cpu_counted() {  # seconds, pid...: ms of CPU per second of wall time for each pid ("null" if not counted)
    local seconds=$1 dir pid i=0 ms
    shift
    dir=$(mktemp -d)
    local counters=()
    for pid in "$@"; do
        perf stat -x, -e task-clock -o "$dir/$i" -p "$pid" -- sleep "$seconds" >/dev/null 2>&1 &
        counters+=($!)
        i=$((i + 1))
    done
    i=0
    for pid in "${counters[@]}"; do
        if wait "$pid"; then
            # A process that never ran in the window is reported as not counted.
            awk -F, -v s="$seconds" '$3 == "task-clock" { ms = ($1 == "<not counted>") ? 0 : $1; found = 1 }
                END { if (found) printf "%.3f\n", ms / s; else print "null" }' "$dir/$i"
        else
            echo null
        fi
        i=$((i + 1))
    done
    rm -rf "$dir"
}
