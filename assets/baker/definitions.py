"""Gradients, patterns, clip paths and pieces that markup refers to by id.

They are collected here as drawings are made, and each picture takes along just those that it uses. A picture's
fingerprint therefore changes only when its own look does.
"""

import hashlib
import re

REFERENCE = re.compile(r'(url\(#|href="#)([\w.-]+)')

_markup_by_id = {}


def define(tag, attributes, content):
    """Registers an element under an id made from its content, and returns that id."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:12]
    _markup_by_id[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return name


def self_contained(art):
    """`art` preceded by every definition that it needs."""
    needed, unread = {}, [art]
    while unread:
        for _, name in REFERENCE.findall(unread.pop()):
            if name not in _markup_by_id:
                raise KeyError(f"nothing is defined as #{name}")
            if name not in needed:
                needed[name] = _markup_by_id[name]
                unread.append(needed[name])
    return f"<defs>{''.join(needed.values())}</defs>{art}"
