#!/usr/bin/python3
"""Reads the host window's page the way a screen reader does, through AT-SPI.

  host-a11y.py focused        the accessible that holds the keyboard focus (the document
                              itself when no control of it does), or null
  host-a11y.py nodes          every named or texted accessible of the page, in tree order

Prints JSON: {role, name, text, value (of a slider or the like, else null),
box: {left, top, right, bottom} in screen pixels}.
An element inside an inert or aria-hidden subtree has no accessible: the web engine leaves
it out of the tree, so nothing reads as focused when the focus sits there.
"""
import json
import sys

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402


def document():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == 'quorvane':
            return find_role(app, 'document web')
    return None


def find_role(node, role):
    if node.get_role_name() == role:
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        found = child and find_role(child, role)
        if found:
            return found
    return None


def describe(node):
    interfaces = node.get_interfaces()
    text = ''
    if 'Text' in interfaces:
        text = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)) or ''
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return {
        'role': node.get_role_name(),
        'name': node.get_name() or '',
        'text': text.replace('\ufffc', '').strip(),
        'value': Atspi.Value.get_current_value(node) if 'Value' in interfaces else None,
        'box': {'left': extents.x, 'top': extents.y,
                'right': extents.x + extents.width, 'bottom': extents.y + extents.height},
    }


def focused(doc):
    # One call answered by the web process, instead of a walk over the tree.
    rule = Atspi.MatchRule.new(Atspi.StateSet.new([Atspi.StateType.FOCUSED]), Atspi.CollectionMatchType.ALL,
                               {}, Atspi.CollectionMatchType.ALL, [], Atspi.CollectionMatchType.ALL,
                               [], Atspi.CollectionMatchType.ALL, False)
    matches = Atspi.Collection.get_matches(doc, rule, Atspi.CollectionSortOrder.CANONICAL, 0, True)
    if matches:
        return describe(matches[0])
    # Past the page's last control the focus rests on the page itself.
    return describe(doc) if doc.get_state_set().contains(Atspi.StateType.FOCUSED) else None


def nodes(doc):
    seen = []

    def walk(node):
        try:
            entry = describe(node)
            children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
        except GLib.Error:
            return  # taken out of the page while it was read
        if entry['name'] or entry['text']:
            seen.append(entry)
        for child in children:
            if child is not None:
                walk(child)

    walk(doc)
    return seen


def main():
    doc = document()
    if doc is None:
        print('null')
        return
    print(json.dumps(focused(doc) if sys.argv[1] == 'focused' else nodes(doc), ensure_ascii=False))


main()
