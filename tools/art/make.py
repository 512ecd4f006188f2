#!/usr/bin/python3
"""Redraws the pictures in assets/art: all of them, or those of the families named (`make.py melee blocks`)."""

import importlib
import sys
from pathlib import Path

families = sorted(file.stem for file in (Path(__file__).parent / "families").glob("[!_]*.py"))
for family in sys.argv[1:] or families:
    importlib.import_module(f"families.{family}").draw()
