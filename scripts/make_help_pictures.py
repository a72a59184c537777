#!/usr/bin/env python3
"""Makes the pictures of the help window from the program itself.

Each picture is a part of the desktop as the program draws it under a virtual X server
(Xvfb): a model built by a small script and shown in the main window, or the script window
with that script and its run messages. The desktop's test
action hook RV_TEST_ACTIONS plays the user's steps and saves a screenshot, from which the
picture's part is cut. The pictures go to data/help_pictures (one PNG per picture, named
after its widget) and are installed beside the program in help_pictures/.

    scripts/make_help_pictures.py [--binary build/rodaruvur] [--out data/help_pictures]
                                  [--only NAME ...]
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# ---- PNG reading and writing (8-bit RGB or RGBA, not interlaced: what the program writes) ----


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG picture")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures are read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + b) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line[i] for i in range(stride) if i % channels < 3) if channels == 4 else bytes(line))
        previous = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(png)
    os.replace(tmp, path)


def crop(shot, out, left, top, width, height):
    w, h, rows = read_png(shot)
    right, bottom = min(left + width, w), min(top + height, h)
    if right <= left or bottom <= top:
        raise ValueError(f"{shot}: {w}x{h} holds nothing of ({left}, {top}, {width}, {height})")
    part = [row[left * 3:right * 3] for row in rows[top:bottom]]
    write_png(out, right - left, bottom - top, part)


# ---- the scripts the pictures show (English command words) ----

PLATE = """! plate
haba==20
Lnaga==200
NW==8
NL==20
node,1,0,0,0, NW+1,0,0,haba
nodecopy,NL+1,NW+1,1,NW+1,,Lnaga/NL,0,0
elem,1,2,NW+3,NW+2
elemcopy,NW,1,-1
elemcopy,NL,NW+1,1,NW
end
"""

QUARTER_COVER = """! a quarter filled by the cover
cylind_coordinate,0,0,0,0,0,0
node,1,10,0,0
nodecopy,9,1,1,1,,0,90/8,0
nodesel,n,n,1,9
rcover_ij,3,0
rcover
global
end
"""

def example_body(name, title):
    """An example script of the help window's list as the program holds it: the body `name` of
    src/help/example_bodies.h (which the program is built with), the English half of each
    comment, under the title line the list writes. The trial-build stop (quit) is left out, so
    that a picture shows the whole build."""
    path = os.path.join(ROOT, "src", "help", "example_bodies.h")
    with open(path, encoding="utf-8") as f:
        found = re.search(r'inline constexpr const char\* ' + name + r' = R"\((.*?)\)";', f.read(), re.S)
    if not found:
        raise ValueError(f"{path} holds no example body {name}")
    lines = [line.split(" | ")[0] for line in found.group(1).split("\n")]
    return "".join(f"{line}\n" for line in [f"!  {title}", " "] + lines if not line.startswith("quit"))


SHAFT = example_body("kSolidShaft", "Solid Shaft")

PIPE = """! a shell pipe
cylind_coordinate,0,0,0,0,0,0
node,1,10,0,0
nodecopy,25,1,1,1,,0,15,0
nodecopy,20,25,1,25,,0,0,10
global
elem,1,2,27,26
elemcopy,24,1,-1
elemcopy,19,25,1,24
nodesel,all
node_merge,0.01
end
"""

QUIT = """! a trial build that stops at its quit line
node,1,0,0,0, 9,0,0,20
nodecopy,10,9,1,9,,10,0,0
quit
elem,1,2,11,10
elemcopy,8,1,-1
end
"""

INDENTED = """! indentation of loop and If blocks
a==3
loop,i=1,i=3,1
  If,a>1,then,begin
    node,i,i*10,0,0
  endif
loopend
end
"""

PARAMETERS = """! parameters the main window can change
parameter,haba,20
parameter,Lnaga,200
change_para,"Width-Length",haba,Lnaga
node,1,0,0,0, 9,0,0,haba
nodecopy,21,9,1,9,,Lnaga/20,0,0
elem,1,2,11,10
elemcopy,8,1,-1
elemcopy,20,9,1,8
end
"""

# ---- the pictures: name, script, extra user steps, window to cut from, part (x, y, w, h) ----
# The main window stands at (0, 0) and the script window at (1005, 0) of a 1920 x 1200 screen.

MAIN_VIEW = (0, 50, 1000, 520)      # the main window's model view
MAIN_TOP = (0, 0, 1000, 615)        # the whole main window: menus, tool rows, view and status
SCRIPT = (1005, 0, 900, 640)        # the script window
SCRIPT_EDITOR = (1005, 40, 700, 330)
SCRIPT_MESSAGES = (1005, 300, 700, 340)

# Steps before a picture of the view: the panels that stand over the view are put away (the
# batch panel, by its own close button).
CLEAR_VIEW = ["click Form1 B_shokyo"]

PICTURES = [
    ("Rcover", QUARTER_COVER, [], MAIN_VIEW),
    ("Rcover_iRA", QUARTER_COVER, [], MAIN_VIEW),
    ("Rcover_H", SHAFT, [], MAIN_VIEW),
    ("Rcover_Rkaku", QUARTER_COVER, [], SCRIPT_EDITOR),
    ("Image_elem", PLATE, [], MAIN_VIEW),
    ("yomikomi", PARAMETERS, ["click Form1 Button8"], MAIN_TOP),
    ("yomikomi_2", PARAMETERS, [], SCRIPT_EDITOR),
    ("double_click", PLATE, [], SCRIPT),
    ("auto_indent", INDENTED, [], SCRIPT_EDITOR),
    ("Image_hyoujikanren_1", PLATE, [], MAIN_TOP),
    ("Image_Debug_2", QUIT, [], MAIN_VIEW),
    ("Image_Debug_3", QUIT, [], SCRIPT_MESSAGES),
    ("zahyou_jiku", PIPE, [], MAIN_VIEW),
    ("mesh_kyoukai_setten", PIPE, [], MAIN_VIEW),
    ("mesh_kyoukai_batu", PLATE, [], MAIN_VIEW),
    ("teikei_1", PLATE, [], MAIN_TOP),
    ("teikei_2", PLATE, [], MAIN_TOP),
    ("Image_nodecopy", PLATE, [], MAIN_VIEW),
    ("image_nodefill", PLATE, [], MAIN_VIEW),
    ("Image_shortcut", PIPE, [], MAIN_VIEW),
    ("Main_Top", PLATE, [], MAIN_TOP),
    ("Image_touroku", PLATE, [], MAIN_TOP),
    ("Image_touroku_mis", PLATE, [], MAIN_TOP),
    ("debag_1", QUIT, [], SCRIPT),
    ("scripw_1", PLATE, [], SCRIPT),
    ("zokusei_1", SHAFT, [], MAIN_VIEW),
    ("setten_sel_1", PLATE, [], MAIN_VIEW),
    ("Image_setten_1", PLATE, [], MAIN_VIEW),
    ("zahyou_menu", PIPE, [], MAIN_TOP),
    ("Image_NodeSEL_Image", PLATE, [], MAIN_VIEW),
    ("kakudai", PIPE, [], MAIN_VIEW),
    ("Image3", SHAFT, [], MAIN_VIEW),
    ("Image8", PLATE, [], MAIN_VIEW),
    ("Image7", PIPE, [], MAIN_VIEW),
    ("copy_paste", PLATE, [], SCRIPT_EDITOR),
    ("solver_j", PLATE, [], MAIN_TOP),
    ("sansho_para_panel", PARAMETERS, [], MAIN_TOP),
    ("Image_start", PLATE, [], MAIN_TOP),
    ("Image_click_e", PLATE, [], MAIN_VIEW),
    ("Image_click_e2", PIPE, [], MAIN_VIEW),
    ("Image_dclick_e", SHAFT, [], MAIN_VIEW),
    ("Dos", PLATE, [], SCRIPT_MESSAGES),
    ("touroku_3", PLATE, [], MAIN_TOP),
]


def start_xvfb():
    """A virtual X server on a display number no one uses, once its socket is there."""
    for n in range(371, 471):
        if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        server = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}") or server.poll() is not None:
                break
            time.sleep(0.1)
        if server.poll() is None and os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return server, f":{n}"
        server.kill()
        server.wait()
    raise RuntimeError("no X display number could be started")


def run(binary, home, env_display, actions=None):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=home)
    if env_display:
        env["DISPLAY"] = env_display
    if actions:
        env["RV_TEST_ACTIONS"] = actions
    with open(os.path.join(home, "errors.txt"), "ab") as err:
        return subprocess.run([binary], env=env, stdout=subprocess.DEVNULL, stderr=err, timeout=180).returncode


def make(binary, out, only):
    xvfb, display = start_xvfb()
    home = tempfile.mkdtemp(prefix="rv_help_pictures_")
    try:
        os.chmod(home, 0o700)
        run(binary, home, None)  # the start-up files of a first, headless start
        made = 0
        for name, script, steps, part in PICTURES:
            if only and name not in only:
                continue
            kva = os.path.join(home, name + ".kva")
            with open(kva, "wb") as f:
                f.write(script.replace("\n", "\r\n").encode("cp932"))
            shot = os.path.join(home, name + "_screen.png")
            actions = os.path.join(home, "actions.txt")
            with open(actions, "w") as f:
                f.write("click Form1 Capa_Start\nclick Form1 macro_h\nmove Form1 0 0\nmove Form2 1005 0\n")
                f.write(f"file {kva}\nclick Form2 open_btn\nclick Form2 Sakusei_Start\n")
                for s in steps + (CLEAR_VIEW if part == MAIN_VIEW else []):
                    f.write(s + "\n")
                f.write(f"screenshot {shot}\n")
            code = run(binary, home, display, actions)
            for _ in range(3):  # a busy server may refuse a start: try again
                if code == 0 and os.path.exists(shot):
                    break
                time.sleep(1.0)
                code = run(binary, home, display, actions)
            if code != 0 or not os.path.exists(shot):
                print(f"{name}: the program ended with {code} and saved no screenshot", file=sys.stderr)
                continue
            crop(shot, os.path.join(out, name + ".png"), *part)
            made += 1
            print(f"{name}.png")
        with open(os.path.join(home, "errors.txt"), "rb") as err:
            errors = err.read().decode("utf-8", "replace").strip()
        if errors:
            print("program messages:\n" + errors, file=sys.stderr)
        return made
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(root, "build", "rodaruvur"))
    parser.add_argument("--out", default=os.path.join(root, "data", "help_pictures"))
    parser.add_argument("--only", nargs="*", default=[])
    a = parser.parse_args()
    os.makedirs(a.out, exist_ok=True)
    made = make(os.path.abspath(a.binary), os.path.abspath(a.out), set(a.only))
    wanted = len(a.only) if a.only else len(PICTURES)
    print(f"{made} of {wanted} pictures made in {a.out}")
    return 0 if made == wanted else 1


if __name__ == "__main__":
    sys.exit(main())
