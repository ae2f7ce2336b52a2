"""Writer and reader for the program's table data files (*.dat).

Layout of a table file:
  line 1  free text: where the values come from (standard, data set, method)
  line 2  the table title (the viewer's caption)
  then a stream of comma/line-end separated fields:
    rows, columns, fixed (header) rows, fixed (header) columns
    one column width in twips per column
    one alignment code per column (0..8 as left/centre/right x top/centre/bottom, 9 general)
    rows x columns cell texts, row by row, header rows and columns included
A field that holds a comma is written in double quotes.  A cell can never hold a double
quote, so inch marks are written as two single quotes or spelled out.
Files are written with CR LF line ends, one table row per line.
"""

TWIPS_PER_CHAR = 105      # average character width of the grid font, in twips
CELL_PADDING = 240        # room left and right of the text


def _field(text):
    text = str(text)
    if '"' in text:
        raise ValueError('a cell cannot hold a double quote: %r' % text)
    if ',' in text or text != text.lstrip() or text == '':
        return '"%s"' % text
    return text


def column_widths(rows, minimum=600):
    ncols = len(rows[0])
    widths = []
    for c in range(ncols):
        longest = max(len(str(r[c])) for r in rows)
        widths.append(max(minimum, longest * TWIPS_PER_CHAR + CELL_PADDING))
    return widths


def write_table(path, source, title, rows, fixed_rows=1, fixed_cols=0,
                aligns=None, widths=None):
    """rows: list of lists of cell texts (header rows first), all of one length."""
    ncols = len(rows[0])
    for r in rows:
        if len(r) != ncols:
            raise ValueError('%s: row of %d cells, expected %d: %r' % (path, len(r), ncols, r))
    if '\n' in source or '\n' in title:
        raise ValueError('source and title are one line each')
    widths = widths or column_widths(rows)
    aligns = aligns or ([1] + [7] * (ncols - 1))
    lines = [source, title,
             '%d,%d,%d,%d' % (len(rows), ncols, fixed_rows, fixed_cols),
             ','.join(str(int(w)) for w in widths),
             ','.join(str(int(a)) for a in aligns)]
    lines += [','.join(_field(c) for c in r) for r in rows]
    with open(path, 'w', newline='') as f:
        f.write('\r\n'.join(lines) + '\r\n')


def _fields(text):
    """Splits the field stream the way the program's reader does."""
    out, i, n = [], 0, len(text)
    while i < n:
        while i < n and text[i] == ' ':
            i += 1
        if i < n and text[i] == '"':
            j = text.find('"', i + 1)
            if j < 0:
                j = n
            out.append(text[i + 1:j])
            i = j + 1
            while i < n and text[i] not in ',\n':
                i += 1
            i += 1
        else:
            j = i
            while j < n and text[j] not in ',\n':
                j += 1
            out.append(text[i:j].rstrip('\r'))
            i = j + 1
    return out


def read_table(path):
    """Returns (source, title, rows, cols, fixed_rows, fixed_cols, widths, aligns, cells)."""
    with open(path, newline='') as f:
        raw = f.read()
    lines = raw.replace('\r\n', '\n').replace('\r', '\n').split('\n', 2)
    if len(lines) < 3:
        raise ValueError('%s: shorter than the two heading lines' % path)
    source, title, body = lines
    fields = _fields(body)
    r, c, fr, fc = (int(x) for x in fields[:4])
    need = 4 + 2 * c + r * c
    if len(fields) < need:
        raise ValueError('%s: %d fields, %d needed' % (path, len(fields), need))
    widths = [int(x) for x in fields[4:4 + c]]
    aligns = [int(x) for x in fields[4 + c:4 + 2 * c]]
    cells = fields[4 + 2 * c:need]
    extra = [x for x in fields[need:] if x.strip()]
    if extra:
        raise ValueError('%s: %d fields after the last cell' % (path, len(extra)))
    return source, title, r, c, fr, fc, widths, aligns, cells
