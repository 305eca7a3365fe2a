// Forged rows, each with its digest made again as a forger who knows the
// format would: --wznow and --polacz refuse every one of them. The built
// program, run as a user runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "pliki/powtorka_wierszy.h"
#include "test_w_katalogu.h"
#include "wspolne/liczby.h"
#include "wspolne/pliki/sha256.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

namespace fs = std::filesystem;

// A CSV file as fields: the header, then the rows.
struct Tabela {
  std::vector<std::string> naglowek;
  std::vector<std::vector<std::string>> wiersze;
  std::vector<std::vector<std::string>> inne;  // the same runs, another set-up
  std::size_t cel = 2;  // the row most forgeries edit, with crashes

  // A missing name fails the test but still returns 0, so the forgery carries on with the first
  // column instead of an index out of range.
  std::size_t kolumna(const std::string& nazwa) const {
    for (std::size_t k = 0; k < naglowek.size(); ++k)
      if (naglowek[k] == nazwa) return k;
    ADD_FAILURE() << "no column " << nazwa;
    return 0;
  }
  // The reference lets callers write into the table. The row index is not checked, so it must be
  // below wiersze.size().
  std::string& pole(std::size_t w, const std::string& k) {
    return wiersze[w][kolumna(k)];
  }
  // std::stod throws on an empty field, so this suits only columns that hold a number in the
  // chosen row.
  double liczba(std::size_t w, const std::string& k) {
    return std::stod(pole(w, k));
  }
  // Numbers go through tekstLiczby. Forgeries that need an exact text, such as "1e308", "nan" or
  // an empty field, assign to pole() directly.
  void ustaw(std::size_t w, const std::string& k, double x) {
    pole(w, k) = tekstLiczby(x);
  }
  void dodaj(std::size_t w, const std::string& k, double x) {
    ustaw(w, k, liczba(w, k) + x);
  }
  // The mean wait that the sum and arrivals of the row give.
  void sredniaZSumy(std::size_t w) {
    // Called after a forgery of the sum or the arrivals, so that the mean still agrees with them
    // and the refusal comes from the relation under test, not from the mean's own.
    ustaw(w, "sredni_czas_oczekiwania",
          liczba(w, "suma_czekania") / liczba(w, "dodano_samolotow"));
  }
  // Needs at least one row: on an empty table the unsigned subtraction wraps round to a huge
  // index.
  std::size_t ostatni() const { return wiersze.size() - 1; }
  // The figures (the columns after `numer`) of rows a and b change places.
  void zamienMiary(std::size_t a, std::size_t b) {
    // The set-up columns and the run number stay where they are, so the file keeps its order while
    // two runs carry each other's results.
    for (std::size_t k = kolumna("numer") + 1; k < naglowek.size(); ++k)
      std::swap(wiersze[a][k], wiersze[b][k]);
  }

  std::string tekst() const {
    // Undoes pola(): fields are joined as they are, with no quoting, and each line ends in a
    // newline, the last one too.
    auto linia = [](const std::vector<std::string>& pola) {
      std::string t;
      for (std::size_t k = 0; k < pola.size(); ++k)
        t += (k ? "," : "") + pola[k];
      return t + "\n";
    };
    std::string t = linia(naglowek);
    for (const auto& w : wiersze) t += linia(w);
    return t;
  }
};

// Splits at each comma and knows no quoting. Empty fields are kept, so "a,,b" gives three fields
// and "a," gives two; an empty line gives one empty field.
std::vector<std::string> pola(const std::string& linia) {
  std::vector<std::string> p;
  std::size_t od = 0;
  for (std::size_t przecinek;
       (przecinek = linia.find(',', od)) != std::string::npos;
       od = przecinek + 1)
    p.push_back(linia.substr(od, przecinek - od));
  // What follows the last comma, or the whole line when there is none.
  p.push_back(linia.substr(od));
  return p;
}

// Reads the header and at most `wierszy` rows, fewer if the text ends sooner. A limit below the
// number of runs gives the rows an interrupted run would have kept.
Tabela tabela(const std::string& csv, std::size_t wierszy) {
  Tabela t;
  std::istringstream s(csv);
  std::string linia;
  std::getline(s, linia);
  t.naglowek = pola(linia);
  // The count is tested before the line is read, so no row is taken from the stream beyond the
  // limit.
  while (t.wiersze.size() < wierszy && std::getline(s, linia))
    t.wiersze.push_back(pola(linia));
  return t;
}

// Two rows swapped in the middle, where the file's own digest picks one of
// them: the forger does not choose where the check falls.
void zamienWybrane(Tabela& t) {
  // The bound keeps the last two rows out of the swap, as other forgeries cover them. With 30 rows
  // ostatni() is 29, k goes up to 26 and the furthest swap is of rows 26 and 27.
  for (std::size_t k = 0; k + 2 < t.ostatni(); ++k) {
    // Each try starts from the untouched table, so only one pair is ever swapped in the result.
    Tabela proba = t;
    proba.zamienMiary(k, k + 1);
    std::string tekst = proba.tekst();
    // The digest must be that of the swapped text, because that is the file the program will read.
    // Every swap changes the digest and with it the rows picked, so the choice is worked out anew
    // for each k.
    PowtorkaWierszy p({sha256(tekst), proba.wiersze.size() + 1, true});
    // One picked row of the two is enough: both now hold figures of the other's run.
    if (p.wybrany(k) || p.wybrany(k + 1)) {
      t = proba;
      return;
    }
  }
  ADD_FAILURE() << "the digest picks no row to swap";
}

// Rows kept by the interrupt that --wznow goes on from: of 40 runs.
constexpr std::size_t ZACHOWANYCH = 30;

// The row of the fewest aircraft landed and not yet gone, among those
// both files hold.
std::size_t najmniejNaZiemi(Tabela& t) {
  std::size_t najlepszy = 0;
  auto naZiemi = [&](std::size_t w) {
    return t.liczba(w, "wszystkie_ladowania") - t.liczba(w, "starty");
  };
  // The limit is ZACHOWANYCH and not the table's size, so the 30-row and the 40-row file give the
  // same row. The table must hold at least that many. On a tie the earlier row stays.
  for (std::size_t w = 1; w < ZACHOWANYCH; ++w)
    if (naZiemi(w) < naZiemi(najlepszy)) najlepszy = w;
  return najlepszy;
}

// Whether `bledy` says one of the texts in `wzorce`, split at '|'.
bool mowi(const std::string& bledy, const std::string& wzorce) {
  // One match is enough, and an empty `wzorce` matches nothing. A text looked for cannot itself
  // contain '|'.
  std::istringstream s(wzorce);
  for (std::string w; std::getline(s, w, '|');)
    if (bledy.find(w) != std::string::npos) return true;
  return false;
}

// One edit of a table and the refusal it must meet. `zmien` works in place and has to change the
// text, which the test asserts.
struct Podrobka {
  const char* opis;
  std::function<void(Tabela&)> zmien;
  // What the refusal says, with --wznow and with --polacz.
  std::string wznow;
  // Either text may hold several alternatives split at '|', for a row that more than one check
  // could refuse first.
  std::string polacz;
};

// Opens the refusal of a row whose own figures contradict each other; relacja() adds the relation
// that fails.
const char* const RELACJA = "niemozliwy wiersz: nie zachodzi ";
// Expected where the figures agree among themselves and only a repeated run shows the difference.
const char* const PONOWNIE = "a ten przebieg, wykonany ponownie, daje";

// The start of the relation is enough, since mowi() looks for a part of the message.
std::string relacja(const std::string& r) { return RELACJA + r; }

// The list goes from rows that break a relation or a range, through rows that keep them all, to
// rows of another set-up or order. Edits aim to break one relation and, where they can, adjust the
// dependent figures so that another check does not speak first.
std::vector<Podrobka> podrobki() {
  const std::size_t C = 2;
  // For forgeries that both ways of reading must refuse with the same words.
  auto jedna = [](const char* opis, std::function<void(Tabela&)> z,
                  std::string powod) {
    return Podrobka{opis, std::move(z), powod, powod};
  };
  return {
      jedna(
          "katastrofy 18 -> 12",
          [=](Tabela& t) { t.dodaj(C, "katastrofy", -6); },
          relacja("katastrofy = katastrofy_przez_miejsca")),
      jedna(
          "one more crash by its reason",
          [=](Tabela& t) { t.dodaj(C, "katastrofy_przez_starty", 1); },
          relacja("katastrofy = katastrofy_przez_miejsca")),
      jedna(
          "czekanie_wyladowanych -> 1e308",
          [=](Tabela& t) { t.pole(C, "czekanie_wyladowanych") = "1e308"; },
          relacja("czekanie_wyladowanych <= maks_czekania_wszystkich")),
      jedna(
          "wszystkie_ladowania + 1",
          [=](Tabela& t) { t.dodaj(C, "wszystkie_ladowania", 1); },
          relacja("wszystkie_ladowania = wyladowane + pilne_ladowania")),
      jedna(
          "maks_czekania above the longest wait of all",
          [=](Tabela& t) {
            t.ustaw(C, "maks_czekania",
                    t.liczba(C, "maks_czekania_wszystkich") + 1);
          },
          relacja("maks_czekania <= maks_czekania_wszystkich")),
      jedna(
          "a wait as long as paliwo_do",
          [=](Tabela& t) {
            // Equality is enough to break the relation, which is strict.
            t.ustaw(C, "maks_czekania_wszystkich", t.liczba(C, "paliwo_do"));
          },
          relacja("maks_czekania_wszystkich < paliwo_do")),
      jedna(
          "fuel left in a run with crashes",
          [=](Tabela& t) { t.ustaw(C, "minimalne_paliwo", 3); },
          relacja("katastrofy > 0 tylko gdy minimalne_paliwo = 0")),
      jedna(
          "more holding than every arrival's fuel",
          [=](Tabela& t) {
            // One minute too many for each arrival: with 100 arrivals and paliwo_do 20 the limit
            // is 2000 and the forged sum 2100.
            t.ustaw(C, "suma_czekania",
                    t.liczba(C, "dodano_samolotow") *
                        (t.liczba(C, "paliwo_do") + 1));
            t.sredniaZSumy(C);
          },
          relacja("suma_czekania <= dodano_samolotow * paliwo_do")),
      jedna(
          "less holding than the crashes held",
          [=](Tabela& t) {
            // One below the least sum allowed: with 18 crashes and paliwo_od 5 the limit is 18 * 6
            // = 108 and the forged sum 107.
            t.ustaw(
                C, "suma_czekania",
                t.liczba(C, "katastrofy") * (t.liczba(C, "paliwo_od") + 1) - 1);
            t.sredniaZSumy(C);
          },
          relacja("suma_czekania >= katastrofy * (paliwo_od + 1)")),
      jedna(
          "more holding than the most holding each minute",
          [=](Tabela& t) { t.ustaw(C, "maks_oczekujacych", 2); },
          relacja(
              "suma_czekania <= maks_oczekujacych * (floor(czas_konca) + 1)")),
      jedna(
          "more arrivals than minutes",
          [=](Tabela& t) {
            // One above the limit: a czas_konca of 600.5 allows 601 arrivals, and n is 602.
            double n = std::floor(t.liczba(C, "czas_konca")) + 2;
            t.ustaw(C, "samolotow_na_liscie", n - t.liczba(C, "starty"));
            t.ustaw(C, "dodano_samolotow", n);
            t.sredniaZSumy(C);
          },
          relacja("dodano_samolotow <= floor(czas_konca) + 1")),
      jedna(
          "more take-offs than the last ticks allow",
          [=](Tabela& t) {
            // The extra take-off is taken from the list, so the two together still account for the
            // same number of aircraft.
            t.dodaj(C, "starty", 1);
            t.dodaj(C, "samolotow_na_liscie", -1);
          },
          relacja("starty <= startow + pasy - 1")),
      jedna(
          "a crash that held less than the least fuel",
          [=](Tabela& t) {
            // Both maxima get the same value, so maks_czekania <= maks_czekania_wszystkich still
            // holds and only the fuel relation fails.
            double krotko = t.liczba(C, "paliwo_od") - 1;
            t.ustaw(C, "maks_czekania", krotko);
            t.ustaw(C, "maks_czekania_wszystkich", krotko);
          },
          relacja("katastrofy > 0 tylko gdy maks_czekania_wszystkich >= "
                  "paliwo_od")),
      jedna(
          "no landing wait though aircraft landed",
          [=](Tabela& t) { t.pole(C, "czekanie_wyladowanych") = ""; },
          relacja("czekanie_wyladowanych jest wtedy i tylko wtedy")),
      jedna(
          "a mean wait that is no mean of whole minutes",
          [=](Tabela& t) {
            // A very small shift: over 300 landings it moves the total by 0.00003 minutes, which
            // is still not a whole number.
            t.ustaw(C, "czekanie_wyladowanych",
                    t.liczba(C, "czekanie_wyladowanych") + 1e-7);
          },
          relacja("czekanie_wyladowanych * wszystkie_ladowania jest "
                  "calkowite")),
      jedna(
          "a gate taken by an aircraft that never landed",
          [=](Tabela& t) {
            // The row with the fewest aircraft on the ground keeps the forged number of gates as
            // small as the rows allow.
            std::size_t w = najmniejNaZiemi(t);
            // One gate more than the aircraft on the ground can fill: 9 landed, 5 gone, 1 on a
            // runway and 1 in a place leave 2, and the row claims 3.
            t.ustaw(w, "zajete_bramy",
                    t.liczba(w, "wszystkie_ladowania") - t.liczba(w, "starty") -
                        t.liczba(w, "zajete_pasy") -
                        t.liczba(w, "zajete_miejsca") + 1);
          },
          relacja("wszystkie_ladowania - starty >= zajete_pasy")),
      jedna(
          "runways never in use",
          [=](Tabela& t) { t.ustaw(C, "srednio_zajetych_pasow", 0.01); },
          relacja("srednio_zajetych_pasow * czas_konca >=")),
      jedna(
          "a clock far beyond the time limit",
          [=](Tabela& t) {
            // Well past the limit_czasu + 10001 that the relation allows.
            t.ustaw(C, "czas_konca", t.liczba(C, "limit_czasu") + 20000);
          },
          relacja("czas_konca <= limit_czasu + 10001")),
      jedna(
          "unfinished before the time limit",
          [=](Tabela& t) { t.ustaw(C, "ukonczony", 0); },
          relacja("ukonczony = 0 tylko gdy czas_konca >= limit_czasu")),
      jedna(
          "one more aircraft on the list",
          [=](Tabela& t) { t.dodaj(C, "samolotow_na_liscie", 1); },
          relacja("samolotow_na_liscie = dodano_samolotow - starty")),
      jedna(
          "a mean wait off its sum",
          [=](Tabela& t) { t.dodaj(C, "sredni_czas_oczekiwania", 0.5); },
          relacja("sredni_czas_oczekiwania = suma_czekania")),
      jedna(
          "half a crash", [=](Tabela& t) { t.ustaw(C, "katastrofy", 2.5); },
          "katastrofy musi byc liczba calkowita"),
      jedna(
          "a sum that is not a number",
          [=](Tabela& t) { t.pole(C, "suma_czekania") = "nan"; },
          "suma_czekania nie jest liczba"),
      jedna(
          "more runways in use than runways",
          [=](Tabela& t) { t.ustaw(C, "zajete_pasy", 2); },
          "zajete_pasy musi byc liczba calkowita w [0, 1] (pasy)"),
      // Rows that keep every relation: only running them again tells.
      jedna(
          "one minute more of holding in the last row",
          [=](Tabela& t) {
            // The sum and the mean move together, so the row stays consistent in itself.
            t.dodaj(t.ostatni(), "suma_czekania", 1);
            t.sredniaZSumy(t.ostatni());
          },
          PONOWNIE),
      jedna(
          "gates a little busier in the last row",
          [=](Tabela& t) {
            // A tenth of a per cent more, too little to upset a relation.
            t.ustaw(t.ostatni(), "srednio_zajetych_bram",
                    t.liczba(t.ostatni(), "srednio_zajetych_bram") * 1.001);
          },
          PONOWNIE),
      jedna(
          "a crash moved to another reason in the last row",
          [=](Tabela& t) {
            // One reason loses the crash that another gains, so the reasons still add up to the
            // same total.
            t.dodaj(t.ostatni(), "katastrofy_przez_starty", -1);
            t.dodaj(t.ostatni(), "katastrofy_przez_pasy", 1);
          },
          PONOWNIE),
      jedna(
          "the last two runs swapped",
          [=](Tabela& t) { t.zamienMiary(t.ostatni(), t.ostatni() - 1); },
          PONOWNIE),
      jedna(
          "the last run swapped with the first",
          [=](Tabela& t) { t.zamienMiary(t.ostatni(), 0); }, PONOWNIE),
      jedna(
          "the last run taken from another set-up",
          [=](Tabela& t) {
            // Columns up to `numer` keep this experiment's set-up, and the rest come from the same
            // run number at 10 aircraft an hour. `inne` holds all 40 runs, so the last index
            // exists there for both file lengths.
            std::size_t n = t.kolumna("numer") + 1;
            for (std::size_t k = n; k < t.naglowek.size(); ++k)
              t.wiersze[t.ostatni()][k] = t.inne[t.ostatni()][k];
          },
          PONOWNIE),
      jedna("two runs swapped where the digest looks", zamienWybrane, PONOWNIE),
      // Rows of another experiment or order.
      // Run again at its own set-up or merged with the others' rows, the
      // row is refused by whichever check it meets first.
      {"a row with another set-up value",
       [=](Tabela& t) { t.pole(C, "pasy") = "2"; },
       ":4: wiersz innego eksperymentu: punkt 1 ma pasy 2, a te opcje daja 1",
       std::string("punkt 1 ma inne ustawienia|") + PONOWNIE},
      {"a run given twice", [=](Tabela& t) { t.wiersze[C + 1] = t.wiersze[C]; },
       ":5: przebieg 3, a nastepny powinien byc 4", "wystepuje dwa razy"},
      {"the last two run numbers swapped",
       [=](Tabela& t) {
         // Only the numbers change places. In the 30-row file the last two then read 30 and 29, so
         // the resume meets 30 where 29 is due.
         std::swap(t.pole(t.ostatni(), "numer"),
                   t.pole(t.ostatni() - 1, "numer"));
       },
       "przebieg " + std::to_string(ZACHOWANYCH) +
           ", a nastepny powinien byc " + std::to_string(ZACHOWANYCH - 1),
       PONOWNIE},
  };
}

class PodrobkiTest : public TestWKatalogu {
 protected:
  PodrobkiTest() : TestWKatalogu("podrobki_test") {}

  // Takes the arguments by value, so a caller can use its own list again. Each run gets
  // --bez-postepu, including those whose stderr must hold exactly one line.
  WynikProcesu uruchom(std::vector<std::string> argumenty) const {
    argumenty.insert(argumenty.begin(), PROGRAM_EKSPERYMENT);
    argumenty.push_back("--bez-postepu");
    return uruchomProces(argumenty, "");
  }

  // A file as the program writes one: its digest beside it.
  void zapiszZeSkrotem(const std::string& nazwa, const std::string& t) const {
    // Binary mode keeps the bytes on disk equal to those hashed, even where text mode would
    // rewrite newlines. The digest file has the layout of sha256sum: digest, two spaces, name.
    std::ofstream(katalog / nazwa, std::ios::binary) << t;
    std::ofstream(katalog / (nazwa + ".sha256"))
        << sha256(t) << "  " << nazwa << "\n";
  }

  // One runway, overloaded: every run has crashes of several reasons.
  std::vector<std::string> opcje(const char* naGodzine) const {
    // A resumed run must repeat the options of the run that made its rows, so both take them from
    // here.
    return {"-n", "40", "-b", "1", "--pasy", "1", "--na-godzine", naGodzine};
  }
};

TEST_F(PodrobkiTest, EveryForgeryIsRefusedByBothResumeAndMerge) {
  // p11.csv is the file to forge; p10.csv gives the same run numbers under another set-up.
  for (const char* naGodzine : {"11", "10"}) {
    std::vector<std::string> a = opcje(naGodzine);
    a.insert(a.end(),
             {"--csv", sciezka(std::string("p") + naGodzine + ".csv")});
    ASSERT_EQ(uruchom(a).status, 0);
  }
  std::vector<Podrobka> lista = podrobki();
  // A guard on the length of the list: adding or dropping a forgery means changing this number.
  EXPECT_EQ(lista.size(), 34u);
  for (const Podrobka& p : lista) {
    for (bool wznow : {true, false}) {
      // The table is read afresh for each forgery and each way of reading, so edits do not pile
      // up. A resume gets the first 30 rows, a merge all 40.
      Tabela t = tabela(czytaj("p11.csv"), wznow ? ZACHOWANYCH : 40);
      t.inne = tabela(czytaj("p10.csv"), 40).wiersze;
      std::string przed = t.tekst();
      p.zmien(t);
      // An edit that changed nothing would leave a genuine file, and the failure below would then
      // mislead.
      ASSERT_NE(t.tekst(), przed) << p.opis;
      // Cleared first, so that a w.csv found after the run can only be that run's. Removing an
      // absent file is no error.
      fs::remove(katalog / "w.csv");
      std::vector<std::string> a = opcje("11");
      if (wznow) {
        // The resume looks for its kept rows under the output's name with .przerwany added.
        zapiszZeSkrotem("w.csv.przerwany", t.tekst());
        a.insert(a.end(), {"--csv", sciezka("w.csv"), "--wznow"});
      } else {
        zapiszZeSkrotem("p.csv", t.tekst());
        // The merge is given an output file too, so that the last check of the loop means
        // something for it.
        a = {"--polacz", sciezka("p.csv"), "--csv", sciezka("w.csv")};
      }
      WynikProcesu w = uruchom(a);
      std::string opis =
          std::string(p.opis) + (wznow ? " --wznow" : " --polacz");
      EXPECT_EQ(w.status, 2) << opis << "\n" << w.bledy;
      EXPECT_NE(w.bledy.find(wznow ? "opcja --wznow: " : "opcja --polacz: "),
                std::string::npos)
          << opis << "\n"
          << w.bledy;
      // The status alone would also pass for a refusal on other grounds, so the reason is checked
      // as well.
      EXPECT_TRUE(mowi(w.bledy, wznow ? p.wznow : p.polacz)) << opis << "\n"
                                                             << w.bledy;
      EXPECT_FALSE(fs::exists(katalog / "w.csv")) << opis;
    }
  }
}

// The same files unforged are taken, and one without its digest only when
// the user says so.
TEST_F(PodrobkiTest, UnforgedRowsAreTakenAndAMissingDigestOnlyWhenAllowed) {
  std::vector<std::string> a = opcje("11");
  a.insert(a.end(), {"--csv", sciezka("p.csv")});
  ASSERT_EQ(uruchom(a).status, 0);
  std::string caly = czytaj("p.csv");
  Tabela t = tabela(caly, ZACHOWANYCH);
  // Thirty of the forty rows, as an interrupt would leave them, with a matching digest.
  zapiszZeSkrotem("w.csv.przerwany", t.tekst());
  a = opcje("11");
  a.insert(a.end(), {"--csv", sciezka("w.csv"), "--wznow"});
  WynikProcesu w = uruchom(a);
  ASSERT_EQ(w.status, 0) << w.bledy;
  // Thirty kept rows and ten new ones must give, byte for byte, the file of the unbroken run.
  EXPECT_EQ(czytaj("w.csv"), caly);
  EXPECT_EQ(uruchom({"--polacz", sciezka("p.csv")}).status, 0);
  // Only the digest goes; p.csv itself stays as the program wrote it.
  fs::remove(katalog / "p.csv.sha256");
  struct Przypadek {
    std::vector<std::string> dodane;
    int status;
    std::string bledy;
  };
  const Przypadek przypadki[] = {
      {{},
       2,
       "lotnisko-eksperyment: opcja --polacz: '" + sciezka("p.csv") +
           "' nie ma sumy kontrolnej '" + sciezka("p.csv.sha256") + "'"},
      {{"--bez-sumy-kontrolnej"},
       0,
       "uwaga: '" + sciezka("p.csv") + "' nie ma sumy kontrolnej"},
  };
  for (const Przypadek& p : przypadki) {
    std::vector<std::string> m = {"--polacz", sciezka("p.csv")};
    m.insert(m.end(), p.dodane.begin(), p.dodane.end());
    WynikProcesu r = uruchom(m);
    EXPECT_EQ(r.status, p.status) << r.bledy;
    EXPECT_NE(r.bledy.find(p.bledy), std::string::npos) << r.bledy;
    // Exactly one line, so neither the refusal nor the warning comes twice or with other messages.
    EXPECT_EQ(std::count(r.bledy.begin(), r.bledy.end(), '\n'), 1) << r.bledy;
  }
  // Kept rows without their digest, with and without leave to read them.
  fs::remove(katalog / "w.csv");
  // The test does not delete the digest it wrote for the earlier resume. It counts on that
  // successful resume having cleared it away, or the refusal below would not come.
  std::ofstream(katalog / "w.csv.przerwany", std::ios::binary) << t.tekst();
  // This refusal must leave the kept rows in place, because the next run resumes from the same
  // file.
  WynikProcesu bez = uruchom(a);
  EXPECT_EQ(bez.status, 2);
  EXPECT_NE(bez.bledy.find("opcja --wznow: '" + sciezka("w.csv.przerwany") +
                           "' nie ma sumy kontrolnej"),
            std::string::npos)
      << bez.bledy;
  a.push_back("--bez-sumy-kontrolnej");
  WynikProcesu z = uruchom(a);
  EXPECT_EQ(z.status, 0) << z.bledy;
  // Leave to read rows without a digest changes nothing in the result: it is again the file of the
  // unbroken run.
  EXPECT_EQ(czytaj("w.csv"), caly);
  // Said where no file is read, the option is refused, not ignored.
  EXPECT_EQ(uruchom({"-n", "2", "--bez-sumy-kontrolnej"}).status, 2);
}

}  // namespace

}  // namespace lotnisko
