# SPDX-License-Identifier: MIT
"""Prints this machine's own apt sources for its Debian release as one-line
"deb" entries, for mmdebstrap: every entry of /etc/apt/sources.list and
sources.list.d (both formats) whose suite is the release or one of its
-updates, -security or -backports suites. Other archives (vendors' own
repositories) are left out: a clean Debian root has none.

    python3 debian-sources.py CODENAME
"""
import glob
import re
import sys


def one_line_entries(path):
    for line in open(path, encoding="utf-8"):
        words = line.split("#", 1)[0].split()
        if words[:1] != ["deb"]:
            continue
        words = words[1:]
        if words and words[0].startswith("["):  # options such as [signed-by=...]
            while not words[0].endswith("]"):
                words.pop(0)
            words.pop(0)
        if len(words) >= 3:
            yield words[0], words[1], words[2:]


def deb822_entries(path):
    text = open(path, encoding="utf-8").read()
    for stanza in re.split(r"\n\s*\n", text):
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or ":" not in line or line[0].isspace():
                continue
            key, value = line.split(":", 1)
            fields[key.strip().lower()] = value.split()
        if "deb" not in fields.get("types", []) or fields.get("enabled") == ["no"]:
            continue
        for uri in fields.get("uris", []):
            for suite in fields.get("suites", []):
                yield uri, suite, fields.get("components", [])


def main():
    codename = sys.argv[1]
    release = re.compile(r"^%s(-updates|-security)?$" % re.escape(codename))
    entries = []
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        entries += one_line_entries(path) if glob.glob(path) else []
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        entries += deb822_entries(path)
    lines = ["deb %s %s %s" % (uri, suite, " ".join(components))
             for uri, suite, components in entries
             if release.match(suite)]
    if not lines:
        sys.exit("no apt source for %s on this machine" % codename)
    print("\n".join(dict.fromkeys(lines)))


main()
