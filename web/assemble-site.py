#!/usr/bin/env python3
"""Assembles the browser build's site folder from its parts.

The folder is made afresh, so that nothing of an earlier build lingers; the
service worker gets the list of every file it keeps for offline use and a
version computed from their contents, so that a changed file replaces the
offline copy on the next visit.
"""
import argparse
import hashlib
import json
import shutil
import sys
from pathlib import Path

SERVICE_WORKER = "service-worker.js"
FILES_MARK = "/*@LEXAMO_SITE_FILES@*/"
VERSION_MARK = "@LEXAMO_SITE_VERSION@"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", type=Path, required=True)
    parser.add_argument("--service-worker", type=Path, required=True)
    # Each group goes into one folder of the site ("" is the top).
    groups = {"program": "", "page": "", "course": "Verben", "help_pages": "help", "art": "art", "icons": "icons"}
    for group in groups:
        parser.add_argument(f"--{group.replace('_', '-')}", type=Path, nargs="*", default=[])
    arguments = parser.parse_args()

    placed: dict[str, Path] = {}
    for group, folder in groups.items():
        for source in getattr(arguments, group):
            if not source.is_file():
                print(f"assemble-site: {source} is missing", file=sys.stderr)
                return 1
            if source.name == SERVICE_WORKER:
                continue
            name = f"{folder}/{source.name}" if folder else source.name
            if name in placed:
                print(f"assemble-site: {name} comes from both {placed[name]} and {source}", file=sys.stderr)
                return 1
            placed[name] = source

    template = arguments.service_worker.read_text(encoding="utf-8")
    for mark in (FILES_MARK, VERSION_MARK):
        if mark not in template:
            print(f"assemble-site: {arguments.service_worker} lacks {mark}", file=sys.stderr)
            return 1

    site = arguments.site
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    digest = hashlib.sha256()
    for name in sorted(placed):
        target = site / name
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(placed[name], target)
        digest.update(name.encode() + b"\0" + target.read_bytes() + b"\0")

    # "./" is the page as the address bar shows it; the worker answers it
    # with index.html.
    kept = ["./"] + sorted(placed)
    worker = template.replace(FILES_MARK, json.dumps(kept, indent=2)[1:-1].strip())
    worker = worker.replace(VERSION_MARK, digest.hexdigest()[:16])
    (site / SERVICE_WORKER).write_text(worker, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
