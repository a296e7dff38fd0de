#!/usr/bin/env python3
"""Every relative link in README.md and docs/*.md leads somewhere: the file or folder exists, and
an anchor (#name) names a heading of the Markdown file it points into, as GitHub makes the
anchors: the heading's text in lower case, punctuation other than '-' and '_' taken out, each
space a '-', and a repeated heading numbered -1, -2, ...

    docs_links_test.py SOURCE_DIR

Prints each broken link with its file and line, and exits 1 if there is any.
"""
import pathlib
import re
import sys

FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
INLINE_LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?([^\s>]+)>?")
ATX_HEADING = re.compile(r"^\s{0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
SETEXT_UNDERLINE = re.compile(r"^\s{0,3}(=+|-+)\s*$")
HTML_ANCHOR = re.compile(r"<a\s+(?:name|id)=\"([^\"]+)\"", re.IGNORECASE)
EXTERNAL = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")


def prose_lines(text):
    """(line number, line) for each line outside fenced code blocks."""
    fenced = False
    for number, line in enumerate(text.splitlines(), start=1):
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced:
            yield number, line


def heading_text(raw):
    """A heading as GitHub shows it: links by their text, emphasis without its marks, code
    without its backticks (and its underscores kept)."""
    shown = []
    for part, code in split_code(raw):
        if not code:
            part = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", part)
            part = re.sub(r"(?<!\w)(\*{1,3}|_{1,3})(\S(?:.*?\S)?)\1(?!\w)", r"\2", part)
        shown.append(part)
    return "".join(shown)


def split_code(text):
    """The text in pieces, each (text, is code), code spans without their backticks."""
    pieces, start = [], 0
    for span in CODE_SPAN.finditer(text):
        pieces.append((text[start : span.start()], False))
        pieces.append((span.group(2), True))
        start = span.end()
    pieces.append((text[start:], False))
    return pieces


def slug(text):
    kept = "".join(c for c in text.lower() if c.isalnum() or c in "-_ ")
    return kept.replace(" ", "-")


def anchors(path):
    """The anchors a Markdown file offers: its headings' slugs, repeats numbered, and HTML ids."""
    found = set()
    seen = {}
    previous = None
    for _, line in prose_lines(path.read_text(encoding="utf-8")):
        title = None
        heading = ATX_HEADING.match(line)
        if heading:
            title = heading.group(2)
        elif previous and previous.strip() and SETEXT_UNDERLINE.match(line):
            title = previous.strip()
        if title is not None:
            base = slug(heading_text(title))
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f"{base}-{count}")
        found.update(HTML_ANCHOR.findall(line))
        previous = None if heading else line
    return found


def links(path):
    """(line number, target) for each link and image in a Markdown file, code left out. A link's
    text may run over a line end."""
    text = path.read_text(encoding="utf-8")
    lines = [""] * len(text.splitlines())
    for number, line in prose_lines(text):
        lines[number - 1] = CODE_SPAN.sub("code", line)
    prose = "\n".join(lines)
    for link in INLINE_LINK.finditer(prose):
        yield prose.count("\n", 0, link.start()) + 1, link.group(1)
    for number, line in enumerate(lines, start=1):
        reference = REFERENCE.match(line)
        if reference:
            yield number, reference.group(1)


def broken_links(root):
    root = root.resolve()
    pages = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    cache = {}
    problems = []
    for page in pages:
        if not page.is_file():
            problems.append(f"{page.relative_to(root)}: missing")
            continue
        for number, target in links(page):
            where = f"{page.relative_to(root)}:{number}: {target}"
            if not target or EXTERNAL.match(target) or target.startswith("//"):
                continue
            path_part, _, anchor = target.partition("#")
            destination = (page.parent / path_part).resolve() if path_part else page
            if not destination.exists():
                problems.append(f"{where}: no such file or folder")
                continue
            if root not in destination.parents and destination != root:
                problems.append(f"{where}: leads out of the project")
                continue
            if not anchor:
                continue
            if destination.suffix != ".md" or not destination.is_file():
                problems.append(f"{where}: an anchor into a file that is not Markdown")
                continue
            if destination not in cache:
                cache[destination] = anchors(destination)
            if anchor not in cache[destination]:
                problems.append(f"{where}: no heading makes the anchor #{anchor}")
    return problems


def main():
    if len(sys.argv) != 2:
        print("usage: docs_links_test.py SOURCE_DIR", file=sys.stderr)
        return 2
    problems = broken_links(pathlib.Path(sys.argv[1]))
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"error: {len(problems)} broken link(s) in README.md and docs/", file=sys.stderr)
        return 1
    print("README.md and docs/: every relative link and anchor resolves")
    return 0


if __name__ == "__main__":
    sys.exit(main())
