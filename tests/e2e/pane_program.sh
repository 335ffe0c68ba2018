# What the end-to-end pane runs: the program given, its pid written to the file $1 first (it
# is exec'd, so the pid stays), then how it ended, as "EXIT=n MODES=same" when the terminal's
# modes are as they were before it started (MODES=changed when not). The pane then stays.
# With ORB_E2E_IGNORE_HANGUP set the program starts with SIGHUP ignored, as under nohup.
pid_file=$1
shift
before=$(stty -g)
sh -c 'echo $$ >"$0"; [ -z "$ORB_E2E_IGNORE_HANGUP" ] || trap "" HUP; exec "$@"' "$pid_file" "$@"
status=$?
if [ "$(stty -g)" = "$before" ]; then modes=same; else modes=changed; fi
echo "EXIT=$status MODES=$modes"
sleep 30
