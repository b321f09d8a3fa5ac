#!/usr/bin/env python3
"""Prints what the running Tervolan shows in the controls whose given names (accessible
descriptions) are passed, one line each as NAME<TAB>TEXT, read as a screen reader reads them.
A list's text is its items' names, separated by "\\n"."""
import sys
import time

import pyatspi


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower().startswith("tervolan"):
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the program is not on the accessibility bus")


def by_description(node, found):
    try:
        if node.description:
            found.setdefault(node.description, node)
        for i in range(node.childCount):
            by_description(node.getChildAtIndex(i), found)
    except Exception:
        pass
    return found


def shown_text(node):
    if node.getRole() in (pyatspi.ROLE_LIST, getattr(pyatspi, "ROLE_LIST_BOX", None)):
        items = [node.getChildAtIndex(i) for i in range(node.childCount)]
        return "\n".join(item.name for item in items if item is not None)
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return node.name


def main():
    controls = by_description(find_app(), {})
    for given in sys.argv[1:]:
        node = controls.get(given)
        if node is None:
            sys.exit(f"FAIL: no control described {given!r}")
        text = shown_text(node).replace("\n", "\\n")
        print(f"{given}\t{text}")


if __name__ == "__main__":
    main()
