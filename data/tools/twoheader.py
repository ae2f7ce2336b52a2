"""Splits a one-line table header into a name row and a unit row, so that wide tables get
narrower columns: 'Liquid density kg/m3' -> ('Liquid density', 'kg/m3')."""

MULTIWORD_UNITS = ['Ohm/1000 ft', 'lb/1000 ft', 'lb/100 ft', 'kg/100 m', 'ft lbf/(lb R)', 'Btu in/(h ft2 F)', 'Btu/(h ft F)', 'Btu/(lb F)',
                   'W/(m K)', 'J/(kg K)', 'kJ/(kg K)', 'uin/(in F)', 'um/(m K)']
UNIT_WORDS = {'in.', 'mm', 'F', 'C', 'K', '%', 'psi', 'psia', 'ksi', 'Msi', 'MPa', 'GPa', 'kPa',
              'lb', 'kN', 'V', 'hp', 'A', 'kW', 'tons', 'Ohm', 'cmil', 'in2', 'mm2'}


def split(header):
    for unit in MULTIWORD_UNITS:
        if header.endswith(' ' + unit):
            return header[:-len(unit) - 1], unit
    parts = header.rsplit(' ', 1)
    if len(parts) == 2 and not parts[0].endswith('=') and (
            parts[1] in UNIT_WORDS or ('/' in parts[1] and not parts[0].endswith('Gas'))):
        return parts[0], parts[1]
    return header, ''


def two_rows(rows):
    """rows with a one-line header -> rows with a two-line header (names, units)."""
    names, units = zip(*(split(h) for h in rows[0]))
    return [list(names), list(units)] + rows[1:]


WIDE_TWIPS = 11000


def write(path, source, title, rows, fixed_rows=1, fixed_cols=0, aligns=None, widths=None):
    """tablefile.write_table, but a one-line header of a table wider than WIDE_TWIPS is split
    into name and unit rows."""
    from tablefile import column_widths, write_table
    if fixed_rows == 1 and widths is None and sum(column_widths(rows)) > WIDE_TWIPS:
        split_rows = two_rows(rows)
        if any(split_rows[1]):
            rows, fixed_rows = split_rows, 2
    write_table(path, source, title, rows, fixed_rows=fixed_rows, fixed_cols=fixed_cols,
                aligns=aligns, widths=widths)
