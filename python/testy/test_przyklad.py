"""The README's notebook example runs, prints what the README says, draws."""
import os
import pathlib
import re
import subprocess
import sys

import matplotlib.image

ZRODLA = pathlib.Path(os.environ["LOTNISKO_ZRODLA"])
SKRYPT = ZRODLA / "python" / "przyklady" / "katastrofy.py"


def bloki(tekst, jezyk):
    return re.findall(rf"```{jezyk}\n(.*?)```", tekst, re.S)


def test_przyklad_z_readme(tmp_path):
    readme = (ZRODLA / "README.md").read_text()
    assert SKRYPT.read_text() in bloki(readme, "python")
    w = subprocess.run([sys.executable, str(SKRYPT)], cwd=tmp_path,
                       capture_output=True, text=True, timeout=120,
                       env={**os.environ, "MPLBACKEND": "Agg"})
    assert w.returncode == 0, w.stderr
    assert w.stdout in bloki(readme, "text")
    obraz = matplotlib.image.imread(tmp_path / "katastrofy.png")
    wysokosc, szerokosc, _ = obraz.shape
    assert szerokosc > 400 and wysokosc > 300
    # Not a blank canvas: the lines and the axes are there.
    assert len({tuple(p) for p in obraz.reshape(-1, obraz.shape[2])}) > 50
