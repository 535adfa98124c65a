# Sourced by scripts/deps and scripts/check: how this machine runs 32-bit x86 programs (32-bit Wine).

# i386_programs: prints "native" where the kernel runs them itself, "emulated" where a binfmt_misc
# entry hands them to an emulator (whatever the entry is called: ours, Debian's qemu-user-binfmt's
# or another), and "none" where they do not start. It asks a real one: the 32-bit dynamic loader,
# which starts the 32-bit Wine loader too, is given a FIFO to load, whose opening holds it until it
# is ended; meanwhile the process's exe is the loader itself, or the emulator running it.
i386_programs() {
  local loader=/lib/ld-linux.so.2 folder pid shell exe=
  if [ ! -e "$loader" ]; then
    echo none
    return
  fi
  folder=$(mktemp -d)
  mkfifo "$folder/hold"
  "$loader" "$folder/hold" >/dev/null 2>&1 &
  pid=$!
  # Until it has started the program, the child is a copy of this shell.
  shell=$(readlink "/proc/$BASHPID/exe")
  for _ in $(seq 1000); do
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || exe= # gone: the kernel refused the program
    [ "$exe" = "$shell" ] || break
    sleep 0.01
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$folder"
  if [ "$exe" = "$(readlink -f "$loader")" ]; then
    echo native
  elif [ -n "$exe" ] && [ "$exe" != "$shell" ]; then
    echo emulated
  else
    echo none
  fi
}
