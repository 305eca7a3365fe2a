"""One run, its events and its aircraft against the command line's files."""
import concurrent.futures
import math

import pandas as pd
import pytest

import lotnisko
from lotnisko import _lotnisko
from conftest import komunikat

# Set-ups with crashes, with runs where nobody held, from a scenario file.
USTAWIENIA = [
    (7, {}),
    (3, {"pasy": 3, "na_godzine": 12.0}),
    (12, {"bramy": 4, "miejsca": 1}),
    (5, {"na_godzine": 1.5, "startow": 20}),
    (9, {"scenariusz": "SCENARIUSZ", "kolowanie": 6}),
]


def opcje_cli(ustawienia):
    return [f"--{k.replace('_', '-')}={v}" for k, v in ustawienia.items()]


@pytest.fixture
def scenariusz(tmp_path):
    plik = tmp_path / "s.toml"
    plik.write_text("pasy = 1\nna-godzine = 9.5\nbramy = 6\n")
    return lambda u: {k: (str(plik) if v == "SCENARIUSZ" else v)
                      for k, v in u.items()}


@pytest.mark.parametrize("numer,ustawienia", USTAWIENIA)
def test_przebieg_to_wiersz_eksperymentu(numer, ustawienia, scenariusz,
                                         eksperyment_cli, tmp_path):
    ustawienia = scenariusz(ustawienia)
    csv = tmp_path / "w.csv"
    w = eksperyment_cli(["-n", "1", "-b", str(numer), "--csv", str(csv)]
                        + opcje_cli(ustawienia))
    assert w.returncode == 0, w.stderr
    wiersz = pd.read_csv(csv, float_precision="round_trip")
    d = lotnisko.przebieg(numer, **ustawienia)
    typy = dict(_lotnisko.kolumny_csv())
    assert list(d) == [k for k in wiersz.columns
                       if k not in ("baza", "przebiegi", "punkty", "punkt")]
    for k, x in d.items():
        if x is None:
            assert math.isnan(wiersz[k][0]), k
        else:
            assert x == wiersz[k][0], k
            assert isinstance(x, int) == (typy[k] != "float64"), k


@pytest.mark.parametrize("numer,ustawienia", USTAWIENIA)
def test_zdarzenia_i_samoloty_jak_lotnisko(numer, ustawienia, scenariusz,
                                           lotnisko_cli, tmp_path):
    ustawienia = scenariusz(ustawienia)
    z, s = tmp_path / "z.csv", tmp_path / "s.csv"
    w = lotnisko_cli(["--przebieg", str(numer), "--bez-sladu",
                      "--zdarzenia", str(z), "--samoloty", str(s)]
                     + opcje_cli(ustawienia))
    assert w.returncode == 0, w.stderr
    opcje = lotnisko._opcje_ustawien(ustawienia)
    assert _lotnisko.zdarzenia_csv(str(numer), opcje) == z.read_text()
    assert _lotnisko.samoloty_csv(str(numer), opcje) == s.read_text()
    zdarzenia = lotnisko.zdarzenia(numer, **ustawienia)
    samoloty = lotnisko.samoloty(numer, **ustawienia)
    pd.testing.assert_frame_equal(zdarzenia, pd.read_csv(z, float_precision="round_trip"),
                                  check_dtype=False)
    pd.testing.assert_frame_equal(samoloty, pd.read_csv(s, float_precision="round_trip"), check_dtype=False)
    assert len(samoloty) == lotnisko.przebieg(numer, **ustawienia)[
        "dodano_samolotow"]


def test_typy_ramek():
    z = lotnisko.zdarzenia(5, na_godzine=1.5, startow=20)
    s = lotnisko.samoloty(12, bramy=4, miejsca=1)
    assert z["czas"].dtype == "float64" and z["samolot"].dtype == "Int64"
    assert (z["samolot"].isna() == (z["zdarzenie"] == "skok_czasu")).all()
    assert s["przylot"].dtype == "float64" and s["numer"].dtype == "int64"
    assert s["katastrofa"].sum() > 0
    assert set(s["przyczyna_katastrofy"].dropna()) <= {
        "miejsca", "starty", "wyprzedzony", "pasy"}


# Each refused as `lotnisko` refuses the same options, with its message.
ZLE = [
    {"pasy": 0},
    {"na_godzine": "8,4"},
    {"na_godzine": "x"},
    {"bramy": 2.5},
    {"paliwo_od": 50, "paliwo_do": 20},
    {"nieznane": 1},
    {"scenariusz": "/nonexistent/s.toml"},
]


@pytest.mark.parametrize("ustawienia", ZLE)
def test_zle_ustawienia_jak_program(ustawienia, lotnisko_cli):
    oczekiwany = komunikat(lotnisko_cli(["--przebieg", "1", "--bez-sladu"]
                                        + opcje_cli(ustawienia)), "lotnisko")
    for f in (lotnisko.przebieg, lotnisko.zdarzenia, lotnisko.samoloty):
        with pytest.raises(ValueError) as e:
            f(1, **ustawienia)
        assert str(e.value) == oczekiwany
        assert isinstance(e.value, lotnisko.BladWejscia)


def test_zly_numer(lotnisko_cli):
    oczekiwany = komunikat(lotnisko_cli(["--przebieg", "-1"]), "lotnisko")
    with pytest.raises(ValueError) as e:
        lotnisko.przebieg(-1)
    assert str(e.value) == oczekiwany
    with pytest.raises(ValueError):
        lotnisko.przebieg(2**32)
    for zly in (1.0, "1", True):
        with pytest.raises(TypeError):
            lotnisko.przebieg(zly)


def test_watki_pythona_zgodne():
    # Runs made at once in many threads, the GIL released, are the runs made
    # one after another.
    numery = list(range(1, 65))
    kolejno = [lotnisko.przebieg(n, bramy=5) for n in numery]
    with concurrent.futures.ThreadPoolExecutor(8) as pula:
        naraz = list(pula.map(lambda n: lotnisko.przebieg(n, bramy=5), numery))
        zdarzenia = list(pula.map(lambda n: lotnisko.zdarzenia(n), numery[:8]))
    assert naraz == kolejno
    for n, z in zip(numery, zdarzenia):
        pd.testing.assert_frame_equal(z, lotnisko.zdarzenia(n))
