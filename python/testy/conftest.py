"""What every test of the module shares: the programs to compare with."""
import os
import subprocess

import pytest

PROGRAM = os.environ["LOTNISKO_PROGRAM"]
EKSPERYMENT = os.environ["LOTNISKO_EKSPERYMENT"]


def uruchom(plik, nazwa, opcje):
    """Runs the program `plik` as `nazwa opcje...`: its status and output."""
    w = subprocess.run([nazwa] + opcje, executable=plik, capture_output=True,
                       text=True, timeout=120)
    return w


@pytest.fixture
def eksperyment_cli():
    """`lotnisko-eksperyment OPCJE...`, named so in its own argv[0]."""
    return lambda opcje: uruchom(EKSPERYMENT, "lotnisko-eksperyment", opcje)


@pytest.fixture
def lotnisko_cli():
    return lambda opcje: uruchom(PROGRAM, "lotnisko", opcje)


def komunikat(w, program):
    """The refusal a program printed, without its name."""
    assert w.returncode == 2, w.stderr
    return w.stderr.strip().removeprefix(program + ": ")
