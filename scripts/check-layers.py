#!/usr/bin/env python3
"""Fails when a source file includes a unit of a folder it may not include.

Every "..." include is resolved to the folder that holds the header (units are included by
their bare names, and every header name is unique in the tree). The include is allowed when
both files are in the same folder node, or when the includer's node lists the included node
(or the included file itself) in ALLOWED below. A folder node is the longest folder of
ALLOWED that holds the file; a source folder that no node holds is an error too, so a new
folder must be placed in the table before its first include.

    scripts/check-layers.py [source root]            check the tree
    scripts/check-layers.py --planted [source root]  check that planted bad includes are found
"""
import os
import re
import sys

import treecheck

FOUNDATION = ["foundation/errors", "foundation/text", "foundation/xml", "foundation/json", "foundation/crypt",
              "foundation/settings", "foundation/undo", "foundation/grid", "foundation/addons"]
BASE = ["platform"] + FOUNDATION
CORE = BASE + ["model"]

# Which folders each folder may include. The programs sit on top; libraries never include a
# program's own folder. Nodes not yet built are listed with the edges their programs need.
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
    # The photograph layer: shared bitmaps, scaling, JPEG files.
    "photo": ["platform"],
    "corephoto/container": BASE + ["photo"],
    "coreshelf/model": CORE + ["photo"],
    "coreshelf/document": CORE + ["exchange", "photo", "corephoto/container", "coreshelf/model", "corephoto"],
    "corephoto": CORE + ["exchange", "photo", "corephoto/container"],
    # The project record and the BORING management XML, which the viewers link too.
    "projectfiles": CORE + ["exchange"],
    "logpage/addons": CORE,
    "logpage/layout": CORE + ["drawing/hatch", "logpage/addons"],
    "logpage/layout/gui": CORE + ["logpage/addons", "logpage/layout"],
    # viewer_log: the page drawer calls the renderers, the renderers use the drawer's state.
    "logpage/page": CORE + ["drawing", "drawing/hatch", "photo", "corephoto", "logpage/addons",
                           "logpage/layout", "logpage/columns"],
    "logpage/columns": CORE + ["drawing", "drawing/hatch", "photo", "corephoto", "logpage/addons",
                              "logpage/layout", "logpage/page"],
    "logpage/dialogs": CORE + ["drawing", "drawing/hatch", "logpage/addons", "logpage/layout", "logpage/layout/gui",
                              "logpage/page", "logpage/columns"],
    # Stratview; it will read project files through the management library.
    "viewer/app": CORE + ["exchange", "drawing", "drawing/hatch", "photo", "corephoto/container",
                          "corephoto", "projectfiles", "management", "logpage/addons",
                          "logpage/layout", "logpage/layout/gui", "logpage/page", "logpage/columns", "logpage/dialogs",
                          "suite/common"],
    # The site-report library: the model and the exchange document.
    "reportbridge": CORE + ["exchange"],
    # The hatch editor: the foundation, the drawing layer and its hatch sets, the editor's
    # small utilities.
    "hatchsmith": BASE + ["drawing", "drawing/hatch", "suite/common"],
    "warpcore": [],
    "photowarp": BASE + ["photo"],
    # Programs and libraries still to come, with the edges they will need.
    "suite/common": CORE + ["exchange", "drawing", "drawing/hatch"],
    "suite/settings": CORE + ["exchange"],
    "suite/master": CORE + ["exchange", "suite/common"],
    "editor/layer": CORE + ["exchange", "suite/settings", "suite/common", "suite/master"],
    # The SPT sheet's dialogs, the SPT export and the curve print: the cell checks, the drawing
    # facade with the printer layer and the editor's settings.
    "editor/spt_tools": CORE + ["exchange", "drawing", "drawing/hatch", "suite/settings"],
    "editor": CORE + ["exchange", "drawing", "drawing/hatch", "photo", "corephoto/container",
                      "corephoto", "suite/settings", "suite/common", "suite/master",
                      "editor/layer", "editor/sheets", "editor/spt_tools"],
    # The record sheets of the editor's main window: what editor/form may, and the window's
    # header, whose members they define.
    "editor/sheets": CORE + ["exchange", "drawing", "drawing/hatch", "photo", "corephoto/container",
                             "corephoto", "suite/settings", "suite/common", "suite/master",
                             "editor/layer", "editor/form/Soileditfrm.h", "editor/spt_tools"],
    "management": CORE + ["exchange", "photo", "corephoto/container", "corephoto", "suite/common",
                          "suite/master"],
    "management/delivery": CORE + ["exchange", "photo", "corephoto/container", "corephoto",
                                   "projectfiles", "management", "suite/common", "suite/master"],
    "management/map": CORE + ["photo", "projectfiles", "management", "suite/common"],
    "management/app": CORE + ["exchange", "drawing", "drawing/hatch", "photo", "corephoto/container",
                              "corephoto", "projectfiles", "management", "management/delivery",
                              "management/map",
                              "suite/common", "suite/master", "suite/settings"],
    "coreshelf": CORE + ["exchange", "photo", "corephoto/container", "corephoto", "coreshelf/model",
                         "coreshelf/document", "coreshelf/window"],
    # Coreshelf's windows use the program's own builds of two shared routines, and only them.
    "coreshelf/window": CORE + ["exchange", "photo", "corephoto/container", "corephoto", "coreshelf/model",
                                "coreshelf/document", "coreshelf/Coreimagemanagerbuilds.h", "drawing"],
    "sharedesk": CORE + ["suite/common", "suite/master"],
    # Stratsum: its core of records, document and laboratory tests on the exchange document,
    # the hatch sets and the setting-document base of the layout library; the program on top.
    "takeoff/core": CORE + ["exchange", "drawing/hatch", "logpage/layout", "reportbridge"],
    "takeoff/settings": CORE + ["exchange", "drawing/hatch", "logpage/layout", "takeoff/core"],
    "takeoff": CORE + ["exchange", "drawing/hatch", "logpage/layout", "takeoff/core", "takeoff/settings"],
    # The table windows: the trees of the core, the drawing layer's printer.
    "takeoff/reports": CORE + ["exchange", "drawing", "drawing/hatch", "logpage/layout", "takeoff/core"],
    # The calculation drawing: the trees of the core, the drawing facade and the hatch painter.
    "takeoff/drawing": CORE + ["exchange", "drawing", "drawing/hatch", "logpage/layout", "takeoff/core"],
    # The item-list and boring-list dialogs: the setting-list windows, the project files.
    "takeoff/dialogs": CORE + ["exchange", "drawing/hatch", "logpage/layout", "logpage/layout/gui", "takeoff/core",
                               "projectfiles"],
    # Stratsum's main window and program: every take-off library, the editor's box undo and the
    # setting-list windows.
    "takeoff/mainwindow": CORE + ["exchange", "drawing", "drawing/hatch", "logpage/layout", "logpage/layout/gui",
                                  "takeoff/core", "takeoff/settings", "takeoff/reports", "takeoff/drawing",
                                  "takeoff/dialogs", "suite/common"],
    # Quicklog, the simplified log program: its setting groups hold the viewer's SPT graph
    # setting and colour tables.
    "quicklog/addons": CORE,
    "quicklog/setting": CORE + ["drawing/hatch", "logpage/layout", "quicklog/addons"],
    # The SXF object model and component binding (Wellgauge links it too), the SXF back end of
    # the drawing surface and the facade with the SXF type; the component
    # libraries read its records and nothing else.
    "sxf": BASE,
    "sxf/draw": BASE + ["model/Basicdataobject.h", "drawing/ZrDrawBase.h", "drawing/ZrDrawIF.h", "drawing/ZrDrawDxf.h",
                        "sxf"],
    "sxf/component": ["sxf/Sxfobject.h"],
    "quicklog": CORE + ["drawing/hatch", "logpage/layout", "quicklog/addons", "quicklog/setting", "sxf", "sxf/draw"],
    # The renderer of the simplified log and its surface: the drawing facade with the SXF type,
    # the hatch painter, the setting groups, the add-ons' columns and the viewer's N-value drawer.
    "quicklog/draw": CORE + ["drawing", "drawing/hatch", "logpage/layout", "quicklog/addons", "quicklog/setting",
                             "sxf", "sxf/draw", "logpage/columns", "logpage/page"],
    # Quicklog's main window and program: the renderer, the readers, the project files.
    "quicklog/app": CORE + ["exchange", "drawing", "drawing/hatch", "logpage/layout", "quicklog/addons",
                            "quicklog/setting", "sxf", "sxf/draw", "quicklog/draw", "projectfiles",
                            "logpage/layout/gui", "logpage/dialogs"],
    "wellgauge/settings": CORE + ["drawing/hatch", "logpage/layout"],
    # The chart drawers: the setting, the drawing facade with the SXF type.
    "wellgauge/chart": CORE + ["drawing", "drawing/hatch", "logpage/layout", "wellgauge/settings", "sxf", "sxf/draw"],
    # Wellgauge's windows: the setting, the cell checks of the exchange library; the main
    # window draws through the chart facade, opens project files and the saved-setting list and
    # edits the hatch priority in the viewer's dialog.
    "wellgauge/window": CORE + ["exchange", "wellgauge/settings", "wellgauge/chart", "drawing", "drawing/hatch",
                                "logpage/layout", "logpage/layout/gui", "logpage/dialogs", "projectfiles",
                                "sxf", "sxf/draw"],
    "wellgauge": CORE + ["drawing/hatch", "logpage/layout", "wellgauge/settings", "sxf", "sxf/draw"],
    "toolhop": BASE,
}

SOURCE_ENDINGS = (".h", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def node_of(folder):
    """The longest folder of ALLOWED that holds folder, or None."""
    while folder:
        if folder in ALLOWED:
            return folder
        folder = os.path.dirname(folder)
    return None


def source_files(root):
    """(folder, name) of every source file of the products, folders relative to root."""
    for folder, names in treecheck.product_folders(root):
        for name in names:
            if name.endswith(SOURCE_ENDINGS):
                yield folder, name


def check(root, planted=None):
    """The faults of the tree, one text each; planted maps "folder/name" to the text of a file
    taken to be in the tree beside the real ones."""
    planted = planted or {}
    files = list(source_files(root)) + [tuple(path.rsplit("/", 1)) for path in planted]
    where = {}
    faults = []
    for folder, name in files:
        if name in where:
            faults.append(f"{folder}/{name}: a second unit of that name beside {where[name]}/{name}")
        where[name] = folder
    for folder, name in files:
        node = node_of(folder)
        if node is None:
            faults.append(f"{folder}/{name}: folder '{folder}' has no row in the table of allowed includes")
            continue
        allowed = ALLOWED[node]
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
            target_node = node_of(target)
            if target_node == node or target_node in allowed or f"{target}/{included}" in allowed:
                continue
            faults.append(f"{folder}/{name}:{number}: '{node}' may not include '{included}' of '{target}'")
    return faults


# Includes that must be refused: a library including a program, a sideways include between two
# libraries of one level, and the container including management/ (which includes it back).
PLANTED = {
    "platform/ZrPlantedUnit.cpp": '#include "Logviewermain.h"\n',
    "logpage/layout/Plantedlayoutunit.cpp": '#include "Drawlog.h"\n',
    "corephoto/container/Plantedcontainerunit.cpp": '#include "Coreimagereader.h"\n',
    "drawing/Planteddrawingunit.cpp": '#include "Varengdipvcl.h"\n',
}


def check_planted(root):
    """0 when every planted bad include, and nothing else, is reported."""
    before = set(check(root))
    found = [fault for fault in check(root, PLANTED) if fault not in before]
    missing = [path for path in PLANTED if not any(fault.startswith(f"{path}:1:") for fault in found)]
    for path in missing:
        print(f"the planted include of {path} was not reported")
    for fault in found:
        print(f"reported: {fault}")
    return 1 if missing or len(found) != len(PLANTED) else 0


if __name__ == "__main__":
    sys.exit(treecheck.run(check, check_planted, "{} include(s) against the folder order"))
