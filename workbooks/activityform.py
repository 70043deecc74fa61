"""The look of the yearly activity forms (RL 3.x): the title block, the hospital's code, name
and year in D7 to D9, and tables of lines laid out row by row, the form's group headings
between them on rows of their own, which no line takes."""

from openpyxl.utils import get_column_letter

from formsheet import (COUNT_FORMAT, GROUP_FILL, HEADING_FILL, box, boxed_range, heading, identity_lines, new_form,
                       set_print_area)

HEADING = "heading"
# A line's number stands in from its cell's left edge (an indent is three blanks wide), so
# that a count of a table beside it, which stands at its own cell's right edge, never reads
# as one figure with it.
NUMBER_INDENT = 1


def activity_form(form, title, widths, value_columns=(4, 8)):
    """The form's title block and identity lines; the identity's value cells end where the
    table (one column a width) does, inside the printed area."""
    book, sheet = new_form("RL " + form, [("FORMULIR RL " + form, 14), (title, 12),
                                          ("Sistem Informasi Rumah Sakit (SIRS)", 11)], widths)
    value_columns = (value_columns[0], min(value_columns[1], len(widths)))
    identity_lines(sheet, ((7, "Kode RS"), (8, "Nama RS"), (9, "Tahun")), (2, 3), value_columns)
    return book, sheet


def lines_table(sheet, first_row, entries, number_column, label_columns, value_columns):
    """entries from first_row down, one a row: (HEADING, text) for a group heading, or
    (number, label) for a line whose value cells are boxed and empty. The row after the
    last entry."""
    row = first_row
    for entry in entries:
        group = entry[0] == HEADING
        fill = GROUP_FILL if group else None
        number, label = (None, entry[1]) if group else entry
        box(sheet.cell(row=row, column=number_column, value=number), fill=fill, bold=group, horizontal="left",
            indent=NUMBER_INDENT)
        boxed_range(sheet, row, label_columns[0], label_columns[1], label, fill=fill, bold=group)
        for column in value_columns:
            box(sheet.cell(row=row, column=column), number_format=COUNT_FORMAT, fill=fill, horizontal="right")
        row += 1
    return row


def spare_lines(count):
    """Lines a hospital adds to the form's list, unlabelled."""
    return [("", None)] * count


def total_row(sheet, row, first_row, number_column, label_columns, value_columns):
    box(sheet.cell(row=row, column=number_column, value="99"), fill=HEADING_FILL, bold=True, horizontal="left",
        indent=NUMBER_INDENT)
    boxed_range(sheet, row, label_columns[0], label_columns[1], "TOTAL", fill=HEADING_FILL, bold=True)
    for column in value_columns:
        letter = get_column_letter(column)
        box(sheet.cell(row=row, column=column, value="=SUM(%s%d:%s%d)" % (letter, first_row, letter, row - 1)),
            number_format=COUNT_FORMAT, fill=HEADING_FILL, bold=True, horizontal="right")


def numbered(prefix, labels):
    """Lines numbered prefix.1, prefix.2, … (or 1, 2, … without a prefix)."""
    return [((prefix + "." if prefix else "") + str(index), label) for index, label in enumerate(labels, start=1)]



def column_numbers(sheet, row, label_columns, value_columns, number_column=1):
    """The row that numbers the table's columns: the line number 1, the label 2, the values 3 on."""
    heading(sheet, row, number_column, number_column, "1")
    heading(sheet, row, label_columns[0], label_columns[1], "2")
    for number, column in enumerate(value_columns, start=3):
        heading(sheet, row, column, column, str(number))


def count_headings(sheet, row, label_columns, value_column, label):
    """The headings of a table of one count a line, with the columns' numbers below them."""
    heading(sheet, row, 1, 1, "No")
    heading(sheet, row, label_columns[0], label_columns[1], label)
    heading(sheet, row, value_column, value_column, "Jumlah")
    column_numbers(sheet, row + 1, label_columns, [value_column])


def lines_with_total(sheet, first_row, entries, label_columns, value_columns):
    """The lines from first_row, room for a few more, the totals below and the print area."""
    end = lines_table(sheet, first_row, entries + spare_lines(4), 1, label_columns, value_columns)
    total_row(sheet, end, first_row, 1, label_columns, value_columns)
    set_print_area(sheet, value_columns[-1], end, first_column=1)
    return end


def services_form(form, title, label, services):
    """A form of one count a line in H from row 13, the services listed, room for four more,
    and totals below."""
    book, sheet = activity_form(form, title, [6, 30, 4, 8, 4, 4, 4, 12])
    count_headings(sheet, 11, (2, 7), 8, label)
    lines_with_total(sheet, 13, numbered("", services), (2, 7), [8])
    return book
