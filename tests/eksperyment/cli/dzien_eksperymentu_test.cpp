// The experiment tool on a set-up with a day: its files carry the day, so
// that slices, a resume and the other answers give what one whole run gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "test_w_katalogu.h"
#include "wspolne/pliki/sha256.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

namespace fs = std::filesystem;

using Opcje = std::vector<std::string>;

// A morning bank, a runway closed after noon and a day's end.
const Opcje DZIEN = {"--poczatek",
                     "05:00",
                     "--przyloty",
                     "06:00=16,08:00=5",
                     "--koniec",
                     "18:00",
                     "--przyloty-w-minucie",
                     "wszystkie",
                     "--zamkniecie",
                     "14:00-15:30=1",
                     "--bez-postepu",
                     "-b",
                     "9"};

// Each test starts the real program as a separate process and judges it from outside: its exit
// status, its output and the files it leaves in the test's folder. What a merge or a resume gives
// is compared with a whole run made in the same test, so changed simulation figures alone do not
// break these comparisons.
class DzienEksperymentuTest : public TestWKatalogu {
 protected:
  DzienEksperymentuTest() : TestWKatalogu("dzien_eksperymentu_test") {}

  // `opcje` is a copy because the program's path has to go in front of it; `dodatkowe` goes after,
  // so the command reads program, experiment, then the options of this one run.
  static WynikProcesu uruchom(Opcje opcje, const Opcje& dodatkowe = {}) {
    opcje.insert(opcje.begin(), PROGRAM_EKSPERYMENT);
    opcje.insert(opcje.end(), dodatkowe.begin(), dodatkowe.end());
    return uruchomProces(opcje, "");
  }

  // Copies DZIEN and adds the test's own options at the end, so the shared constant stays as it is
  // for the next call.
  static Opcje zDniem(const Opcje& opcje) {
    Opcje o = DZIEN;
    o.insert(o.end(), opcje.begin(), opcje.end());
    return o;
  }

  // Runs the slices 1/3..3/3 and merges them with `polacz`.
  WynikProcesu czesciPolaczone(const Opcje& opcje, const Opcje& polacz) {
    // The merge is given no option of the day, just the slices' files in the order 1, 2, 3 and
    // then `polacz`. Whatever it knows of the day it has to read from those files.
    Opcje pliki = {"--polacz"};
    for (const char* i : {"1", "2", "3"}) {
      std::string csv = sciezka(std::string(i) + ".csv");
      // The slices differ from one another in `--czesc` and the file name alone. Those names are
      // the same for each call, so a later call in the same test writes over the earlier slices.
      WynikProcesu w = uruchom(
          zDniem(opcje), {"--czesc", std::string(i) + "/3", "--csv", csv});
      // EXPECT and not ASSERT, since a fatal assertion returns without a value and this method has
      // to return a result.
      EXPECT_EQ(w.status, 0) << w.bledy;
      pliki.push_back(csv);
    }
    pliki.insert(pliki.end(), polacz.begin(), polacz.end());
    return uruchom(pliki);
  }
};

// Takes an option of the day and its value out, where given.
void bezOpcji(Opcje& o, const std::string& opcja) {
  // Takes out the first occurrence and the element after it, so `opcja` has to be one that carries
  // a value: "--zamkniecie" goes together with "14:00-15:30=1", while a bare flag would take the
  // next option with it. An option that is not there leaves the list unchanged.
  auto it = std::find(o.begin(), o.end(), opcja);
  if (it != o.end()) o.erase(it, it + 2);
}

// Drops the manifest's entries that may differ between a merge and a whole run, such as the
// command, which is not the same for the two. The ordered type keeps the keys in the file's order,
// so the comparison of the texts also notices keys that changed places.
std::string bezPolecenia(const std::string& tekst) {
  auto json = nlohmann::ordered_json::parse(tekst);
  for (const char* klucz : {"polecenie", "wersja", "watki"})
    json["manifest"].erase(klucz);
  return json.dump(2);
}

// The output without its first line (the version and the threads).
std::string bezPierwszej(const std::string& wyjscie) {
  // The result begins with the newline itself. An output without a newline would make substr
  // throw, so this is for runs already known to have succeeded.
  return wyjscie.substr(wyjscie.find('\n'));
}

// Splits the first line at its commas; a data row can be passed as well. Quoting is not
// understood, and an empty cell at the very end of the line is lost, since getline finds nothing
// more to read there: "a,b," gives two cells.
std::vector<std::string> naglowek(const std::string& csv) {
  std::vector<std::string> p;
  std::istringstream s(csv.substr(0, csv.find('\n')));
  for (std::string pole; std::getline(s, pole, ',');) p.push_back(pole);
  return p;
}

TEST_F(DzienEksperymentuTest, SlicesOfADayMergedEqualOneWholeRun) {
  // The plans cover a list, a range with a step, and two swept options at once. The last one names
  // 1.2 before 1, so the merge has to give the points in the whole run's order, whatever their
  // size.
  const Opcje plany[] = {
      {"-n", "24", "--przeglad", "pasy=1,2"},
      {"-n", "12", "--przeglad", "skala-przylotow=1:1.5:0.1"},
      {"-n", "12", "--przeglad", "skala-przylotow=1.2,1", "--przeglad",
       "bramy=3,5"},
  };
  for (const Opcje& plan : plany) {
    WynikProcesu caly = uruchom(zDniem(plan), {"--csv", sciezka("cale.csv"),
                                               "--json", sciezka("cale.json")});
    ASSERT_EQ(caly.status, 0) << caly.bledy;
    WynikProcesu razem = czesciPolaczone(
        plan, {"--csv", sciezka("razem.csv"), "--json", sciezka("razem.json")});
    ASSERT_EQ(razem.status, 0) << razem.bledy;
    // The rows have to agree byte for byte; just the report and the printed table are first
    // stripped of what depends on how the program was started.
    EXPECT_EQ(czytaj("razem.csv"), czytaj("cale.csv")) << plan.back();
    EXPECT_EQ(bezPolecenia(czytaj("razem.json")),
              bezPolecenia(czytaj("cale.json")))
        << plan.back();
    EXPECT_EQ(bezPierwszej(razem.wyjscie), bezPierwszej(caly.wyjscie))
        << plan.back();
    // The merge was never told the day, so these two values in its report can have come from the
    // slices alone.
    auto parametry =
        nlohmann::json::parse(czytaj("razem.json"))["manifest"]["parametry"];
    EXPECT_EQ(parametry["zamkniecie"], "14:00-15:30=1");
    EXPECT_EQ(parametry["poczatek"], "05:00");
  }
}

// The day's columns follow the set-up's, a cell each value, empty while it
// is the default; a file of no day has none of them.
TEST_F(DzienEksperymentuTest, TheDaysColumnsOnlyWhereTheDesignHasADay) {
  ASSERT_EQ(uruchom(zDniem({"-n", "2"}), {"--csv", sciezka("d.csv")}).status,
            0);
  ASSERT_EQ(uruchom({"-n", "2", "--csv", sciezka("b.csv")}).status, 0);
  std::vector<std::string> d = naglowek(czytaj("d.csv"));
  std::vector<std::string> b = naglowek(czytaj("b.csv"));
  const std::vector<std::string> dzien = {"poczatek",
                                          "koniec",
                                          "skala_przylotow",
                                          "przyloty_w_minucie",
                                          "przyloty",
                                          "zamkniecie",
                                          "rozklad",
                                          "opoznienie_srednia",
                                          "opoznienie_odchylenie"};
  // The place is fixed by number, and the ASSERT below checks it before it is used. In the plain
  // file "baza" comes right after it; in the day's file the nine columns take places 17 to 25 and
  // push the rest along.
  const std::size_t kolowanie = 16;
  ASSERT_EQ(b[kolowanie], "kolowanie");
  EXPECT_EQ(b[kolowanie + 1], "baza");
  for (std::size_t i = 0; i < dzien.size(); ++i)
    EXPECT_EQ(d[kolowanie + 1 + i], dzien[i]);
  EXPECT_EQ(d.size(), b.size() + dzien.size());
  // The rows from the first one after the header to the end of the file.
  std::string wiersz = czytaj("d.csv").substr(czytaj("d.csv").find('\n') + 1);
  // The day's end is kept as minutes from its start: 05:00 to 18:00 is 13 hours, so 780. The comma
  // in the option's list of arrivals turns into a semicolon, which keeps the list in one cell. The
  // commas at both ends of the text make the outer cells match whole.
  EXPECT_NE(
      wiersz.find(",05:00,780,,wszystkie,06:00=16;08:00=5,14:00-15:30=1,"),
      std::string::npos)
      << wiersz;
}

// Slices of two days are two experiments, even with the same points.
TEST_F(DzienEksperymentuTest, MergeRefusesSlicesOfDifferentDays) {
  const Opcje plan = {"-n", "6", "--przeglad", "pasy=1,2"};
  // The first slice is made once, with the unchanged day; each variant below then makes its own
  // second slice over the previous one.
  ASSERT_EQ(uruchom(zDniem(plan), {"--czesc", "1/2", "--csv", sciezka("1.csv")})
                .status,
            0);
  std::ofstream(sciezka("r.csv")) << "czas\n06:00\n06:30\n";
  // Two of these options, `--zamkniecie` and `--koniec`, replace a value of DZIEN;
  // `--skala-przylotow` and `--rozklad` are not in it and are added.
  const Opcje inne[] = {
      {"--zamkniecie", "14:00-15:00=1"}, {"--zamkniecie", "14:00-15:00=0/3"},
      {"--skala-przylotow", "1.1"},      {"--koniec", "17:00"},
      {"--rozklad", sciezka("r.csv")},
  };
  for (const Opcje& inny : inne) {
    Opcje o = zDniem(plan);
    // The old value goes before the new one is added, so the option is not given twice.
    bezOpcji(o, inny[0]);
    o.insert(o.end(), inny.begin(), inny.end());
    // The slice by itself is a valid experiment and has to succeed; the refusal belongs to the
    // merge.
    ASSERT_EQ(uruchom(o, {"--czesc", "2/2", "--csv", sciezka("2.csv")}).status,
              0)
        << inny[0];
    WynikProcesu w = uruchom({"--polacz", sciezka("1.csv"), sciezka("2.csv")});
    EXPECT_EQ(w.status, 2) << inny[0];
    EXPECT_NE(w.bledy.find("pliki z roznych eksperymentow: punkt 1 ma inne "
                           "ustawienia"),
              std::string::npos)
        << w.bledy;
  }
}

// Slices of a schedule that changed between them are no experiment: the
// merge names the file that is not the one the runs were made of.
TEST_F(DzienEksperymentuTest, MergeRefusesSlicesOfAChangedSchedule) {
  std::ofstream(sciezka("r.csv")) << "czas,lot\n06:00,A\n06:30,B\n";
  const Opcje plan = zDniem({"-n", "6", "--rozklad", sciezka("r.csv")});
  ASSERT_EQ(uruchom(plan, {"--czesc", "1/2", "--csv", sciezka("1.csv")}).status,
            0);
  // The same path gets new contents, one arrival moved from 06:30 to 06:31. Both slices have the
  // same options, so nothing but the schedule's contents can tell them apart.
  std::ofstream(sciezka("r.csv")) << "czas,lot\n06:00,A\n06:31,B\n";
  ASSERT_EQ(uruchom(plan, {"--czesc", "2/2", "--csv", sciezka("2.csv")}).status,
            0);
  WynikProcesu w = uruchom({"--polacz", sciezka("1.csv"), sciezka("2.csv")});
  EXPECT_EQ(w.status, 2);
  EXPECT_NE(w.bledy.find("1.csv:2:"), std::string::npos) << w.bledy;
  EXPECT_NE(w.bledy.find("zmienil sie od zapisu przebiegow"), std::string::npos)
      << w.bledy;
}

// A resume reads the kept rows of the day back; rows of another day are
// refused naming the value.
TEST_F(DzienEksperymentuTest, AResumeOfADayEqualsOneWholeRun) {
  const Opcje plan = {"-n", "20", "--przeglad", "pasy=1,2"};
  WynikProcesu caly = uruchom(zDniem(plan), {"--csv", sciezka("cale.csv")});
  ASSERT_EQ(caly.status, 0) << caly.bledy;
  std::string cale = czytaj("cale.csv");
  std::size_t koniec = 0;
  // Moves past 15 newlines: the header and 14 of the 40 rows (20 runs at 2 points). The file must
  // have that many lines, since a failed find gives npos, and npos + 1 is 0, the start again.
  for (int i = 0; i < 15; ++i) koniec = cale.find('\n', koniec) + 1;
  std::string zachowane = cale.substr(0, koniec);
  // Leaves behind what an interrupted run would: the kept rows and their digest, under the names
  // `--wznow` is to find. The rows are written in binary so that the bytes on disk are those the
  // digest was counted from.
  auto zachowaj = [&](const std::string& nazwa) {
    std::ofstream(sciezka(nazwa + ".przerwany"), std::ios::binary) << zachowane;
    std::ofstream(sciezka(nazwa + ".przerwany.sha256"))
        << sha256(zachowane) << "  " << nazwa << ".przerwany\n";
  };
  zachowaj("w.csv");
  WynikProcesu w =
      uruchom(zDniem(plan), {"--wznow", "--csv", sciezka("w.csv")});
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_EQ(czytaj("w.csv"), cale);
  // A second name gives the refused resume its own kept rows, apart from those the first resume
  // has already used.
  zachowaj("v.csv");
  Opcje inny = zDniem(plan);
  bezOpcji(inny, "--zamkniecie");
  WynikProcesu v = uruchom(inny, {"--wznow", "--csv", sciezka("v.csv")});
  EXPECT_EQ(v.status, 2);
  EXPECT_NE(v.bledy.find("wiersz innego eksperymentu: punkt 1 ma zamkniecie "
                         "14:00-15:30=1, a te opcje daja domyslna"),
            std::string::npos)
      << v.bledy;
}

// Targets, the best point and differences give from slices what they give
// from one run of the day.
TEST_F(DzienEksperymentuTest, AnswersOfTheToolFromSlicesOfADay) {
  struct Przypadek {
    // Given to the whole run and to each slice.
    Opcje opcje;
    Opcje polacz;          // the merge's own options
    const char* ostatnia;  // the answer's line, in both outputs
  };
  const Przypadek przypadki[] = {
      {{"-n", "100", "--przeglad", "pasy=1,2,3", "--cel", "katastrofy<5",
        "--maks-przebiegow", "400"},
       {"-n", "100", "--cel", "katastrofy<5"},
       "najmniejsze pasy spelniajace wszystkie cele: 3"},
      {{"--przeglad", "bramy=2,3,4", "--najlepszy", "min:suma_czekania",
        "--strefa", "100", "--maks-przebiegow", "60"},
       {"--najlepszy", "min:suma_czekania", "--strefa", "100"},
       "wybrany"},
      {{"-n", "30", "--przeglad", "pasy=1,2"},
       {"--wzgledem", "pasy=1"},
       "roznica parami wzgledem pasy = 1"},
  };
  for (const Przypadek& p : przypadki) {
    Opcje cale = p.opcje;
    // A difference is asked for at the merge and not of the slices, so here the whole run has to
    // be given the option separately. In the other cases the study's options are already in
    // `opcje`. The check looks at the first option, so `--wzgledem` has to stand first in
    // `polacz`.
    if (p.polacz[0] == "--wzgledem")
      cale.insert(cale.end(), p.polacz.begin(), p.polacz.end());
    WynikProcesu caly = uruchom(zDniem(cale));
    ASSERT_EQ(caly.status, 0) << caly.bledy;
    WynikProcesu razem = czesciPolaczone(p.opcje, p.polacz);
    ASSERT_EQ(razem.status, 0) << razem.bledy;
    // The comparison runs from the answer's first occurrence to the end of the output, so what is
    // printed above it may differ. The ASSERTs stop the test before substr could be called with
    // npos.
    std::size_t u = caly.wyjscie.find(p.ostatnia);
    ASSERT_NE(u, std::string::npos) << caly.wyjscie;
    std::size_t r = razem.wyjscie.find(p.ostatnia);
    ASSERT_NE(r, std::string::npos) << razem.wyjscie;
    EXPECT_EQ(razem.wyjscie.substr(r), caly.wyjscie.substr(u)) << p.ostatnia;
  }
}

// Runs until a precision run the day: each ends at the day's end, complete.
TEST_F(DzienEksperymentuTest, RunsUntilAPrecisionRunTheDay) {
  WynikProcesu w =
      uruchom(zDniem({"--dokladnosc", "0.1", "--csv", sciezka("d.csv"),
                      "--maks-przebiegow", "400"}));
  ASSERT_EQ(w.status, 0) << w.bledy;
  std::istringstream csv(czytaj("d.csv"));
  std::string linia;
  std::getline(csv, linia);
  std::vector<std::string> n = naglowek(linia + "\n");
  // Finds a column by its name, so that the test does not depend on the order of columns. An
  // unknown name gives n.size(), which is past the last cell, so `k` has to be spelled as in the
  // header.
  auto kol = [&](const char* k) {
    return static_cast<std::size_t>(std::find(n.begin(), n.end(), k) -
                                    n.begin());
  };
  std::size_t wierszy = 0;
  for (; std::getline(csv, linia); ++wierszy) {
    std::vector<std::string> p = naglowek(linia + "\n");
    double koniec = std::stod(p[kol("czas_konca")]);
    // The day lasts 780 minutes, 05:00 to 18:00, and a run may end less than one minute after
    // that.
    EXPECT_GE(koniec, 780.0);
    EXPECT_LT(koniec, 781.0);
    EXPECT_EQ(p[kol("ukonczony")], "1");
  }
  // Without rows the loop above would check nothing and still pass.
  EXPECT_GT(wierszy, 1u);
}

}  // namespace

}  // namespace lotnisko
