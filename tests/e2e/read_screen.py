#!/usr/bin/env python3
"""Reads the running Tervolan window through the accessibility bus, as a screen reader does,
and checks it after a lookup of كتب: every control is found by its given name (the
accessible description) and announces a name; the status bar holds the counts; the verb
pane holds the verb. Prints what it read; exits 1 on the first thing that is wrong."""
import re
import sys

from read_control import by_description, find_app

EXPECTED_NAMES = {
    "frmMain": "Tervolan v2.0",
    "Toolbar1": None,
    "cmbCari": None,
    "txtterjemah_Fiil": "Hasil Fiil",
    "txtTerjemah_Isim": "Hasil Ghair Fiil",
    "imgSplitter": None,
    "SB": None,
    "SB.Panels(1)": None,
    "SB.Panels(2)": None,
    "SB.Panels(3)": None,
}


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def main():
    controls = by_description(find_app(), {})
    for given, name in EXPECTED_NAMES.items():
        if given not in controls:
            sys.exit(f"FAIL: no control described {given!r}")
        actual = controls[given].name
        print(f"{given}: {controls[given].getRoleName()} {actual!r}")
        if not actual or (name is not None and actual != name):
            sys.exit(f"FAIL: {given} announces {actual!r}")
    status = controls["SB.Panels(3)"].name
    if not re.fullmatch(r"[1-9]\d* mufrodat: \d+ Fiil, \d+ Ghair Fiil \(Isim atau Haraf\)\.", status):
        sys.exit(f"FAIL: status text {status!r}")
    verbs = text_of(controls["txtterjemah_Fiil"])
    print("txtterjemah_Fiil text:", verbs.strip())
    if "كَتَبَ" not in verbs:
        sys.exit("FAIL: the verb pane does not hold كَتَبَ")
    print("txtTerjemah_Isim text:", text_of(controls["txtTerjemah_Isim"]).strip())
    print("PASS")


if __name__ == "__main__":
    main()
