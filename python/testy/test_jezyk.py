"""The module speaks the language of the locale, as the programs do: its
refusals in Polish under a Polish one, in English under any other; the
English names of the set-up are taken in any language."""
import os
import subprocess
import sys

import pytest

import lotnisko

# A refusal and a run under the English names, in a fresh interpreter, as
# the language is chosen when the module is imported.
PROBA = """
import lotnisko
try:
    lotnisko.przebieg(7, pasy="dwa")
except ValueError as e:
    print(e)
print(lotnisko.przebieg(7, runways=3, per_hour=12.0)["katastrofy"])
"""

JEZYKI = [
    ({"LANG": "C"}, "option --runways: bad value 'dwa': not a number"),
    ({}, "option --runways: bad value 'dwa': not a number"),
    ({"LANG": "en_US.UTF-8"}, "option --runways: bad value 'dwa'"),
    ({"LC_ALL": "C.UTF-8", "LANGUAGE": "pl"},
     "opcja --pasy: zla wartosc 'dwa': to nie jest liczba"),
    ({"LANG": "pl_PL.UTF-8"}, "opcja --pasy: zla wartosc 'dwa'"),
]


@pytest.mark.parametrize("jezyk,odmowa", JEZYKI)
def test_odmowa_w_jezyku_lokalizacji(jezyk, odmowa):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    env.update(jezyk)
    w = subprocess.run([sys.executable, "-c", PROBA], env=env,
                       capture_output=True, text=True, timeout=120)
    assert w.returncode == 0, w.stderr
    pierwsza, katastrofy = w.stdout.splitlines()
    assert pierwsza.startswith(odmowa), pierwsza
    polskie = lotnisko.przebieg(7, pasy=3, na_godzine=12.0)["katastrofy"]
    assert int(katastrofy) == polskie
