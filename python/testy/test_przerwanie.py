"""Ctrl-C from a notebook: a long experiment or run ends, Python goes on."""
import _thread
import os
import signal
import threading
import time

import pytest

import lotnisko
from lotnisko import _lotnisko

# An airport in overload: every run goes on to its time limit, each taking
# seconds, so this experiment would last hours.
DLUGI = dict(n=100000, baza=1, pasy=1, na_godzine=60.0, watki=2,
             wiersze=False)


def przerwij_gdy_trwa(sposob):
    """In another thread: once a run is under way, interrupt the main one."""
    def praca():
        koniec = time.monotonic() + 30
        while _lotnisko.trwa() == 0 and time.monotonic() < koniec:
            time.sleep(0.01)
        przerwane.append(time.monotonic())
        sposob()
    przerwane = []
    watek = threading.Thread(target=praca)
    watek.start()
    return watek, przerwane


SPOSOBY = {
    "sigint": lambda: os.kill(os.getpid(), signal.SIGINT),
    "interrupt_main": _thread.interrupt_main,
}


@pytest.mark.parametrize("sposob", SPOSOBY.values(), ids=SPOSOBY.keys())
@pytest.mark.parametrize("praca", [
    lambda: lotnisko.eksperyment(**DLUGI),
    lambda: lotnisko.przebieg(1, pasy=1, na_godzine=60.0),
    lambda: lotnisko.zdarzenia(1, pasy=1, na_godzine=60.0),
], ids=["eksperyment", "przebieg", "zdarzenia"])
def test_przerwanie_konczy_prace(praca, sposob):
    watek, przerwane = przerwij_gdy_trwa(sposob)
    with pytest.raises(KeyboardInterrupt):
        praca()
    koniec = time.monotonic()
    watek.join()
    # The work itself has ended, not only the wait for it.
    assert _lotnisko.trwa() == 0
    print(f"przerwane po {koniec - przerwane[0]:.3f} s")


def test_po_przerwaniu_eksperyment_dziala_dalej(tmp_path):
    przed = lotnisko.eksperyment(n=30, baza=5, watki=2)
    watek, _ = przerwij_gdy_trwa(SPOSOBY["sigint"])
    with pytest.raises(KeyboardInterrupt):
        lotnisko.eksperyment(**DLUGI)
    watek.join()
    po = lotnisko.eksperyment(n=30, baza=5, watki=2)
    assert po.wiersze.equals(przed.wiersze)


def test_sygnaly_pythona_zostaja():
    # The experiment program catches Ctrl-C itself when run alone; inside
    # Python the interpreter's handler stays, so a second Ctrl-C cannot end
    # the process.
    lotnisko.eksperyment(n=3, baza=1)
    assert signal.getsignal(signal.SIGINT) is signal.default_int_handler
