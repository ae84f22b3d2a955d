#!/usr/bin/env bash
# Tries Tessary against sample servers on this machine: builds the demo server program and the app, starts the
# servers with generated data, prepares a throw-away profile (HOME and the XDG folders under a demo folder, never
# yours) whose administrator configuration lists the Kestrin instance and the Draevo server as pending spaces, and
# starts the app in it. The servers are stopped when the app exits, and the demo folder is removed.
#
#   scripts/demo.sh [--smoke] [--no-build] [--keep] [--vaults N] [--entries N] [--seed N] [--approve-after S]
#                   [--force-prompt-login]
#
#   --smoke       offscreen, a few seconds, no display: checks that both pending spaces were registered, then
#                 stops (inside a network namespace with loopback only, where the machine allows one)
#   --no-build    use the programs already built in $TESSARY_BUILD_DIR (default: build/; TESSARY_BUILD_JOBS sets
#                 the build's parallel jobs)
#   --keep        keep the demo folder (its path is printed)
#   other options go to tessary-demo-server (--entries up to 100000 in the largest vault)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSARY_BUILD_DIR:-$root/build}"

smoke=0
build_first=1
keep=0
server_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --smoke) smoke=1 ;;
        --no-build) build_first=0 ;;
        --keep) keep=1 ;;
        --vaults | --entries | --seed | --approve-after)
            [ $# -ge 2 ] || { echo "demo: $1 needs a value" >&2; exit 2; }
            server_args+=("$1" "$2")
            shift
            ;;
        --force-prompt-login) server_args+=("$1") ;;
        -h | --help)
            awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
            exit 0
            ;;
        *) echo "demo: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

if [ "$build_first" = 1 ]; then
    "$root/scripts/bootstrap.sh"
    # The demo program lives with the test stand-ins, so this build has the tests on.
    config=(-DTESSARY_BUILD_TESTS=ON)
    [ -f "$build/CMakeCache.txt" ] || config+=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    cmake -S "$root" -B "$build" "${config[@]}" >/dev/null
    cmake --build "$build" --parallel "${TESSARY_BUILD_JOBS:-$(nproc)}" --target tessary tessary-demo-server
fi

# The smoke check runs with loopback as its only network, so it can reach nothing else.
if [ "$smoke" = 1 ] && [ -z "${TESSARY_DEMO_ISOLATED:-}" ] && unshare -n true 2>/dev/null; then
    args=(--smoke --no-build)
    [ "$keep" = 1 ] && args+=(--keep)
    exec unshare -n bash -c 'ip link set lo up && TESSARY_DEMO_ISOLATED=1 TESSARY_BUILD_DIR="$1" exec "${@:2}"' \
        demo "$build" "$0" "${args[@]}" "${server_args[@]}"
fi

server="$build/tests/support/demo/tessary-demo-server"
app="$build/src/app/tessary"
for program in "$server" "$app"; do
    [ -x "$program" ] || { echo "demo: $program is missing; run without --no-build" >&2; exit 1; }
done

demo="$(mktemp -d "${TMPDIR:-/tmp}/tessary-demo.XXXXXX")"
server_pid=""
app_pid=""
stop() {
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
cleanup() {
    # Only the two processes this script started, by their ids.
    stop "$app_pid"
    stop "$server_pid"
    if [ "$keep" = 1 ]; then
        echo "demo: the demo folder stays at $demo"
    else
        rm -rf "$demo"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The throw-away profile: the app and the server see only the demo folder.
export HOME="$demo/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state" XDG_RUNTIME_DIR="$demo/runtime" TMPDIR="$demo/tmp"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$TMPDIR"
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/Tessary"

"$server" --ca-file "$demo/ca.pem" --addresses-file "$demo/addresses" ${server_args[@]+"${server_args[@]}"} \
    >"$demo/server.log" 2>&1 &
server_pid=$!
# The server writes its addresses once every server listens (a large vault takes a few seconds to generate).
for _ in $(seq 1 600); do
    [ -f "$demo/addresses" ] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$demo/server.log" >&2; echo "demo: the server stopped" >&2; exit 1; }
    sleep 0.2
done
[ -f "$demo/addresses" ] || { echo "demo: the server did not start in time" >&2; exit 1; }
address() { sed -n "s/^$1=//p" "$demo/addresses"; }
identity="$(address identity)"
kestrin="$(address kestrin)"
draevo="$(address draevo)"
cat "$demo/server.log"

json_text() {
    local text="${1//\\/\\\\}"
    printf '"%s"' "${text//\"/\\\"}"
}
support="$XDG_DATA_HOME/Tessary"
# The administrator's configuration: both servers arrive as pending spaces at the first start.
cat >"$support/Config.cfg" <<EOF
{"kestrins": [{"url": $(json_text "$kestrin")}], "draevo": [{"serverUrl": $(json_text "$draevo")}]}
EOF
# Trust the demo authority, sign in at the demo identity service, send no usage data.
cat >"$support/shared_preferences.json" <<EOF
{
  "caCertificatesFile": $(json_text "$demo/ca.pem"),
  "useDev": true,
  "devOrveskUrl": $(json_text "$identity"),
  "shareAnonymousData": false
}
EOF
chmod 600 "$support/shared_preferences.json"

if [ "$smoke" = 0 ]; then
    echo "demo: profile in $demo; the servers stop when Tessary exits"
    "$app" &
    app_pid=$!
    wait "$app_pid" || true
    app_pid=""
    exit 0
fi

# Smoke check: the app starts offscreen, imports the configuration and keeps running for a few seconds.
QT_QPA_PLATFORM=offscreen "$app" >"$demo/app.log" 2>&1 &
app_pid=$!
registry="$support/tessary.db"
pending() {
    sqlite3 -readonly "$registry" "SELECT (SELECT COUNT(*) FROM BusinessApplications WHERE url = '$kestrin' AND status = 1)
        || ' ' || (SELECT COUNT(*) FROM DraevoApplications WHERE serverUrl = '$draevo' AND status = 1);" 2>/dev/null
}
found=""
for _ in $(seq 1 300); do
    kill -0 "$app_pid" 2>/dev/null || break
    found="$(pending || true)"
    [ "$found" = "1 1" ] && break
    sleep 0.2
done
sleep 3
if ! kill -0 "$app_pid" 2>/dev/null; then
    cat "$demo/app.log" >&2
    echo "demo smoke: FAILED, the app stopped" >&2
    exit 1
fi
if [ "$found" != "1 1" ]; then
    cat "$demo/app.log" >&2
    echo "demo smoke: FAILED, pending spaces (Kestrin, Draevo) registered: ${found:-none}" >&2
    exit 1
fi
echo "demo smoke: passed, the Kestrin instance $kestrin and the Draevo server $draevo are pending spaces"
