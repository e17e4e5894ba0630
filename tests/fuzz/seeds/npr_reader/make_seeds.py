#!/usr/bin/env python3
# Writes the seeds of the project-file reader's fuzz target that the test fixtures do not cover: voids, patios,
# roof openings and dormers, several underlays, an older version line, a count the file cannot hold, a UTF-8 byte
# order mark. Each file carries its check line: a CRC-32
# (register started at 0, no final complement) chained over the covered lines, the running text folded into its own
# 8-digit checksum whenever it grows past 500 characters. Every text here is ASCII.
import zlib


def crc_hex(text):
    return '%08x' % (~zlib.crc32(text.encode('ascii'), 0xFFFFFFFF) & 0xFFFFFFFF)


def block(rows, count, width):
    out = [str(len(rows)), str(count)]
    for row in rows:
        out += (row + [''] * width)[:width]
    return out


def ring(prefix, corners, level='0', height='3'):
    """Facade rows around a polygon given in grid coordinates (X, Y)."""
    rows = []
    for i, (x1, y1) in enumerate(corners):
        x2, y2 = corners[(i + 1) % len(corners)]
        rows.append(['%s%d' % (prefix, i + 1), x1, y1, x2, y2, height, '90', level, '0.2'])
    return rows


def names(prefix, n):
    return ' '.join('%s%d' % (prefix, i + 1) for i in range(n))


def model(version, scenarios, openings, facades, rooms, flag, north, underlays):
    covered = [version] if version else []
    covered += ['##memostart', 'seed', '##memostop'] if version >= 'versie:V33' else []
    covered += ['Project', 'Nummer', 'Variant']
    # The scenario block holds one value more per row than its count; files of V33s have 11 scenario columns.
    count = 17 if version >= 'versie:V33z' else 10
    covered += block(scenarios, count, count + 1)
    covered += block(openings, 11, 11)
    covered += block(facades, 10, 10)
    covered += block(rooms, 12, 12)
    covered += [flag]
    if version > 'versie:V33m':
        covered += [north]
    check = ''
    for line in covered:
        check += line
        if len(check) > 500:
            check = crc_hex(check)
    lines = covered + [crc_hex(check)]
    if underlays:
        lines += [str(len(underlays))]
        for picture, name, facade in underlays:
            lines += [picture, '1000', '800', '0.01', '0.01', '0', name, '10', '8', '0', '0', '0', '0']
        lines += [facade for _, _, facade in underlays]
    return lines


OUTER = [('0', '0'), ('12', '0'), ('12', '8'), ('0', '8')]
VIDE = [('4', '2'), ('4', '6'), ('8', '6'), ('8', '2')]          # the other turning direction than OUTER
PATIO = [('1', '5'), ('3', '5'), ('3', '7'), ('1', '7')]
ROOF = [('9', '1'), ('11', '1'), ('11', '3'), ('9', '3')]

voids = model(
    'versie:V7.6',
    [['1', 'K1', 'R1', 'Middenmidden', '0.5', '1', '2', '0', 'NEN6068_2020'],
     ['2', 'K1', 'D1', 'Linksboven', '0', '0', '0', '0', 'NEN6068_2016'],
     ['3', 'K1', 'DK1', 'Rechtsonder', '1', '1', '1', '15', '6068_2008']],
    [['R1', '1', '0.5', '1.2', '1.5', 'nee', 'G1', 'K1', '30', '0.8'],
     ['D1', '0', '0', '2', '2', 'dakopening', 'DAK', 'K1', '0', ''],
     ['DK1', '4', '1', '1', '1', 'dakkapel', 'G3', 'K1', '60', '-0.5']],
    ring('G', OUTER) + ring('V', VIDE) + ring('P', PATIO) + ring('D', ROOF),
    [['K1', '12', '8', '3', 'nee', '0', 'brandruimte', '60', '0.2', '', names('G', 4)],
     ['V1', '4', '4', '3', 'nee', '0', 'vide', '', '', '', names('V', 4)],
     ['P1', '2', '2', '3', 'nee', '0', 'patio', '', '', '', names('P', 4)],
     ['DAK', '2', '2', '3', 'nee', '0', 'dakopening', '', '', '', names('D', 4)]],
    'ja', '-45', [])

storeys = model(
    'versie:V7.6',
    [['1', 'K1 + K2', 'R1', 'Middenmidden', '0.5', '1', '2', '0', 'NEN6068_2011_industrie']],
    [['R1', '1', '0.5', '1.2', '1.5', 'TRUE', 'G1', 'K1', '', ''],
     ['R2', '1', '3.5', '1.2', '1.5', 'nee', 'H1', 'K2', '30', '']],
    ring('G', OUTER) + ring('H', OUTER, level='3'),
    [['K1', '12', '8', '3', 'Ja', '0', 'industrie', '60', '0.2', 'K1 + K2:KK', names('G', 4)],
     ['K2', '12', '8', '3', 'nee', '3', 'brandruimte(2/3laags)', '60', '0.2', '', names('H', 4)]],
    'nee', '0',
    [('plan.png', 'Begane grond', ''), ('/elders/gevel.jpg', 'Gevel', 'G1'), ('aanzicht.png', '', 'G2')])

older = model(
    'versie:V33s',
    [['1', 'K1', 'R1', 'Middenmidden', '0.5', '1', '2', '0', '2004', '12.3', 'opmerking']],
    [['R1', '1', '0.5', '1.2', '1.5', 'nee', 'G1', 'K1', '0', '0']],
    ring('G', OUTER),
    [['K1', '12', '8', '3', 'nee', '0', 'ja', '60', '0.2', '', names('G', 4)]],
    'nee', '', [])

# The voids model whose opening block declares 2,000,000,000 rows: refused as soon as the count is read.
impossible = list(voids)
at = next(i for i in range(len(voids) - 2) if voids[i + 1] == '11' and voids[i + 2] == 'R1')
impossible[at] = '2000000000'

for name, lines, mark in (('vides_dakopeningen.npr', voids, b''), ('verdiepingen_onderleggers.npr', storeys, b''),
                          ('v33s.npr', older, b''), ('onmogelijk_aantal.npr', impossible, b''),
                          ('utf8_bom.npr', storeys, b'\xef\xbb\xbf')):
    with open(name, 'wb') as out:
        out.write(mark + ''.join(line + '\r\n' for line in lines).encode('ascii'))
