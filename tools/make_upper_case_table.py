#!/usr/bin/env python3
"""Writes core's upper-case table, a C++ header, from Unicode's character data.

Usage: make_upper_case_table.py <UnicodeData.txt> <SpecialCasing.txt> <output header>

The table maps one character to one: the simple upper-case mapping of UnicodeData.txt, except
that a character whose full upper case (SpecialCasing.txt) is longer than one character keeps
itself, so a name never changes its length. Language-specific entries (Turkish and Azeri's
dotted i) come from SpecialCasing.txt's entries conditioned on the language alone.

Greek drops its diacritics in upper case (ά -> Α), as the system's and browsers' upper case do
for the language el; SpecialCasing.txt leaves that rule out, so it is made here from each Greek
letter's canonical decomposition (UnicodeData.txt): the base letter's capital, with the
dialytika kept on iota and upsilon (Ϊ, Ϋ), every other mark dropped. A letter whose capital
would still need a mark or a second letter stays as it is, as any longer upper case does: with
the ypogegrammeni (its capital is a letter more), a dialytika on another letter, and an eta with
an accent, whose capital keeps the accent as a mark (a lone ή is the word "or", which keeps it).

The mappings are stored as ranges: a run of characters `stride` apart (1, or 2 where small and
capital letters alternate) that all move by the same `delta`. Characters without an entry map to
themselves.
"""

import os
import re
import sys

# Language codes of SpecialCasing.txt that core::CaseLanguage names, and the name it gives them.
LANGUAGES = {'tr': 'Turkic', 'az': 'Turkic'}
MAX_COUNT = (1 << 10) - 1  # the count's bits in a packed range: 22 to 31


def read_unicode_data(path):
    """Simple upper-case mappings, canonical decompositions and general categories."""
    upper, decomposition, category = {}, {}, {}
    with open(path, encoding='utf-8') as data:
        for line in data:
            fields = line.split(';')
            if len(fields) < 13:
                continue
            character = int(fields[0], 16)
            category[character] = fields[2]
            if fields[5] and not fields[5].startswith('<'):
                decomposition[character] = [int(unit, 16) for unit in fields[5].split()]
            if fields[12].strip():
                upper[character] = int(fields[12], 16)
    return upper, decomposition, category


GREEK_BLOCKS = [(0x0370, 0x03FF), (0x1F00, 0x1FFF), (0x2126, 0x2126)]  # Ohm is an omega
DIALYTIKA, YPOGEGRAMMENI = 0x0308, 0x0345
ACCENTS = {0x0300, 0x0301, 0x0342}  # varia, oxia (tonos), perispomeni
WITH_DIALYTIKA = {0x0399: 0x03AA, 0x03A5: 0x03AB}
CAPITAL_ETA = 0x0397


def full_decomposition(character, decomposition):
    if character not in decomposition:
        return [character]
    return [unit for part in decomposition[character]
            for unit in full_decomposition(part, decomposition)]


def greek_upper(character, simple, decomposition):
    """The Greek capital of a letter, or None when it would be longer than one character."""
    base, *marks = full_decomposition(character, decomposition)
    capital = simple.get(base, base)
    if YPOGEGRAMMENI in marks:
        return None
    if DIALYTIKA in marks:
        if capital not in WITH_DIALYTIKA:
            return None
        capital = WITH_DIALYTIKA[capital]
    if capital == CAPITAL_ETA and ACCENTS.intersection(marks):
        return None
    return capital


def greek_entries(simple, decomposition, category):
    entries = {}
    for first, last in GREEK_BLOCKS:
        for character in range(first, last + 1):
            base = full_decomposition(character, decomposition)[0]
            if not category.get(base, '').startswith('L') or not 0x0370 <= base <= 0x03FF:
                continue  # not a Greek letter: signs, spacing accents
            capital = greek_upper(character, simple, decomposition)
            entries[character] = character if capital is None else capital
    return entries


def read_special_casing(path):
    """The characters whose full upper case is longer, and the language entries by language."""
    longer = set()
    by_language = {}
    version = 'unknown'
    with open(path, encoding='utf-8') as data:
        for line in data:
            found = re.match(r'#\s*SpecialCasing-(\S+)\.txt', line)
            if found:
                version = found.group(1)
            fields = [field.strip() for field in line.split('#')[0].split(';')]
            if len(fields) < 5:
                continue
            character = int(fields[0], 16)
            upper = [int(unit, 16) for unit in fields[3].split()]
            conditions = fields[4].split()
            if not conditions:
                if len(upper) > 1:
                    longer.add(character)
            elif len(conditions) == 1 and conditions[0] in LANGUAGES:
                # One character for one here too: a longer upper case keeps the character.
                target = upper[0] if len(upper) == 1 else character
                name = LANGUAGES[conditions[0]]
                entries = by_language.setdefault(name, {})
                if entries.get(character, target) != target:
                    sys.exit(f'{name}: two upper cases for U+{character:04X}')
                entries[character] = target
    return longer, by_language, version


def make_ranges(mapping):
    """Greedy runs over the sorted characters; a stride-2 run only skips unmapped characters,
    so the ranges never interleave and a binary search on their first character finds them."""
    ranges = []
    characters = sorted(mapping)
    i = 0
    while i < len(characters):
        first = characters[i]
        delta = mapping[first] - first
        stride = 1
        if i + 1 < len(characters) and characters[i + 1] == first + 2 \
                and mapping[first + 2] - (first + 2) == delta:
            stride = 2
        count = 1
        while count < MAX_COUNT and i + count < len(characters):
            following = characters[i + count]
            if following != first + count * stride or mapping[following] - following != delta:
                break
            count += 1
        ranges.append((first, count, stride, delta))
        i += count
    return ranges


STRIDE_SHIFT, COUNT_SHIFT = 21, 22  # first in the bits below the stride's


def packed(first, count, stride):
    return first | (stride - 1) << STRIDE_SHIFT | count << COUNT_SHIFT


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    simple, decomposition, category = read_unicode_data(sys.argv[1])
    longer, by_language, version = read_special_casing(sys.argv[2])
    by_language['Greek'] = greek_entries(simple, decomposition, category)
    mapping = {c: u for c, u in simple.items() if c not in longer and u != c}
    # core::upper_case promises a text keeps its number of UTF-16 units.
    for character, upper in mapping.items():
        if (character > 0xFFFF) != (upper > 0xFFFF):
            sys.exit(f'U+{character:04X} -> U+{upper:04X} changes the UTF-16 length')
    ranges = make_ranges(mapping)

    lines = [
        f'// Made by tools/make_upper_case_table.py from Unicode {version}\'s UnicodeData.txt and',
        '// SpecialCasing.txt. Do not edit: the build makes it anew.',
        '#pragma once',
        '',
        '#include <array>',
        '#include <cstdint>',
        '',
        'namespace core::upper_case_data {',
        '',
        '// A run of characters `stride` apart that move by the same delta: the first character in',
        '// the bits below kStrideShift, stride - 1 at kStrideShift, the count from kCountShift up.',
        '// Sorted by first character; runs never interleave.',
        f'inline constexpr unsigned kStrideShift = {STRIDE_SHIFT};',
        f'inline constexpr unsigned kCountShift = {COUNT_SHIFT};',
        'struct Range {',
        '    std::uint32_t first_stride_count;',
        '    std::int32_t delta;',
        '};',
        '',
        f'inline constexpr std::array<Range, {len(ranges)}> kRanges{{{{',
    ]
    for first, count, stride, delta in ranges:
        lines.append(f'    {{0x{packed(first, count, stride):08X}u, {delta}}}, '
                     f'// U+{first:04X} x{count} /{stride}')
    lines += ['}};', '', 'struct LanguageEntry {', '    char32_t character;',
              '    char32_t upper;', '};', '']
    for name in sorted(by_language):
        # Only where the language differs from the default table.
        entries = sorted((c, u) for c, u in by_language.get(name, {}).items()
                         if u != mapping.get(c, c))
        lines.append(f'inline constexpr std::array<LanguageEntry, {len(entries)}> k{name}{{{{')
        lines += [f'    {{0x{c:04X}, 0x{u:04X}}},' for c, u in entries]
        lines.append('}};')
    lines += ['', '} // namespace core::upper_case_data', '']

    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[3])), exist_ok=True)
    with open(sys.argv[3], 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines))


if __name__ == '__main__':
    main()
