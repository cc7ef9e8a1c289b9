#!/usr/bin/env python3
"""Writes a legacy .xls workbook for the table import tests.

Usage: write_workbook.py OUT.xls < sheet.json
sheet.json is a list of rows, each a list of cells; numbers become numeric cells, texts text cells,
null leaves the cell empty. Only the first sheet is filled; a second sheet is added so the import
must pick the first.
"""
import json
import sys

import xlwt

rows = json.load(sys.stdin)
book = xlwt.Workbook()
sheet = book.add_sheet("Sheet1")
for r, row in enumerate(rows):
    for c, cell in enumerate(row):
        if cell is not None:
            sheet.write(r, c, cell)
book.add_sheet("Other").write(0, 0, "not this one")
book.save(sys.argv[1])
