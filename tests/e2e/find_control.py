#!/usr/bin/env python3
"""Finds things in the running Tervolan through the accessibility bus, as a screen reader
user would, for the finding-the-word walk-through:
  items DESC          the names of the items of the list described DESC, one a line
  item-at DESC NAME   the screen point (x y) at the middle of that list's item NAME
  key-at DESC NAME    the screen point at the middle of the button NAME in the window DESC
Exits 1 when the control, the item or the button is not there."""
import sys
import time

import pyatspi

from read_control import by_description, find_app


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def list_items(node):
    # A list's items may sit directly under it or under a table-like child.
    items = []
    for child in children(node):
        if child.getRoleName() in ("list item", "table cell"):
            items.append(child)
        else:
            items.extend(list_items(child))
    return items


def middle(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return f"{box.x + box.width // 2} {box.y + box.height // 2}"


def find_named(node, name, role=None):
    try:
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
        for child in children(node):
            found = find_named(child, name, role)
            if found is not None:
                return found
    except Exception:
        pass
    return None


def control(desc):
    for _ in range(30):
        found = by_description(find_app(), {}).get(desc)
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: no control described {desc!r}")


def main():
    what = sys.argv[1]
    if what == "items":
        for item in list_items(control(sys.argv[2])):
            print(item.name)
    elif what == "item-at":
        for item in list_items(control(sys.argv[2])):
            if item.name == sys.argv[3]:
                print(middle(item))
                return
        sys.exit(f"FAIL: no item {sys.argv[3]!r} in {sys.argv[2]!r}")
    elif what == "key-at":
        key = find_named(control(sys.argv[2]), sys.argv[3], "push button")
        if key is None:
            sys.exit(f"FAIL: no key {sys.argv[3]!r}")
        print(middle(key))
    else:
        sys.exit(f"unknown request {what!r}")


if __name__ == "__main__":
    main()
