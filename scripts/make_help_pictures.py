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

# The view: turned towards the viewer, the model filling it.
FACING = "draw,angle,-90,0,0\ndraw,scale,auto\ndraw,focus,auto\n"
FIT = "draw,scale,auto\ndraw,focus,auto\n"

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
""" + FACING + "end\n"

# The plate with the deck commands: its output is saved and listed in the batch panel.
PLATE_DECK = PLATE.replace("end\n", """solver,calculix,plate.inp
nodesel,all
output_node,calc
elemsel,all
output_elem,calc
end
""")

# A small plate whose node numbers can be read.
PLATE_SMALL = PLATE.replace("NW==8", "NW==4").replace("NL==20", "NL==6").replace("Lnaga==200", "Lnaga==60")

# Three bands of material numbers 1, 2 and 3 along the plate.
MATERIALS = PLATE.replace("end\n", "mat,2,61,100\nmat,3,101,160\nend\n")

# Four shells and their node numbers.
ELEMENTS = """! four shells on nine nodes
node,1,0,0,0, 3,20,0,0
nodecopy,3,3,1,3,,0,10,0
elem,1,2,5,4
elemcopy,2,1,-1
elemcopy,2,3,1,2
""" + FIT + "end\n"

NODE_COPY = """! a row of nodes copied twice
node,1,0,0,0, 5,40,0,0
nodecopy,3,5,1,5,,0,10,0
""" + FIT + "draw,1\nend\n"

NODE_FILL = """! nodes filled between two nodes
node,1,0,0,0
node,11,50,20,0
nodefill,1,11,9
node,21,0,30,0
node,31,50,30,0
nodefill,21,31,4
""" + FIT + "draw,1\nend\n"

SHORT_CUT = """! an arc filled the short way across 180 degrees
cylind_coordinate,0,0,0,0,0,0
node,1,10,-150,0
node,9,10,150,0
short_cut,1
nodefill,1,9,7
global
""" + FIT + "draw,1\nend\n"

# Two plates side by side whose seam nodes are not merged: the sharing count shows the seam.
SPLIT_PLATE = """! two plates, their seam not merged
node,1,0,0,0, 5,40,0,0
nodecopy,6,5,1,5,,0,10,0
elem,1,2,7,6
elemcopy,4,1,-1
elemcopy,5,5,1,4
node,101,40,0,0, 105,80,0,0
nodecopy,6,5,101,105,,0,10,0
elem,101,102,107,106
elemcopy,4,1,-1
elemcopy,5,5,21,24
""" + FIT + "end\n"

QUARTER_COVER = """! a quarter filled by the cover
cylind_coordinate,0,0,0,0,0,0
node,1,10,0,0
nodecopy,9,1,1,1,,0,90/8,0
nodesel,n,n,1,9
rcover_ij,3,0
rcover
global
""" + FIT + "end\n"

# The same quarter with more divisions from the outline to the core.
COVER_DIVISIONS = QUARTER_COVER.replace("rcover_ij,3,0", "rcover_ij,6,2").replace(
    "! a quarter filled by the cover", "! the cover in six divisions")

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


SHAFT = example_body("kSolidShaft", "Solid Shaft").replace("end\n", "draw,angle,30,-30,0\n" + FIT + "end\n")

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
draw,angle,60,0,30
""" + FIT + "end\n"

# A short pipe in a cylindrical system, its axes shown.
PIPE_SHORT = """! a short shell pipe
cylind_coordinate,0,0,0,0,0,0
node,1,10,0,0
nodecopy,25,1,1,1,,0,15,0
nodecopy,5,25,1,25,,0,0,10
elem,1,2,27,26
elemcopy,24,1,-1
elemcopy,4,25,1,24
nodesel,all
node_merge,0.01
draw,angle,60,0,30
""" + FIT + "end\n"

# The pipe's end closed, a quarter at a time, by covers with a rounded edge.
PIPE_COVER = PIPE_SHORT.replace("nodesel,all\n", """loop1,j=0,j=3
  nodesel,n,n,101+j*6,107+j*6
  rcover_ij,3,2
  rcover,3
loopend1
nodesel,all
""").replace("! a short shell pipe", "! the pipe's end closed by covers with a rounded edge")

QUIT = """! a trial build that stops at its quit line
node,1,0,0,0, 9,0,0,20
nodecopy,10,9,1,9,,10,0,0
elem,1,2,11,10
elemcopy,8,1,-1
""" + FACING + """quit
elemcopy,9,9,1,8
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
""" + FACING + "end\n"

# The parameter file saved with a deck, read back by the parameter-file command.
PARAMETER_FILE = PARAMETERS.replace("end\n", """solver,calculix,plate.inp
parameterfile,_Pam_plate.txt
nodesel,all
output_node,calc
end
""")

# A script that reads a second script file: the file-input command on its first line.
FILE_INPUT = """input_file,plate_part
""" + FIT + "end\n"
PLATE_PART = PLATE.replace(FACING, "")

# A routine-processing script beside the script: its button, its item list and its draw.
PREPOST = """button,"Select by x"
item,,"x","y","z"
j=e_item_x1
If,j=1,then,elemsel,n,x,0,100,s
draw,3
end
"""

# ---- the pictures ----
# Each picture: its name (the widget's), the script run in the desktop, the user's steps after
# the run, the part of the screen cut out (x, y, w, h), and, as keywords, files put beside the
# script and `before`: steps instead of the run (the first start's scale choice).
# The main window stands at (0, 0), the script window at (1005, 0) and another window moved to
# (1005, 680) of a 1920 x 1200 screen.

MAIN_VIEW = (0, 40, 1000, 580)      # the main window's model view with the tool column at its right
SCRIPT = (1005, 0, 900, 640)        # the script window
SCRIPT_EDITOR = (1005, 40, 700, 330)
SCRIPT_MESSAGES = (1005, 300, 700, 340)
BELOW_SCRIPT = (1005, 680)           # where another window is moved

# Steps before a picture of the view: the panels that stand over the view are put away (the
# batch panel, by its own close button).
CLEAR_VIEW = ["click Form1 B_shokyo"]
# Node numbers on: the node-number button of the selection strip.
NODE_NUMBERS = ["click Form4 v_bangou"]
# The attribute row of the tool strip: entry `k` of its list, then its draw button.
def attribute_colours(k):
    return [f"choose Form1 e_zokusei_mat {k}", "click Form1 i_Panel_3"]
# A deck saved from the output menu into batch slot 1.
SAVE_DECK = ["file $HOME/plate.inp", "answer yes", "click Form1 Output_2"]
def register(slot, script):
    return [f"file $HOME/{script}", f"click Form1 Set_kidou{slot}"]
def below_script(form):
    return [f"show {form}", f"move {form} {BELOW_SCRIPT[0]} {BELOW_SCRIPT[1]}"]


def picture(name, script, steps, part, **more):
    return {"name": name, "script": script, "steps": steps, "part": part, "files": more.get("files", {}),
            "before": more.get("before")}


PICTURES = [
    picture("Rcover", QUARTER_COVER, [], MAIN_VIEW),
    picture("Rcover_iRA", COVER_DIVISIONS, [], MAIN_VIEW),
    picture("Rcover_H", PIPE_COVER, [], MAIN_VIEW),
    picture("Rcover_Rkaku", QUARTER_COVER, [], SCRIPT_EDITOR),
    picture("Image_elem", ELEMENTS, [], MAIN_VIEW),
    picture("yomikomi", PARAMETERS, ["click Form1 Button8"], (0, 0, 700, 160)),
    picture("yomikomi_2", PARAMETER_FILE, [], SCRIPT_EDITOR),
    picture("double_click", FILE_INPUT, ["dblclick Form2 memo_macro"], (1005, 0, 900, 300),
            files={"plate_part.kva": PLATE_PART}),
    picture("auto_indent", INDENTED, ["click Form2 a_indent"], SCRIPT_EDITOR),
    picture("Image_hyoujikanren_1", PLATE, ["click Form1 kidou_mac"], (55, 160, 660, 220)),
    picture("Image_Debug_2", QUIT, [], MAIN_VIEW),
    picture("Image_Debug_3", QUIT, [], SCRIPT_MESSAGES),
    picture("zahyou_jiku", PIPE_SHORT, ["click Form1 ent_hyouji"], MAIN_VIEW),
    picture("mesh_kyoukai_setten", SPLIT_PLATE, attribute_colours(5), MAIN_VIEW),
    picture("mesh_kyoukai_batu", SHAFT, attribute_colours(4), MAIN_VIEW),
    picture("teikei_1", PLATE, below_script("Form18"), (1005, 660, 420, 120), files={"PrePost_1.kva": PREPOST}),
    picture("teikei_2", PLATE, ["file $HOME/PrePost_1.kva", "click Form2 open_btn"], SCRIPT_EDITOR,
            files={"PrePost_1.kva": PREPOST}),
    picture("Image_nodecopy", NODE_COPY, NODE_NUMBERS, MAIN_VIEW),
    picture("image_nodefill", NODE_FILL, NODE_NUMBERS, MAIN_VIEW),
    picture("Image_shortcut", SHORT_CUT, NODE_NUMBERS, MAIN_VIEW),
    picture("Main_Top", PARAMETERS, [], (0, 0, 1000, 580)),
    picture("Image_touroku", PLATE, register(2, "plate_part.kva"), (0, 380, 430, 300),
            files={"plate_part.kva": PLATE_PART}),
    picture("Image_touroku_mis", PLATE, register(2, "plate_part.kva") + register(3, "cover.kva"),
            (0, 530, 330, 150), files={"plate_part.kva": PLATE_PART, "cover.kva": QUARTER_COVER}),
    picture("debag_1", QUIT, [], SCRIPT),
    picture("scripw_1", PLATE, [], SCRIPT),
    picture("zokusei_1", MATERIALS, attribute_colours(1), MAIN_VIEW),
    picture("setten_sel_1", PLATE, below_script("Form4"), (1005, 635, 540, 110)),
    picture("Image_setten_1", PLATE_SMALL, NODE_NUMBERS, MAIN_VIEW),
    picture("zahyou_menu", PIPE, ["click Form1 zent_hyouji"], (840, 540, 160, 110)),
    picture("Image_NodeSEL_Image", PLATE, ["show Form4", "type Form4 Edit_min_2 10", "click Form4 nsel_r_2"], MAIN_VIEW),
    picture("kakudai", PIPE, [], (840, 465, 160, 105)),
    picture("Image3", SHAFT, below_script("Form7"), (1005, 680, 330, 270)),
    picture("Image8", PLATE, below_script("Form7"), (1005, 680, 330, 270)),
    picture("Image7", PLATE_DECK, SAVE_DECK, (0, 0, 700, 600)),
    picture("copy_paste", PLATE, below_script("Form8"), (1005, 660, 420, 120)),
    picture("solver_j", PLATE, ["click Form1 s_set"], (0, 140, 750, 400)),
    picture("sansho_para_panel", PARAMETER_FILE, [], (760, 180, 240, 105)),
    picture("Image_start", PLATE, [], (0, 20, 740, 135), before=[]),
    picture("Image_click_e", PLATE, ["press Form2 60 156"], (1005, 40, 900, 330)),
    picture("Image_click_e2", PLATE, ["choose Form2 script_combo 5"], (1005, 0, 900, 330)),
    picture("Image_dclick_e", PIPE, ["dblclick Form2 memo_macro"], (1005, 0, 900, 330)),
    picture("Dos", PLATE_DECK, SAVE_DECK, (0, 440, 610, 170)),
    picture("touroku_3", PLATE, register(2, "plate_part.kva") + register(3, "cover.kva") + register(4, "pipe.kva"),
            (0, 540, 600, 140), files={"plate_part.kva": PLATE_PART, "cover.kva": QUARTER_COVER, "pipe.kva": PIPE}),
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


def make_one(binary, display, p, home):
    """Runs the program for picture `p` in the fresh home `home`; the screenshot's path, or None."""
    run(binary, home, None)  # the start-up files of a first, headless start
    name, part = p["name"], p["part"]
    kva = os.path.join(home, name + ".kva")
    for file_name, text in [(kva, p["script"])] + [(os.path.join(home, n), t) for n, t in p["files"].items()]:
        with open(file_name, "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("cp932"))
    shot = os.path.join(home, name + "_screen.png")
    actions = os.path.join(home, "actions.txt")
    with open(actions, "w") as f:
        steps = p["before"]
        if steps is None:
            f.write("click Form1 Capa_Start\nclick Form1 macro_h\nmove Form1 0 0\nmove Form2 1005 0\n")
            f.write(f"file {kva}\nclick Form2 open_btn\nclick Form2 Sakusei_Start\n")
            steps = p["steps"] + (CLEAR_VIEW if part == MAIN_VIEW else [])
        for s in steps:
            f.write(s.replace("$HOME", home) + "\n")
        f.write(f"screenshot {shot}\n")
    for _ in range(4):  # a busy server may refuse a start: try again
        if run(binary, home, display, actions) == 0 and os.path.exists(shot):
            return shot
        time.sleep(1.0)
    return None


def make(binary, out, only):
    xvfb, display = start_xvfb()
    made = 0
    try:
        for p in PICTURES:
            if only and p["name"] not in only:
                continue
            # Each picture starts from a first start of its own: nothing one registers shows in another.
            home = tempfile.mkdtemp(prefix="rv_help_pictures_")
            try:
                os.chmod(home, 0o700)
                shot = make_one(binary, display, p, home)
                with open(os.path.join(home, "errors.txt"), "rb") as err:
                    errors = err.read().decode("utf-8", "replace").strip()
                if errors:
                    print(f"{p['name']}: program messages:\n{errors}", file=sys.stderr)
                if shot is None:
                    print(f"{p['name']}: the program saved no screenshot", file=sys.stderr)
                    continue
                crop(shot, os.path.join(out, p["name"] + ".png"), *p["part"])
                made += 1
                print(f"{p['name']}.png")
            finally:
                shutil.rmtree(home, ignore_errors=True)
        return made
    finally:
        xvfb.terminate()
        xvfb.wait()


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
