#!/usr/bin/env python3
"""Fails when a source file includes a unit of a folder it may not include.

Every "..." include is resolved to the folder that holds the header (units are included by
their bare names, and every header name is unique in the tree). The tree has two floors: the
libraries below, the programs above (PROGRAMS, each in its own top folder). No folder includes
another program's folder, whatever the table says: a program's folder is linked by its own
executable only. Otherwise the include is allowed when both files are in the same folder node,
when the includer's node lists the included node (or the included file itself) in ALLOWED
below, or when a program's folder includes a library. A folder node is the longest folder of
ALLOWED that holds the file; a source folder that no node holds is an error too, so a new
folder must be placed in the table before its first include.

    scripts/check-layers.py [source root]            check the tree
    scripts/check-layers.py --planted [source root]  check that planted bad includes are found
"""
import os
import re
import sys

import treecheck

# The programs, each in its own top folder. Their folders may include every library; which of
# them a folder links, its CMake file says.
PROGRAMS = ["viewer", "editor", "management", "coreshelf", "takeoff", "quicklog", "wellgauge", "hatchsmith",
            "photowarp", "sharedesk", "toolhop"]

FOUNDATION = ["foundation/errors", "foundation/text", "foundation/xml", "foundation/json", "foundation/crypt",
              "foundation/settings", "foundation/undo", "foundation/grid", "foundation/addons"]
BASE = ["platform"] + FOUNDATION
CORE = BASE + ["model"]
# What the log page's drawer and renderers stand on.
LOGPAGE = CORE + ["drawing", "drawing/hatch", "photo", "corephoto", "logpage/addons", "logpage/layout"]

# Which folders each folder may include. The libraries first, lowest first, with every edge;
# then the programs' folders, each with the folders of its own program below it.
ALLOWED = {
    "platform": [],
    # The foundation's sub-folders, each over the ones before it.
    "foundation/errors": ["platform"],
    "foundation/text": ["platform", "foundation/errors"],
    "foundation/xml": ["platform"] + FOUNDATION[:2],
    "foundation/json": ["platform"] + FOUNDATION[:3],
    "foundation/crypt": ["platform"] + FOUNDATION[:4],
    "foundation/settings": ["platform"] + FOUNDATION[:5],
    "foundation/undo": ["platform"] + FOUNDATION[:6],
    "foundation/grid": ["platform"] + FOUNDATION[:7],
    # The add-on host hands depth texts of the value types to add-ons: it includes the two
    # units of the target model_values, which is built below it, and nothing else of model/.
    "foundation/addons": ["platform"] + FOUNDATION[:8] + ["model/Basicdataobject.h", "model/Depthdataobject.h"],
    "model": BASE,
    "exchange": CORE,
    "drawing/hatch": CORE,
    "drawing": CORE + ["drawing/hatch"],
    # The photograph layer: shared bitmaps, scaling, JPEG files, saved through the safe save.
    "photo": ["platform", "foundation/json/Zrsavebytempfile.h"],
    # The core-photo container's entry functions, and the reader over them.
    "corephoto/container": BASE + ["photo"],
    "corephoto": CORE + ["exchange", "photo", "corephoto/container"],
    # The project record and the BORING management XML.
    "projectfiles": CORE + ["exchange"],
    # The log page: the add-on host, the layout settings and their dialogs, the page drawer and
    # the renderers (one target: the drawer calls the renderers, the renderers use the
    # drawer's state) and the layout dialogs.
    "logpage/addons": CORE,
    "logpage/layout": CORE + ["drawing/hatch", "logpage/addons"],
    "logpage/layout/gui": CORE + ["logpage/addons", "logpage/layout"],
    "logpage/page": LOGPAGE + ["logpage/columns"],
    "logpage/columns": LOGPAGE + ["logpage/page"],
    "logpage/dialogs": LOGPAGE + ["logpage/layout/gui", "logpage/page", "logpage/columns"],
    # The site-report library: the model and the exchange document.
    "reportbridge": CORE + ["exchange"],
    # The editor's settings, the shared small dialogs, the master-data dialogs.
    "suite/settings": CORE + ["exchange"],
    "suite/common": CORE + ["exchange", "drawing", "drawing/hatch"],
    "suite/master": CORE + ["exchange", "suite/common"],
    # The SXF object model with the component binding; the back end of the drawing surface and
    # the facade with the SXF type; the component libraries read its records and nothing else.
    "sxf": BASE,
    "sxf/draw": BASE + ["sxf", "model/Basicdataobject.h", "drawing/ZrDrawBase.h", "drawing/ZrDrawIF.h",
                        "drawing/ZrDrawDxf.h"],
    "sxf/component": ["sxf/Sxfobject.h"],
    # The projection library Photowarp loads: nothing of the others.
    "warpcore": [],
    # The programs' folders.
    "viewer/app": [],
    "editor/layer": [],
    "editor/spt_tools": [],
    "editor/form": ["editor/layer", "editor/spt_tools", "editor/sheets"],
    # The record sheets of the editor's main window: the window's header, whose members they
    # define, and the cell marks every sheet shares with it.
    "editor/sheets": ["editor/layer", "editor/spt_tools", "editor/form/Soileditfrm.h",
                      "editor/form/Soileditfrm_common.h"],
    "management/delivery": [],
    "management/map": [],
    "management/app": ["management/delivery", "management/map"],
    "coreshelf/model": [],
    "coreshelf/document": ["coreshelf/model"],
    # Coreshelf's windows use the program's own builds of two shared routines, and only them.
    "coreshelf/window": ["coreshelf/model", "coreshelf/document", "coreshelf/Coreimagemanagerbuilds.h"],
    "coreshelf": ["coreshelf/model", "coreshelf/document", "coreshelf/window"],
    "takeoff/core": [],
    "takeoff/settings": ["takeoff/core"],
    "takeoff/widgets": [],
    "takeoff/reports": ["takeoff/core", "takeoff/widgets"],
    "takeoff/drawing": ["takeoff/core", "takeoff/widgets"],
    "takeoff/dialogs": ["takeoff/core"],
    "takeoff/mainwindow": ["takeoff/core", "takeoff/settings", "takeoff/widgets", "takeoff/reports", "takeoff/drawing", "takeoff/dialogs"],
    "quicklog/addons": [],
    "quicklog/setting": ["quicklog/addons"],
    "quicklog/draw": ["quicklog/addons", "quicklog/setting"],
    "quicklog/app": ["quicklog/addons", "quicklog/setting", "quicklog/draw"],
    "wellgauge/settings": [],
    "wellgauge/chart": ["wellgauge/settings"],
    "wellgauge/window": ["wellgauge/settings", "wellgauge/chart"],
    "hatchsmith": [],
    "photowarp": [],
    "sharedesk": [],
    "toolhop": [],
}

SOURCE_ENDINGS = (".h", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def node_of(folder, table=ALLOWED):
    """The longest folder of table that holds folder, or None."""
    while folder:
        if folder in table:
            return folder
        folder = os.path.dirname(folder)
    return None


def program_of(folder):
    """The program whose folder holds folder, or None for a library."""
    top = folder.split("/")[0]
    return top if top in PROGRAMS else None


def source_files(root):
    """(folder, name) of every source file of the products, folders relative to root."""
    for folder, names in treecheck.product_folders(root):
        for name in names:
            if name.endswith(SOURCE_ENDINGS):
                yield folder, name


def check(root, planted=None, planted_rows=None):
    """The faults of the tree, one text each; planted maps "folder/name" to the text of a file
    taken to be in the tree beside the real ones, planted_rows a node to folders taken to be
    listed in its row too."""
    planted = planted or {}
    table = {node: list(entries) for node, entries in ALLOWED.items()}
    for node, entries in (planted_rows or {}).items():
        table.setdefault(node, []).extend(entries)
    faults = []
    for node, entries in table.items():
        for entry in entries:
            listed = program_of(entry)
            if listed is not None and listed != program_of(node):
                faults.append(f"table: the row of '{node}' lists '{entry}', a folder of the program '{listed}'")
    files = list(source_files(root)) + [tuple(path.rsplit("/", 1)) for path in planted]
    where = {}
    for folder, name in files:
        if name in where:
            faults.append(f"{folder}/{name}: a second unit of that name beside {where[name]}/{name}")
        where[name] = folder
    for folder, name in files:
        node = node_of(folder, table)
        if node is None:
            faults.append(f"{folder}/{name}: folder '{folder}' has no row in the table of allowed includes")
            continue
        allowed = table[node]
        program = program_of(folder)
        if f"{folder}/{name}" in planted:
            lines = planted[f"{folder}/{name}"].splitlines()
        else:
            with open(os.path.join(root, folder, name), encoding="utf-8", errors="replace") as text:
                lines = text.read().splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = os.path.basename(match.group(1))
            target = where.get(included)
            if target is None:
                continue  # a generated or system header
            owner = program_of(target)
            if owner is not None and owner != program:
                faults.append(f"{folder}/{name}:{number}: '{node}' may not include '{included}' of '{target}', "
                              f"a folder of the program '{owner}'")
                continue
            target_node = node_of(target, table)
            if target_node == node or target_node in allowed or f"{target}/{included}" in allowed:
                continue
            if program is not None and owner is None:
                continue  # a program's folder includes a library
            faults.append(f"{folder}/{name}:{number}: '{node}' may not include '{included}' of '{target}'")
    return faults


# Includes that must be refused: a library including a program, a sideways include between two
# libraries of one level, the container including the reader above it (which includes it), a
# program including another program's folder, and a program's lower folder including its upper.
PLANTED = {
    "platform/ZrPlantedUnit.cpp": '#include "Logviewermain.h"\n',
    "logpage/layout/Plantedlayoutunit.cpp": '#include "Drawlog.h"\n',
    "corephoto/container/Plantedcontainerunit.cpp": '#include "Coreimagereader.h"\n',
    "drawing/Planteddrawingunit.cpp": '#include "Varengdipvcl.h"\n',
    "quicklog/app/Plantedquicklogunit.cpp": '#include "Logviewermain.h"\n',
    "quicklog/setting/Plantedsettingunit.cpp": '#include "Sborlogeditormain.h"\n',
}
# A row that names another program's folder is refused, and does not let the include through.
PLANTED_ROWS = {"quicklog/app": ["viewer/app"]}


def check_planted(root):
    """0 when every planted bad include and row, and nothing else, is reported."""
    before = set(check(root))
    found = [fault for fault in check(root, PLANTED, PLANTED_ROWS) if fault not in before]
    missing = [path for path in PLANTED if not any(fault.startswith(f"{path}:1:") for fault in found)]
    missing += [f"the row of '{node}'" for node in PLANTED_ROWS
                if not any(fault.startswith(f"table: the row of '{node}'") for fault in found)]
    for path in missing:
        print(f"the planted fault of {path} was not reported")
    for fault in found:
        print(f"reported: {fault}")
    return 1 if missing or len(found) != len(PLANTED) + len(PLANTED_ROWS) else 0


if __name__ == "__main__":
    sys.exit(treecheck.run(check, check_planted, "{} include(s) against the folder order"))
