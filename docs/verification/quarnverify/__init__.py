"""Verification suite of Quarn: every check against an independent reference.

The suite drives the command-line runner on the inputs in ../inputs, reads the
JSON it writes and compares the numbers with closed-form solutions, published
coefficients and formulas evaluated here in Python. `verify.py` runs it and
writes the manual (index.html) and its summary (summary.md).
"""
