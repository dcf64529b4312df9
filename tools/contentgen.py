"""What the content generators under tools/ share: where content lives and how a generated
JSON file is written (the output is committed, so the layout must stay stable)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write(rel, data, compact=False, indent=1):
    """Writes content/<rel>; compact for large meshes and clips, else indented."""
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if compact:
            json.dump(data, f, separators=(",", ":"))
        else:
            json.dump(data, f, indent=indent)
        f.write("\n")
