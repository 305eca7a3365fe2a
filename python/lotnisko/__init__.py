"""The airport simulation from Python, results as pandas DataFrames.

Symulacja lotniska z Pythona, wyniki jako ramki pandas.

The functions run the same engine as the programs ``lotnisko`` and
``lotnisko-eksperyment`` and give the same figures for the same options:
the same run numbers, and the same bytes when a file is written.

Funkcje uruchamiaja ten sam silnik co programy ``lotnisko`` i
``lotnisko-eksperyment`` i daja te same liczby dla tych samych opcji: te
same numery przebiegow i te same bajty zapisanych plikow.

Set-up values are keyword arguments named by their scenario-file keys with
``_`` for ``-`` (``pasy=3``, ``na_godzine=12.0``), or ``scenariusz="s.toml"``
for a scenario file (the other values override it). A bad value raises
``ValueError`` (``lotnisko.BladWejscia``) with the programs' own message.

Ustawienia to argumenty nazwane kluczami pliku scenariusza, z ``_`` zamiast
``-`` (``pasy=3``, ``na_godzine=12.0``), albo ``scenariusz="s.toml"``. Zla
wartosc zglasza ``ValueError`` (``lotnisko.BladWejscia``) z komunikatem
programow.

Ctrl-C (KeyboardInterrupt) stops any of them within a second.
Ctrl-C (KeyboardInterrupt) przerywa kazda z nich w ciagu sekundy.
"""

import io
import json as _json
import os
import shutil
import tempfile

import pandas as pd

from . import _lotnisko
from ._lotnisko import BladWejscia, BladWykonania


def _katalog_jezykow():
    """The catalogues of the messages: beside the installed package
    (PREFIX/share/locale, four folders up from lib/python3/dist-packages/
    lotnisko), else those of the build tree the package was built in."""
    tu = os.path.dirname(os.path.abspath(_lotnisko.__file__))
    for katalog in (os.path.join(tu, "..", "..", "..", "..", "share", "locale"),
                    _lotnisko.KATALOG_JEZYKOW_BUDOWY):
        if os.path.isfile(os.path.join(katalog, "pl", "LC_MESSAGES",
                                       "lotnisko.mo")):
            return os.path.normpath(katalog)
    return None


# Polish under a Polish locale, English under any other, as the programs.
_lotnisko.ustaw_jezyk(_katalog_jezykow())

__all__ = ["przebieg", "eksperyment", "zdarzenia", "samoloty", "Eksperyment",
           "BladWejscia", "BladWykonania"]

_PROGRAM = "lotnisko-eksperyment"
_PRZEDROSTEK = _PROGRAM + ": "
# The options whose files the module writes itself.
_ZAJETE = {"csv", "json", "strona", "bez_postepu", "slurm", "polacz", "wznow"}


def _tekst(wartosc):
    """A value as the command line writes it: 8.4, 3, a,b,c."""
    if isinstance(wartosc, bool):
        raise TypeError("a flag is True or absent, not a value")
    if isinstance(wartosc, float):
        return repr(wartosc)
    if isinstance(wartosc, (list, tuple)):
        return ",".join(_tekst(w) for w in wartosc)
    if isinstance(wartosc, dict):
        return ",".join(f"{_nazwa(k)}={_tekst(w)}" for k, w in wartosc.items())
    return os.fspath(wartosc) if isinstance(wartosc, os.PathLike) else str(wartosc)


def _nazwa(klucz):
    return klucz.replace("_", "-")


# Options that take several files, each its own word.
_PLIKI = {"scenariusze"}


def _opcja(klucz, wartosc):
    """One keyword argument as options: [] for None or False."""
    if wartosc is None or wartosc is False:
        return []
    if wartosc is True:
        return [f"--{_nazwa(klucz)}"]
    if klucz in _PLIKI and isinstance(wartosc, (list, tuple)):
        return [f"--{_nazwa(klucz)}"] + [os.fspath(w) for w in wartosc]
    return [f"--{_nazwa(klucz)}={_tekst(wartosc)}"]


def _opcje_ustawien(ustawienia):
    return [o for k, w in ustawienia.items() for o in _opcja(k, w)]


def _numer(n):
    if isinstance(n, bool) or not isinstance(n, int):
        raise TypeError(f"the run number is an int, not {type(n).__name__}")
    return str(n)


def przebieg(n, **ustawienia):
    """Run number ``n`` of the set-up: a dict of the run's figures.

    The keys are the columns of a row of the experiment's CSV file: every
    set-up value, ``numer`` and every figure (``katastrofy``,
    ``suma_czekania``, ...); whole values are int, a figure the run has not
    (``minimalne_paliwo`` when nobody held) is None. The same as row ``n`` of
    ``lotnisko-eksperyment`` with the same set-up.

    Przebieg numer ``n`` ustawienia: slownik liczb przebiegu, pod nazwami
    kolumn wiersza pliku CSV eksperymentu (ustawienia, ``numer``, miary);
    miara, ktorej przebieg nie ma, to None.

    >>> lotnisko.przebieg(7, pasy=3)["katastrofy"]
    """
    return _lotnisko.przebieg(_numer(n), _opcje_ustawien(ustawienia))


def _czytaj_csv(tekst, typy):
    return pd.read_csv(io.StringIO(tekst), dtype=typy,
                       float_precision="round_trip")


def zdarzenia(n, **ustawienia):
    """The event log of run ``n``: a DataFrame, one row per event.

    Columns ``czas, samolot, zdarzenie, pas, paliwo``, as ``lotnisko
    --przebieg n --zdarzenia PLIK`` writes them; the clock's jump has no
    aircraft, runway or fuel (<NA>).

    Dziennik zdarzen przebiegu ``n``: wiersz na zdarzenie, jak zapisuje go
    ``lotnisko --przebieg n --zdarzenia PLIK``.
    """
    tekst = _lotnisko.zdarzenia_csv(_numer(n), _opcje_ustawien(ustawienia))
    return _czytaj_csv(tekst, {"czas": "float64", "samolot": "Int64",
                               "pas": "Int64",
                               "paliwo": "Int64", "zdarzenie": "string"})


def samoloty(n, **ustawienia):
    """The aircraft of run ``n``: a DataFrame, one row per aircraft.

    As ``lotnisko --przebieg n --samoloty PLIK`` writes them: arrival, fuel,
    landing, runway, minutes holding and on a stand, gate, take-off, crash,
    and where the aircraft was when the run ended; a step never reached is
    NaN.

    Samoloty przebiegu ``n``: wiersz na samolot, jak zapisuje je ``lotnisko
    --przebieg n --samoloty PLIK``.
    """
    tekst = _lotnisko.samoloty_csv(_numer(n), _opcje_ustawien(ustawienia))
    czasy = ("przylot", "ladowanie", "brama_od", "brama_do", "start",
             "wystartowal")
    return _czytaj_csv(tekst, {"pas": "Int64", "koniec": "string",
                               "przyczyna_katastrofy": "string",
                               **{k: "float64" for k in czasy}})


def _opcje_eksperymentu(n, baza, przeglad, cel, watki, reszta):
    o = _opcja("przebiegi", n) + _opcja("baza", baza)
    for klucz, wartosci in (przeglad or {}).items():
        o.append(f"--przeglad={_nazwa(klucz)}={_tekst(wartosci)}")
    for c in [cel] if isinstance(cel, str) else (cel or []):
        o.append(f"--cel={c}")
    o += _opcja("watki", watki)
    for klucz, wartosc in reszta.items():
        if klucz in _ZAJETE:
            raise TypeError(f"{klucz}= is not an option here: the module "
                            "writes that file itself (see Eksperyment)")
        o += _opcja(klucz, wartosc)
    return o


def _uruchom(opcje):
    """Runs the experiment program with these options; its table."""
    status, wyjscie, bledy = _lotnisko.eksperyment([_PROGRAM] + opcje)
    komunikat = "\n".join(w.removeprefix(_PRZEDROSTEK)
                          for w in bledy.strip().splitlines())
    if status == 2:
        raise BladWejscia(komunikat)
    if status == 130:
        raise KeyboardInterrupt(komunikat)
    if status != 0:
        raise BladWykonania(komunikat)
    return wyjscie


class Eksperyment:
    """The outcome of ``lotnisko.eksperyment``: rows, summaries, report.

    ``wiersze``: the CSV rows (one per point and run, the CSV's columns and
    types), or None with ``wiersze=False``. ``podsumowanie``: one row per
    point and figure, its mean, sd, interval and percentiles. ``json``: the
    report ``--json`` writes, as a dict. ``tabela``: the table the program
    prints. ``polecenie``: the command line that repeats the experiment.

    Wynik ``lotnisko.eksperyment``: ``wiersze`` (wiersze CSV), ``podsumowanie``
    (punkt x miara: srednia, odchylenie, przedzial, kwantyle), ``json``
    (raport ``--json``), ``tabela`` (tabela programu), ``polecenie``
    (polecenie, ktore powtarza eksperyment).
    """

    def __init__(self, opcje, katalog, tabela, z_wierszami):
        self._opcje = opcje
        self._katalog = katalog
        self.tabela = tabela
        with open(os.path.join(katalog.name, "raport.json"), encoding="utf-8") as f:
            self.json = _json.load(f)
        self.polecenie = [_PROGRAM] + opcje
        self.json["manifest"]["polecenie"] = list(self.polecenie)
        self.wiersze = None
        if z_wierszami:
            # Every number read back to the bits the file was written from.
            self.wiersze = pd.read_csv(self._plik_csv(),
                                       dtype=dict(_lotnisko.kolumny_csv()),
                                       float_precision="round_trip")
        self.podsumowanie = _podsumowanie(self.json)

    def _plik_csv(self):
        return os.path.join(self._katalog.name, "wiersze.csv")

    def _powtorzenie(self):
        """The options again, with the base the first run used."""
        if any(o.startswith("--baza=") for o in self._opcje):
            return list(self._opcje)
        return self._opcje + [f"--baza={self.json['manifest']['baza']}"]

    def csv(self, sciezka):
        """Writes the CSV file ``--csv`` writes, byte for byte.

        Zapisuje plik CSV, jaki zapisuje ``--csv``, bajt w bajt.
        """
        if self.wiersze is not None:
            shutil.copyfile(self._plik_csv(), sciezka)
        else:
            _uruchom(self._powtorzenie() + ["--bez-postepu",
                                            f"--csv={os.fspath(sciezka)}"])

    def strona(self, sciezka):
        """Writes the page ``--strona`` writes, by running the experiment again.

        The page shows the command line: it is ``polecenie`` with
        ``--strona``, so the file is the one that command writes.

        Zapisuje strone, jaka zapisuje ``--strona``, uruchamiajac eksperyment
        ponownie (te same numery przebiegow, ta sama baza).
        """
        _uruchom(self._powtorzenie() + [f"--strona={os.fspath(sciezka)}"])


def _podsumowanie(raport):
    wiersze = []
    for i, punkt in enumerate(raport["punkty"], start=1):
        for miara, s in punkt["miary"].items():
            w = {"punkt": i, **punkt.get("czynniki", {}), "miara": miara}
            w.update({k: s.get(k) for k in ("n", "srednia", "odchylenie",
                                            "min", "max")})
            od, do = s.get("przedzial") or (None, None)
            w["przedzial_od"], w["przedzial_do"] = od, do
            for p, x in (s.get("kwantyle") or {}).items():
                w[f"p{float(p) * 100:g}"] = x
            wiersze.append(w)
    return pd.DataFrame(wiersze).set_index(["punkt", "miara"])


def eksperyment(n=None, baza=None, przeglad=None, cel=None, watki=None,
                wiersze=True, **opcje):
    """Runs an experiment as ``lotnisko-eksperyment`` does: an Eksperyment.

    ``n`` runs (``-n``) from run number ``baza`` (``-b``; from the clock when
    None) at every point of the sweeps ``przeglad`` (``{"bramy": [4, 5, 6]}``
    or ``{"na_godzine": "4:14:1"}``, one factor per key), with the targets
    ``cel`` (``["katastrofy<0.1"]``) on ``watki`` threads (all cores when
    None). Every other option of the program is a keyword argument too, named
    with ``_`` for ``-``: the set-up (``pasy=3``, ``scenariusz="s.toml"``),
    ``najlepszy="min:suma_czekania"``, ``strefa=30``, ``ufnosc=0.99``,
    ``kwantyle=[0.5, 0.9]``, ``wzgledem={"pasy": 2}``, ``miara=...``, flags
    as ``True``. ``wiersze=False`` keeps no rows, so memory stays flat for
    any ``n``. The runs go on all cores with the GIL released; a bad option
    raises ValueError with the program's message.

    Eksperyment jak ``lotnisko-eksperyment``: ``n`` przebiegow od numeru
    ``baza`` w kazdym punkcie przegladu ``przeglad``, z celami ``cel``, na
    ``watki`` watkach; kazda inna opcja programu to argument nazwany (``_``
    zamiast ``-``). ``wiersze=False``: bez wierszy, pamiec stala dla
    dowolnego ``n``.

    >>> e = lotnisko.eksperyment(n=1000, baza=1, przeglad={"bramy": [4, 5]})
    >>> e.wiersze.groupby("bramy")["katastrofy"].mean()
    """
    opcje = _opcje_eksperymentu(n, baza, przeglad, cel, watki, opcje)
    katalog = tempfile.TemporaryDirectory(prefix="lotnisko-")
    pliki = [f"--json={os.path.join(katalog.name, 'raport.json')}"]
    if wiersze:
        pliki.append(f"--csv={os.path.join(katalog.name, 'wiersze.csv')}")
    tabela = _uruchom(opcje + ["--bez-postepu"] + pliki)
    return Eksperyment(opcje, katalog, tabela, wiersze)
