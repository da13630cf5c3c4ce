#!/bin/bash
# A display that closes the window process's first connection, as an X
# server does that resets when its last client has gone (Xvfb while nothing
# else is connected to it): the window stands all the same, at its next
# try, and the film plays in it without a note. The display is a proxy
# before the test's server that closes the first connection it takes and
# passes the later ones on.
# $1: the tavi binary; film_counts is built beside the tests.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
proxy="" proxy_number=""
# stop_proxy: ends the proxy and gives its display number back.
stop_proxy() {
    [ -n "$proxy" ] && kill "$proxy" 2>/dev/null && wait "$proxy" 2>/dev/null
    [ -n "$proxy_number" ] && rm -f "/tmp/.X11-unix/X$proxy_number"
    x_release "$proxy_number"
}
trap 'stop_proxy; x_stop; e2e_stop' EXIT
unset DISPLAY WAYLAND_DISPLAY

e2e_need Xvfb xwininfo python3
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"

# The test's server itself never resets: the proxy's close is the only one,
# and the connections it passes on are never closed by a real reset (which
# the test's own polling for the window would cause).
X_OPTIONS=-noreset
x_start
proxy_number=$(x_free_number) || e2e_fail "no display number for the proxy"
python3 - "/tmp/.X11-unix/X$proxy_number" "/tmp/.X11-unix/X${X_DISPLAY#:}" \
    >"$E2E_DIR/proxy.log" 2>&1 <<'PY' &
import socket, sys, threading

listen_path, server_path = sys.argv[1], sys.argv[2]
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(listen_path)
listener.listen(16)
print("ready", flush=True)


def pass_on(source, target):
    try:
        while data := source.recv(65536):
            target.sendall(data)
        target.shutdown(socket.SHUT_WR)
    except OSError:
        pass  # one side has gone: so goes the other


first = True
while True:
    client, _ = listener.accept()
    if first:  # the server resets: the connection closes unanswered
        first = False
        client.close()
        continue
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(server_path)
    for ends in ((client, server), (server, client)):
        threading.Thread(target=pass_on, args=ends, daemon=True).start()
PY
proxy=$!
for _ in $(seq 100); do
    grep -q ready "$E2E_DIR/proxy.log" && break
    sleep 0.05
done
grep -q ready "$E2E_DIR/proxy.log" || e2e_fail "the proxy did not start: $(cat "$E2E_DIR/proxy.log")"

e2e_start 80 25 "env DISPLAY=:$proxy_number $(printf '%q' "$1")"
e2e_wait_for "$E2E_HEADLINE"
choose 3 "$QUICK_ROW"
e2e_wait_for " [X] Quick Sort (rekursiv)"
x_hold_and_step
e2e_expect_no_screen "Kein Grafikfenster" "the window at its second try"
e2e_type "p++++"
expect_results "the display reset as the window came" 50 "$QUICK_ROW"
expect_clean_end "the display reset as the window came"

echo "PASS: a display that resets as the window comes"
