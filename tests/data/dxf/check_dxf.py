"""Reads a DXF file with ezdxf and prints what the tests compare, as one JSON object.

Exit code 3 when ezdxf cannot be imported (the tests then skip).
"""
import json
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(3)


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    msp = doc.modelspace()
    counts = {}
    for entity in msp:
        counts[entity.dxftype()] = counts.get(entity.dxftype(), 0) + 1
    image_dict = {}
    image_dict_owner = None
    image_dict_handle = None
    if "ACAD_IMAGE_DICT" in doc.rootdict:
        d = doc.rootdict["ACAD_IMAGE_DICT"]
        image_dict_owner = d.dxf.owner
        image_dict_handle = d.dxf.handle
        image_dict = {name: obj.dxf.handle for name, obj in d.items()}
    imagedefs = {
        e.dxf.handle: {"filename": e.dxf.filename, "owner": e.dxf.owner}
        for e in doc.objects.query("IMAGEDEF")
    }
    images = [
        {
            "def": e.dxf.image_def_handle,
            "insert": list(e.dxf.insert)[:2],
            "u": list(e.dxf.u_pixel)[:2],
            "v": list(e.dxf.v_pixel)[:2],
            "size": list(e.dxf.image_size)[:2],
        }
        for e in msp.query("IMAGE")
    ]
    out = {
        "version": doc.acad_release,
        "encoding": doc.encoding,
        "errors": [f"{err.code}: {err.message}" for err in auditor.errors],
        "fixes": [f"{fix.code}: {fix.message}" for fix in auditor.fixes],
        "counts": counts,
        "texts": [e.dxf.text for e in msp.query("TEXT")],
        "mtexts": [e.text for e in msp.query("MTEXT")],
        "mtexts_plain": [e.plain_text() for e in msp.query("MTEXT")],
        "layers": [layer.dxf.name for layer in doc.layers],
        "entity_layers": sorted({e.dxf.layer for e in msp}),
        "rootdict": doc.rootdict.dxf.handle,
        "image_dict": image_dict,
        "image_dict_owner": image_dict_owner,
        "image_dict_handle": image_dict_handle,
        "imagedefs": imagedefs,
        "images": images,
    }
    json.dump(out, sys.stdout, ensure_ascii=True)


if __name__ == "__main__":
    main(sys.argv[1])
