#!/usr/bin/env python3
"""Benchmarks of the beatmap import tool against a peer, in one run on the same files.

  whole process  a generated 200,000-object 4-key beatmap converted by the tool and by the peer
                 tool (today's tool built from an earlier commit), alternating, N runs each: wall
                 time and peak memory, with their ratios
  peer decoder   optional (--peer-decoder "CMD ARGS"): CMD ARGS MAP run the same way, for a
                 decoder of another make; skipped when not given
  in process     the real beatmaps of shared/testdata/osu converted inside the process (the
                 converter's load and Convert), counted in instructions by callgrind, so that the
                 machine's noise does not enter; tool against peer tool
  mix            4,000 hit sounds over a 5-minute track mixed with FFmpeg (--mix-hit-sounds)

Usage: bench/beatmap_import_bench.py --peer PEER_TOOL [--tool TOOL] [--runs 5] [--peer-decoder CMD]
"""
import argparse
import math
import os
import random
import re
import shlex
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)


def make_map(path, objects, seed=20):
    """A 4-key map: taps and one hold in five, on four columns, 200 tempo changes."""
    r = random.Random(seed)
    out = ["osu file format v14", "", "[General]", "AudioFilename: audio.mp3", "Mode: 3", "", "[Metadata]",
           "Title:Generated Four Keys", "Version:%d" % objects, "", "[Difficulty]", "CircleSize:4",
           "OverallDifficulty:8", "SliderMultiplier:1.4", "", "[TimingPoints]"]
    t = 0
    for _ in range(200):
        out.append("%d,%s,4,%d,0,%d,1,0" % (t, r.choice(["300", "333.333333333333", "461.538461538462", "500"]),
                                             r.choice([1, 2]), r.randint(40, 100)))
        t += 60000
    out += ["", "[HitObjects]"]
    time_ms = 1000
    for _ in range(objects):
        x = [64, 192, 320, 448][r.randrange(4)]
        if r.random() < 0.2:
            out.append("%d,192,%d,128,%d,%d:0:0:0:0:" % (x, time_ms, r.choice([0, 2, 8]), time_ms + r.randint(100, 800)))
        else:
            out.append("%d,192,%d,1,%d,0:0:0:0:" % (x, time_ms, r.choice([0, 0, 2, 8])))
        time_ms += r.choice([0, 30, 60, 60, 90, 120])
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def run_measured(argv):
    """Wall seconds and peak resident memory (MiB) of one process."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: %s" % " ".join(argv))
    return wall, usage.ru_maxrss / 1024.0


def alternate(named_commands, runs):
    results = {name: [] for name, _ in named_commands}
    for _ in range(runs):
        for name, argv in named_commands:
            results[name].append(run_measured(argv))
    return {name: (statistics.median(w for w, _ in r), max(m for _, m in r)) for name, r in results.items()}


def callgrind_instructions(tool, beatmap, out):
    """Instructions of the in-process conversion: the converter's load and its Convert."""
    with tempfile.NamedTemporaryFile(suffix=".cg") as log:
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + log.name,
                        "--toggle-collect=*OsuChartConverter::OsuChartConverter*",
                        "--toggle-collect=*OsuChartConverter::Convert*", tool, beatmap, out, "--name", "bench"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        text = open(log.name).read()
    return int(re.search(r"^summary:\s+(\d+)", text, re.M).group(1))


def wav(path, seconds, freq, amp, rate=44100):
    n = int(seconds * rate)
    if amp > 0:
        data = b"".join(struct.pack("<h", int(amp * 32000 * math.sin(2 * math.pi * freq * i / rate))) for i in range(n))
    else:
        data = b"\0\0" * n
    head = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    with open(path, "wb") as f:
        f.write(head + b"data" + struct.pack("<I", len(data)) + data)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=os.path.join(REPO, "build/dev/tools/beatmap_import/starcue-beatmap-import"))
    parser.add_argument("--peer", required=True, help="the peer tool, e.g. today's tool built from an earlier commit")
    parser.add_argument("--peer-decoder", help="optional command that decodes a beatmap given as its last argument")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--objects", type=int, default=200000)
    parser.add_argument("--shared", default=os.path.join(REPO, "..", "shared", "testdata", "osu"))
    parser.add_argument("--skip-mix", action="store_true")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="starcue-beatmap-bench-")
    try:
        big = os.path.join(work, "generated.osu")
        make_map(big, args.objects)
        print("generated map: %d objects, %.1f MB" % (args.objects, os.path.getsize(big) / 1e6))
        commands = [("tool", [args.tool, big, os.path.join(work, "out-tool"), "--name", "big"]),
                    ("peer tool", [args.peer, big, os.path.join(work, "out-peer"), "--name", "big"])]
        if args.peer_decoder:
            commands.append(("peer decoder", shlex.split(args.peer_decoder) + [big]))
        whole = alternate(commands, args.runs)
        for name, (wall, memory) in whole.items():
            print("  %-13s wall %.3f s (median of %d)  peak %.0f MiB" % (name, wall, args.runs, memory))
        for peer in [n for n in whole if n != "tool"]:
            print("  tool / %s: wall %.3f, peak memory %.3f" % (peer, whole["tool"][0] / whole[peer][0],
                                                                whole["tool"][1] / whole[peer][1]))
        same = open(os.path.join(work, "out-tool", "big.json"), "rb").read() == open(os.path.join(work, "out-peer", "big.json"), "rb").read()
        print("  charts byte for byte the same: %s" % same)

        maps = sorted(f for f in os.listdir(args.shared) if f.endswith(".osu")) if os.path.isdir(args.shared) else []
        if maps and shutil.which("valgrind"):
            totals = {"tool": [], "peer tool": []}
            for _ in range(args.runs):
                for name, exe in (("tool", args.tool), ("peer tool", args.peer)):
                    totals[name].append(sum(callgrind_instructions(exe, os.path.join(args.shared, m), os.path.join(work, "cg"))
                                            for m in maps))
            tool, peer = statistics.median(totals["tool"]), statistics.median(totals["peer tool"])
            print("in process, %d real beatmaps (callgrind instructions, median of %d):" % (len(maps), args.runs))
            print("  tool %.1f M, peer tool %.1f M: %.1f times fewer" % (tool / 1e6, peer / 1e6, peer / tool))

        if not args.skip_mix and shutil.which("ffmpeg"):
            folder = os.path.join(work, "mix")
            os.makedirs(os.path.join(folder, "out", "music"))
            wav(os.path.join(folder, "normal-hitnormal.wav"), 0.1, 660, 0.9)
            wav(os.path.join(folder, "normal-hitclap.wav"), 0.1, 880, 0.9)
            wav(os.path.join(folder, "out", "music", "Song_Inst.ogg"), 305, 0, 0)
            lines = ["osu file format v14", "[General]", "Mode: 3", "[TimingPoints]", "0,500,4,1,1,100,1,0", "[HitObjects]"]
            lines += ["%d,192,%d,1,%d" % ([64, 192, 320, 448][i % 4], 1000 + i * 75, [0, 8][i % 2]) for i in range(4000)]
            with open(os.path.join(folder, "map.osu"), "w") as f:
                f.write("\n".join(lines) + "\n")
            wall, memory = run_measured([args.tool, os.path.join(folder, "map.osu"), os.path.join(folder, "out"),
                                         "--name", "song", "--mix-hit-sounds"])
            print("mix: 4,000 hit sounds over 305 s: %.1f s (target: under 10 s)" % wall)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
