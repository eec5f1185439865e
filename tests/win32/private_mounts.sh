# Sourced first by a Windows test that mounts what no one else may see; never run.
# Such a test runs again in a mount namespace of its own, where the Wine server it
# starts sees the same mounts. A machine that gives no namespace (a plain container,
# a chroot whose root is not a mount point) skips the test with its reason, in
# CTest's skip code, since the game is not what failed there.

skip_test() {
    echo "SKIP: $*"
    exit 77
}

# in_private_mounts WHAT [UNSHARE OPTION...]: the script again, in private mounts;
# returns at once when already there. The options come before unshare's own, e.g.
# --user --map-root-user for a player without root.
in_private_mounts() {
    local what=$1 why
    shift
    [ -n "${KEVORA_IN_NAMESPACE:-}" ] && return 0
    why=$(unshare "$@" --mount --propagation private true 2>&1) ||
        skip_test "no mount namespace of the test's own for $what: ${why:-unshare failed}"
    exec env KEVORA_IN_NAMESPACE=1 unshare "$@" --mount --propagation private bash "$0"
}

# mount_or_skip WHAT MOUNT-ARGUMENTS...: a mount the test needs, or the skip with
# mount's own words where the namespace allows none.
mount_or_skip() {
    local what=$1 why
    shift
    why=$(mount "$@" 2>&1) || skip_test "$what cannot be mounted here: $why"
}
