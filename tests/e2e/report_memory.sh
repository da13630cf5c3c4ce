#!/bin/bash
# A measurement series in bounded memory whatever --min-ms says: the longest
# the help accepts (600000 ms for one cell of 50 elements, millions of runs)
# runs for a minute, stopped then, at a peak of resident memory within twice
# that of the same cell at --min-ms 20, and its memory does not grow while it
# runs. $1: the tavi binary.

source "$(dirname "$0")/lib.sh"

tavi=$1
fifo="$E2E_DIR/tabelle"
mkfifo "$fifo"
python3 - "$tavi" "$fifo" <<'PYTHON' || e2e_fail "memory of a long measurement"
import os, signal, subprocess, sys, time

tavi, fifo = sys.argv[1], sys.argv[2]
cell = ["--report", "--counts", "50", "--algorithms", "2", "--degrees", "2", "--seed", "7"]

def status_of(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0

def wait_until(what, condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition():
        assert time.monotonic() < deadline, what
        time.sleep(0.05)

# At --min-ms 20 the series is short: its table goes into a pipe that nobody
# reads yet, so the program holds still at its end, its peak reached.
short = subprocess.Popen([tavi] + cell + ["--min-ms", "20", "--output", fifo],
                         stdin=subprocess.DEVNULL)
wait_until("the short series reached its table",
           lambda: open(f"/proc/{short.pid}/wchan").read() == "wait_for_partner", 30)
short_peak = status_of(short.pid, "VmHWM")
with open(fifo) as table:
    assert table.read().startswith("Messreihe:")
assert short.wait(10) == 0

long_run = subprocess.Popen([tavi] + cell + ["--min-ms", "600000"], stdout=subprocess.DEVNULL,
                            stdin=subprocess.DEVNULL)
time.sleep(10)
early = status_of(long_run.pid, "VmRSS")
time.sleep(50)
assert long_run.poll() is None, f"the long measurement ended within a minute: {long_run.returncode}"
late = status_of(long_run.pid, "VmRSS")
long_peak = status_of(long_run.pid, "VmHWM")
long_run.send_signal(signal.SIGTERM)
assert long_run.wait(10) == -signal.SIGTERM
print(f"peak {short_peak} KiB at --min-ms 20, {long_peak} KiB after a minute at 600000; "
      f"resident {early} KiB after 10 s, {late} KiB after 60 s")
assert long_peak <= 2 * short_peak, (long_peak, short_peak)
assert late <= early + 256, (early, late)
PYTHON

echo "PASS: a measurement of 600000 ms in bounded memory"
