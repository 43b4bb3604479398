"""Writes the message file WZSTUDIO.TXT from messages.txt.

    python3 make_message_file.py messages.txt OUTPUT

Layout of the result (lines end in CR LF, 8-bit text): lines 6 and 54 the
full-view caption, lines 65 to 272 messages 0 to 207, notes elsewhere.
"""

import sys

NOTES = """Weftanza Studio message file.
This file holds the texts the program shows, taken by number.
Keep the layout: the program reads it by line number.
  Line 6 and line 54: the caption of the full view window.
  Lines 65 to 272: messages 0 to 207, in order (message N is line 65 + N).
Every other line is free for notes like these.
A replacement file must keep line 54 and the numbering of the messages,
and must stay at least 1000 bytes long.
Texts are 8-bit text; lines end with carriage return and line feed.
Where the program joins several messages, it puts a line break between them,
so each message is one line of a longer text.""".split("\n")

MESSAGES, FIRST_MESSAGE_LINE, CAPTION_LINES = 208, 65, (6, 54)


def read_source(path):
    caption, messages = "", {}
    for raw in open(path, encoding="latin-1"):
        line = raw.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        key, text = line.split("\t", 1)
        if key == "FULLVIEW":
            caption = text
        else:
            messages[int(key)] = text
    return caption, messages


def build(source, output):
    caption, messages = read_source(source)
    lines = [""] * (FIRST_MESSAGE_LINE - 1)
    lines[:len(NOTES)] = NOTES
    for n in CAPTION_LINES:
        lines[n - 1] = caption
    lines += [messages.get(n, "(not used)") for n in range(MESSAGES)]
    with open(output, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("latin-1"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build(sys.argv[1], sys.argv[2])
