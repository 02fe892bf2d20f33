#!/usr/bin/env python3
"""memory_split.py COMMAND...: runs COMMAND (its output discarded) and prints "private_kib mapped_kib peak_kib":
the largest private (anonymous) and file-mapped resident sizes seen, sampled every millisecond, and the
process's peak resident size as the system counts it. The file-mapped part is the program's and its libraries'
code and read-only data: clean pages shared with every process that maps the same files, which the system can
drop and read again; the private part is what the run itself costs."""
import subprocess
import sys
import time


def sample(status_path):
    fields = {}
    with open(status_path) as status:
        for line in status:
            key, _, value = line.partition(':')
            if key in ('RssAnon', 'RssFile', 'VmHWM', 'State'):
                fields[key] = value.split()[0]
    return fields


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    status_path = f'/proc/{child.pid}/status'
    private = mapped = peak = 0
    while child.poll() is None:
        try:
            fields = sample(status_path)
        except OSError:
            break
        if fields.get('State') == 'Z':  # exited, its figures gone: the last sample stands
            break
        private = max(private, int(fields.get('RssAnon', 0)))
        mapped = max(mapped, int(fields.get('RssFile', 0)))
        peak = max(peak, int(fields.get('VmHWM', 0)))
        time.sleep(0.001)
    child.wait()
    print(private, mapped, peak)


if __name__ == '__main__':
    main()
