#!/usr/bin/env python3
"""The include rule against a small tree of its own, read with a layer table of its own."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parents[2] / "cmake" / "check_includes.py"

TABLE = """# Architecture

## Targets

| Folder | Holds |
|---|---|
| `src/base/` | The bottom row. |
| `src/ui/` | Widgets. |
| `src/plugins/frame/`, `src/plugins/sheets/` | Libraries of modules. |
| `src/plugins/<name>/`, `src/plugins/intervals/<name>/` | One module each. |
| `tests/` | Not checked. |

## Later

| `src/later/` | A table outside the section is no row. |
"""


def run(sources):
    """The checker's exit code, message and stamp over a tree of {path: text}."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "docs").mkdir()
        (root / "docs" / "architecture.md").write_text(TABLE)
        for name, text in sources.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        stamp = root / "stamp"
        result = subprocess.run(
            [sys.executable, CHECKER, root, root / "docs" / "architecture.md", stamp],
            capture_output=True,
            text=True,
        )
        return result.returncode, result.stderr, stamp.exists()


class IncludeRule(unittest.TestCase):
    LOWER = {"src/base/id.h": "", "src/ui/view.h": '#include "base/id.h"\n'}

    def test_allowed_includes_pass_and_write_the_stamp(self):
        sources = dict(self.LOWER)
        sources["src/plugins/sheets/sheet.h"] = '#include "ui/view.h"\n'
        sources["src/plugins/intervals/rock/rock.cpp"] = (
            '#include "plugins/frame/frame.h"\n#include "plugins/intervals/rock/rock.h"\n'
            '#include "rock.h"\n#include <vector>\n#include "generated/ui_rock.h"\n'
        )
        sources["src/plugins/intervals/rock/rock.h"] = '#include "base/id.h"\n'
        sources["src/plugins/frame/frame.h"] = ""
        sources["tests/anything.cpp"] = '#include "plugins/intervals/rock/rock.h"\n'
        self.assertEqual(run(sources), (0, "", True))

    def test_faults_fail_with_file_line_and_the_allowed_rows(self):
        cases = [
            ("src/base/id.h", '#include "ui/view.h"\n',
             "src/base/id.h:1: includes ui/view.h but base may include only from nothing else"),
            ("src/ui/panel.cpp", '\n#include "plugins/sheets/sheet.h"\n',
             "src/ui/panel.cpp:2: includes plugins/sheets/sheet.h but ui may include only from base"),
            ("src/plugins/frame/frame.cpp", '#include "plugins/sheets/sheet.h"\n',
             "includes plugins/sheets/sheet.h but plugins/frame may include only from base, ui"),
            ("src/plugins/intervals/rock/rock.cpp", '#include "plugins/intervals/water/water.h"\n',
             "but plugins/intervals/rock may include only from base, ui, plugins/frame, plugins/sheets"),
            ("src/plugins/casefolder/list.cpp", '#include "plugins/intervals/water/water.h"\n',
             "includes plugins/intervals/water/water.h but plugins/casefolder may"),
            ("src/later/x.cpp", "", "src/later/x.cpp: lies in no folder of the layer table"),
        ]
        for path, text, message in cases:
            with self.subTest(path=path):
                sources = dict(self.LOWER)
                sources["src/plugins/sheets/sheet.h"] = ""
                sources["src/plugins/intervals/water/water.h"] = ""
                sources[path] = text
                code, errors, stamped = run(sources)
                self.assertEqual((code, stamped), (1, False))
                self.assertIn(message, errors)


if __name__ == "__main__":
    unittest.main()
