#!/usr/bin/env python3
"""Writes the report program's button pictures and icon as XPM files.

Each bitmap button has three pictures named after its caption: U (up),
D (pressed, drawn sunken) and F (focused, with a focus frame). The words
are drawn in a 5 x 7 pixel font whose p and ç reach two rows below the
line. The French folder gets the French sets, the words in French under the
program's captions, and the French words of Preview, Print and Help under
the captions the French template gives them.
Run: button_pictures.py reports/res reports-fr/res
"""
import os
import sys

FONT = {
    '.': [".", ".", ".", ".", ".", ".", "#"],
    'A': [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'C': [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    'D': ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    'E': ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    'F': ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    'H': ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'I': ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    'K': ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    'N': ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    'O': [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    'P': ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    'S': [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    'T': ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    'a': [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    'b': ["#....", "#....", "####.", "#...#", "#...#", "#...#", "####."],
    'c': [".....", ".....", ".###.", "#....", "#....", "#....", ".###."],
    'd': ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    'e': [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    'h': ["#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#"],
    'i': [".#.", "...", "##.", ".#.", ".#.", ".#.", "###"],
    'l': ["##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    'm': [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"],
    'n': [".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"],
    'o': [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    'p': [".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."],
    'r': [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    't': [".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."],
    'u': [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    'v': [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    'w': [".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    'x': [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    'é': ["...#.", "..#..", ".###.", "#...#", "#####", "#....", ".###."],
    'ç': [".....", ".....", ".###.", "#....", "#....", "#....", ".###.", "..#..", ".##.."],
}

WIDTH, HEIGHT = 56, 20
COLOURS = {'.': "#C0C0C0", '#': "#000000", 'w': "#FFFFFF", 'g': "#808080"}


def picture(word, state):
    grid = [['.'] * WIDTH for _ in range(HEIGHT)]
    light, dark = ('g', 'w') if state == 'D' else ('w', 'g')
    for x in range(WIDTH):
        grid[0][x], grid[HEIGHT - 1][x] = light, dark
    for y in range(HEIGHT):
        grid[y][0], grid[y][WIDTH - 1] = light, dark
    glyphs = [FONT[c] for c in word]
    text_width = sum(len(g[0]) + 1 for g in glyphs) - 1
    x0 = (WIDTH - text_width) // 2 + (1 if state == 'D' else 0)
    y0 = (HEIGHT - 7) // 2 + (1 if state == 'D' else 0)
    for g in glyphs:
        for y, row in enumerate(g):
            for x, c in enumerate(row):
                if c == '#':
                    grid[y0 + y][x0 + x] = '#'
        x0 += len(g[0]) + 1
    if state == 'F':
        for x in range(3, WIDTH - 3, 2):
            grid[2][x] = grid[HEIGHT - 3][x] = '#'
        for y in range(3, HEIGHT - 3, 2):
            grid[y][2] = grid[y][WIDTH - 3] = '#'
    return grid


def icon():
    size = 32
    grid = [['.'] * size for _ in range(size)]
    for y in range(4, 28):
        for x in range(6, 26):
            grid[y][x] = 'w'
    for x in range(6, 26):
        grid[4][x] = grid[27][x] = '#'
    for y in range(4, 28):
        grid[y][6] = grid[y][25] = '#'
    for y in (9, 13, 17, 21):
        for x in range(9, 23):
            grid[y][x] = 'g'
    return grid


def write_xpm(path, name, grid):
    used = sorted({c for row in grid for c in row})
    lines = [f"/* XPM */", f"static const char* {name}[] = {{",
             f'"{len(grid[0])} {len(grid)} {len(used)} 1",']
    lines += [f'"{c} c {COLOURS[c]}",' for c in used]
    lines += [f'"{"".join(row)}",' for row in grid]
    lines[-1] = lines[-1].rstrip(',')
    lines.append("};")
    with open(path, "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def write_set(folder, caption, word):
    for state in "UDF":
        name = f"{caption.lower()}{state.lower()}"
        write_xpm(os.path.join(folder, f"{name}.xpm"), name, picture(word, state))


ENGLISH = ["OK", "Top", "Prev", "Next", "End", "Find", "Del", "Preview", "Print", "Help"]
FRENCH = {"Top": "Début", "Prev": "Préc.", "Next": "Suiv.", "End": "Fin", "Find": "Chercher", "Del": "Suppr.",
          "FPreview": "Aperçu", "FPrint": "Imprimer", "FHelp": "Aide"}

if __name__ == "__main__":
    english, french = sys.argv[1], sys.argv[2]
    for caption in ENGLISH:
        write_set(english, caption, caption)
    for caption, word in FRENCH.items():
        write_set(french, caption, word)
    for folder in (english, french):
        write_xpm(os.path.join(folder, "tabulo.xpm"), "tabulo", icon())
