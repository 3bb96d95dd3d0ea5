#!/usr/bin/env python3
"""Doxygen's view of the library's headers: their plain comments are the
reference, so each comment that opens above a declaration becomes a
documentation comment, and each that follows code on its line (an
enumerator's, a field's) documents that member. The headers themselves keep
their plain comments.

    doxygen_filter.py HEADER   (Doxygen's INPUT_FILTER: the text on stdout)
"""
import re
import sys

SECTION = re.compile(r"^(\s*)/\* -{2,} (.*?) -*\s*$")  # /* ---- Version ----
SECTION_ONE_LINE = re.compile(r"^(\s*)/\* -{2,} (.*?) -*\s*\*/\s*$")


def convert(lines):
    out = []
    in_comment = False
    for number, line in enumerate(lines):
        if in_comment:
            # Inside a comment (an example's own // comments stay as they are).
            in_comment = "*/" not in line
            out.append(line)
            continue
        opens = re.search(r"/\*", line)
        in_comment = bool(opens) and "*/" not in line[opens.start():]
        if number == 0 and line.strip() == "/*":
            out.append("/** \\file\n")
            continue
        section = SECTION_ONE_LINE.match(line)
        if section:
            out.append(f"{section.group(1)}/** \\name {section.group(2)} */\n")
            continue
        section = SECTION.match(line)
        if section:
            # A section's heading with words below it: the words document
            # what follows.
            out.append(f"{section.group(1)}/** {section.group(2)}:\n")
            continue
        stripped = line.lstrip()
        if stripped.startswith("/*") and not stripped.startswith(("/**", "/*!")):
            line = line.replace("/*", "/**", 1)
        elif stripped.startswith("//") and not stripped.startswith(("///", "//!")):
            line = line.replace("//", "///", 1)
        elif re.search(r"\S.*?/\*(?![*!<])", line) and not stripped.startswith("*"):
            line = re.sub(r"/\*(?![*!<])", "/**<", line, count=1)
        elif re.search(r"[;,{)]\s*//(?![/!<])", line):
            line = re.sub(r"//(?![/!<])", "///<", line, count=1)
        out.append(line)
    return out


def indent_of(line):
    return len(line) - len(line.lstrip())


def group_shared_comments(lines):
    """One comment above several declarations (the version macros, a
    struct's fields, a family of functions) documents each of them: Doxygen
    reads that as a member group with its documentation given to every
    member (DISTRIBUTE_GROUP_DOC)."""
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        out.append(line)
        slashes = line.lstrip().startswith("///") and not line.lstrip().startswith(("///<", "///@"))
        if slashes or (line.lstrip().startswith("/**") and "\\file" not in line and "\\name" not in line):
            end = i
            if slashes:
                while end + 1 < len(lines) and lines[end + 1].lstrip().startswith("///"):
                    end += 1
                    out.append(lines[end])
            while not slashes and "*/" not in lines[end]:
                end += 1
                out.append(lines[end])
            indent = indent_of(line)
            run = []
            depth = 0  # braces open in the run: inside an inline body
            starts = 0
            j = end + 1
            while j < len(lines):
                member = lines[j]
                text = member.lstrip()
                if not text:
                    # A family of exports set apart by blank lines shares
                    # the comment above the first of them.
                    after = lines[j + 1] if j + 1 < len(lines) else ""
                    if run and run[0].startswith(("ZANT_API", "#define")) and after.startswith("ZANT_API"):
                        run.append(member)
                        j += 1
                        continue
                    break
                if depth == 0 and text.startswith("/"):
                    break  # the next comment documents what follows it
                if indent_of(member) < indent or (depth == 0 and text.startswith("}")):
                    break  # the end of the struct or block the comment is in
                if depth == 0 and indent_of(member) == indent and not text.startswith(("{", "*", ":")):
                    # A declaration starts where the one before it ended;
                    # a body written over several lines ends with its brace.
                    previous = next((r.rstrip() for r in reversed(run) if r.strip()), "")
                    if not run or previous.endswith((";", ",", "}")) or previous.lstrip().startswith("#define"):
                        starts += 1
                depth += member.count("{") - member.count("}")
                run.append(member)
                j += 1
            if starts >= 2 and not any(m.lstrip().startswith(("enum", "typedef struct", "struct", "class")) for m in run):
                pad = " " * indent
                out.append(f"{pad}///@{{\n")
                out.extend(run)
                out.append(f"{pad}///@}}\n")
                i = j
                continue
            i = end + 1
            continue
        i += 1
    return out


def main():
    with open(sys.argv[1], encoding="utf-8") as header:
        sys.stdout.write("".join(group_shared_comments(convert(header.readlines()))))


main()
