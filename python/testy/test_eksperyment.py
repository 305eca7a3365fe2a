"""Experiments against the command line's files for the same options."""
import json

import pandas as pd
import pytest

import lotnisko
from conftest import komunikat

# Keyword arguments and the command line's options that mean the same.
PRZYPADKI = [
    (dict(n=40, baza=1, przeglad={"bramy": [4, 5, 6]}, watki=2),
     ["-n", "40", "-b", "1", "--przeglad", "bramy=4,5,6", "-j", "2"]),
    (dict(n=30, baza=7, przeglad={"pasy": [2, 3], "na_godzine": "8:12:2"},
          wzgledem={"pasy": 2}, kwantyle=[0.25, 0.5], watki=3, pasy=None),
     ["-n", "30", "-b", "7", "--przeglad", "pasy=2,3",
      "--przeglad", "na-godzine=8:12:2", "--wzgledem", "pasy=2",
      "--kwantyle", "0.25,0.5", "-j", "3"]),
    (dict(n=100, baza=1, przeglad={"bramy": [4, 5]}, pasy=3,
          cel=["katastrofy<0.5"], maks_przebiegow=400, watki=2),
     ["-n", "100", "-b", "1", "--przeglad", "bramy=4,5", "--pasy", "3",
      "--cel", "katastrofy<0.5", "--maks-przebiegow", "400", "-j", "2"]),
    (dict(baza=1, przeglad={"pasy": "1:3:1"}, najlepszy="min:suma_czekania",
          strefa=30, maks_przebiegow=300, watki=2),
     ["-b", "1", "--przeglad", "pasy=1:3:1", "--najlepszy",
      "min:suma_czekania", "--strefa", "30", "--maks-przebiegow", "300",
      "-j", "2"]),
]


def bez_polecenia(raport):
    raport["manifest"].pop("polecenie")
    return raport


@pytest.fixture(params=PRZYPADKI, ids=["przeglad", "dwa_czynniki", "cel",
                                       "najlepszy"])
def przypadek(request, eksperyment_cli, tmp_path):
    kwargs, opcje = request.param
    csv, js = tmp_path / "cli.csv", tmp_path / "cli.json"
    w = eksperyment_cli(opcje + ["--bez-postepu", "--csv", str(csv),
                                 "--json", str(js)])
    assert w.returncode == 0, w.stderr
    return lotnisko.eksperyment(**kwargs), csv, json.loads(js.read_text()), w


def test_csv_i_json_jak_wiersz_polecen(przypadek, tmp_path):
    e, csv, raport, w = przypadek
    e.csv(tmp_path / "py.csv")
    assert (tmp_path / "py.csv").read_bytes() == csv.read_bytes()
    assert bez_polecenia(dict(e.json)) == bez_polecenia(raport)
    assert e.tabela == w.stdout


def test_scenariusze_jak_wiersz_polecen(eksperyment_cli, tmp_path):
    """Named layouts, one scenario file each, as `--scenariusze A B`."""
    pliki = []
    for nazwa, pasy in [("dzis", 2), ("trzeci-pas", 3)]:
        plik = tmp_path / f"{nazwa}.toml"
        plik.write_text(f'nazwa = "{nazwa}"\npasy = {pasy}\n')
        pliki.append(plik)
    csv = tmp_path / "cli.csv"
    w = eksperyment_cli(["-n", "20", "-b", "3", "--scenariusze"]
                        + [str(p) for p in pliki]
                        + ["--bez-postepu", "--csv", str(csv)])
    assert w.returncode == 0, w.stderr
    e = lotnisko.eksperyment(n=20, baza=3, scenariusze=pliki)
    e.csv(tmp_path / "py.csv")
    assert (tmp_path / "py.csv").read_bytes() == csv.read_bytes()
    assert list(e.wiersze["nazwa"].unique()) == ["dzis", "trzeci-pas"]


def test_ramki(przypadek):
    e, csv, raport, _ = przypadek
    cli = pd.read_csv(csv, float_precision="round_trip")
    assert list(e.wiersze.columns) == list(cli.columns)
    pd.testing.assert_frame_equal(e.wiersze, cli, check_dtype=False)
    typy = {k: str(t) for k, t in e.wiersze.dtypes.items()}
    assert typy["bramy"] == "int64" and typy["na_godzine"] == "float64"
    assert typy["minimalne_paliwo"] == "Int64"
    assert typy["sredni_czas_oczekiwania"] == "float64"
    for i, punkt in enumerate(raport["punkty"], start=1):
        for miara, s in punkt["miary"].items():
            wiersz = e.podsumowanie.loc[(i, miara)]
            assert wiersz["srednia"] == s["srednia"]
            assert wiersz["n"] == s["n"]
            if s["przedzial"][0] is not None:
                assert wiersz["przedzial_od"] == s["przedzial"][0]


def test_strona_jak_wiersz_polecen(eksperyment_cli, tmp_path):
    e = lotnisko.eksperyment(n=20, baza=3, przeglad={"bramy": [4, 5]},
                             watki=2)
    strona = tmp_path / "e.html"
    w = eksperyment_cli(e.polecenie[1:] + [f"--strona={strona}"])
    assert w.returncode == 0, w.stderr
    z_cli = strona.read_bytes()
    strona.unlink()
    e.strona(strona)
    assert strona.read_bytes() == z_cli


def test_baza_z_zegara_powtarzana():
    # A base taken from the clock is the one the page and the file repeat.
    e = lotnisko.eksperyment(n=5, watki=1)
    baza = e.json["manifest"]["baza"]
    assert (e.wiersze["numer"] == range(baza, baza + 5)).all()
    assert e._powtorzenie() == e.polecenie[1:] + [f"--baza={baza}"]


def test_watki_zgodne(tmp_path):
    # The same options on any thread count: the same bytes, the same report
    # but for its thread count.
    pliki = []
    raporty = []
    for watki in (1, 4, 15):
        e = lotnisko.eksperyment(n=200, baza=11, przeglad={"bramy": [3, 6]},
                                 watki=watki)
        pliki.append(tmp_path / f"{watki}.csv")
        e.csv(pliki[-1])
        r = bez_polecenia(e.json)
        assert r["manifest"].pop("watki") == watki
        raporty.append(r)
    assert len({p.read_bytes() for p in pliki}) == 1
    assert raporty[0] == raporty[1] == raporty[2]


def test_bez_wierszy(tmp_path, eksperyment_cli):
    e = lotnisko.eksperyment(n=50, baza=2, wiersze=False, watki=2)
    assert e.wiersze is None and e.podsumowanie.loc[(1, "katastrofy"), "n"] == 50
    e.csv(tmp_path / "py.csv")
    w = eksperyment_cli(["-n", "50", "-b", "2", "--csv", str(tmp_path / "c.csv")])
    assert w.returncode == 0, w.stderr
    assert (tmp_path / "py.csv").read_bytes() == (tmp_path / "c.csv").read_bytes()


# Refused as the command line refuses the same options, with its message.
ZLE = [
    (dict(n=0), ["-n", "0"]),
    (dict(przeglad={"nieznane": [1, 2]}), ["--przeglad", "nieznane=1,2"]),
    (dict(przeglad={"pasy": [2, 3]}, pasy=2),
     ["--przeglad", "pasy=2,3", "--pasy", "2"]),
    (dict(cel="katastrofy<<1"), ["--cel", "katastrofy<<1"]),
    (dict(ufnosc=1.5), ["--ufnosc", "1.5"]),
    (dict(na_godzine="8,4"), ["--na-godzine", "8,4"]),
    (dict(nieznana_opcja=1), ["--nieznana-opcja=1"]),
]


@pytest.mark.parametrize("kwargs,opcje", ZLE)
def test_zle_opcje_jak_wiersz_polecen(kwargs, opcje, eksperyment_cli):
    oczekiwany = komunikat(eksperyment_cli(opcje), "lotnisko-eksperyment")
    with pytest.raises(ValueError) as e:
        lotnisko.eksperyment(**kwargs)
    assert str(e.value) == oczekiwany


@pytest.mark.parametrize("zajeta", ["csv", "json", "strona"])
def test_pliki_modulu_nie_sa_opcjami(zajeta, tmp_path):
    with pytest.raises(TypeError):
        lotnisko.eksperyment(n=2, **{zajeta: str(tmp_path / "x")})
