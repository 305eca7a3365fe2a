/*
 * Checks how a comma-separated list of figures is read into a PokazaneMiary: which figures it
 * shows, which shares at a value it adds, and which lists it refuses. Each test passes text to
 * czytajPokazaneMiary and looks at the flags, the thresholds in progi and the positions from
 * indeksy(), which count from the start of miary(). Refusals arrive as BladWejscia, and a part of
 * the message is compared.
 */
#include "miary/pokazane_miary.h"

#include <gtest/gtest.h>

#include <string>

#include "miary/miary.h"
#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

// The position comes from pointer subtraction, so klucz must name a figure that miary() holds.
std::size_t indeks(const char* klucz) {
  return static_cast<std::size_t>(znajdzMiare(klucz) - miary().data());
}

TEST(PokazaneMiaryTest, AListLimitsToItsFiguresOneNameShowsAll) {
  PokazaneMiary jedna = czytajPokazaneMiary("suma_czekania");
  EXPECT_TRUE(jedna.wszystkie());
  EXPECT_EQ(jedna.indeksy().size(), miary().size());

  // Three names give only two indices: udzial_z_katastrofa sets the udzial flag and is no figure
  // of a run. The list starts with suma_czekania, yet katastrofy comes first in the result.
  PokazaneMiary lista =
      czytajPokazaneMiary("suma_czekania,udzial_z_katastrofa,katastrofy");
  EXPECT_FALSE(lista.wszystkie());
  EXPECT_TRUE(lista.udzial);
  // In the order of the figures of a run, as the CSV has them.
  EXPECT_EQ(lista.indeksy(),
            (std::vector<std::size_t>{indeks("katastrofy"),
                                      indeks("suma_czekania")}));
}

// A share at a value names any figure of a run and any number, and is
// keyed by its text as given.
TEST(PokazaneMiaryTest, SharesAtAValueAndTheMeanWaitOfAnArrival) {
  struct Przypadek {
    const char* nazwa;
    const char* miara;
    double prog;
  };
  // Only the first element spells out Przypadek; the loop's list takes its element type from it,
  // so it must stay on whichever case is first.
  for (auto [nazwa, miara, prog] :
       {Przypadek{"udzial(katastrofy>=10)", "katastrofy", 10.0},
        {"udzial(maks_czekania>=60)", "maks_czekania", 60.0},
        {"udzial(sredni_czas_oczekiwania>=20.5)", "sredni_czas_oczekiwania",
         20.5},
        {"udzial(ukonczony>=1)", "ukonczony", 1.0},
        {"udzial(katastrofy>=-1)", "katastrofy", -1.0},
        {"udzial(katastrofy>=1e1)", "katastrofy", 10.0}}) {
    // A share may not open a list, so starty leads. It is also the only index expected below: the
    // figure inside the share is not shown for that.
    PokazaneMiary p = czytajPokazaneMiary(std::string("starty,") + nazwa);
    ASSERT_EQ(p.progi.size(), 1u) << nazwa;
    EXPECT_EQ(p.progi[0].miara, indeks(miara)) << nazwa;
    EXPECT_EQ(p.progi[0].prog, prog) << nazwa;
    EXPECT_EQ(p.progi[0].klucz, nazwa);
    EXPECT_FALSE(p.czekanie);
    EXPECT_EQ(p.indeksy(), std::vector<std::size_t>{indeks("starty")});
  }
  // 10 stands before 1 so that sorting the thresholds by value would fail the test.
  PokazaneMiary kilka = czytajPokazaneMiary(
      "katastrofy,udzial(katastrofy>=10),czekanie_na_przylot,"
      "udzial(katastrofy>=1)");
  EXPECT_TRUE(kilka.czekanie);
  EXPECT_FALSE(kilka.udzial);
  // In the order named.
  ASSERT_EQ(kilka.progi.size(), 2u);
  EXPECT_EQ(kilka.progi[0].prog, 10.0);
  EXPECT_EQ(kilka.progi[1].prog, 1.0);
}

TEST(PokazaneMiaryTest, BadListsAreRefusedWithTheName) {
  struct Przypadek {
    const char* lista;
    const char* wKomunikacie;
  };
  // A trailing comma counts as an empty name, hence ''. With "=>" the form itself is refused,
  // while ">=1" alone has the form and fails on its empty figure.
  for (auto [lista, wKomunikacie] :
       {Przypadek{"paliwo", "'paliwo'"},
        {"katastrofy,", "''"},
        {"katastrofy,starty,katastrofy", "'katastrofy' podana dwa razy"},
        {"udzial_z_katastrofa", "nie moze byc pierwsza"},
        {"udzial_z_katastrofa,katastrofy", "nie moze byc pierwsza"},
        {"czekanie_na_przylot", "nie moze byc pierwsza"},
        {"udzial(katastrofy>=10)", "nie moze byc pierwsza"},
        {"katastrofy,czekanie_na_przylot,czekanie_na_przylot", "dwa razy"},
        {"katastrofy,udzial(katastrofy>10)", "udzial(MIARA>=K)"},
        {"katastrofy,udzial(katastrofy=>10)", "udzial(MIARA>=K)"},
        {"katastrofy,udzial(nic>=1)", "nieznana miara 'nic'"},
        {"katastrofy,udzial(>=1)", "nieznana miara ''"},
        {"katastrofy,udzial(katastrofy>=)", "K musi byc liczba"},
        {"katastrofy,udzial(katastrofy>=x)", "K musi byc liczba"},
        {"katastrofy,udzial(katastrofy>=inf)", "K musi byc liczba"},
        {"katastrofy,udzial(katastrofy>=nan)", "K musi byc liczba"},
        {"katastrofy,udzial(katastrofy>=10", "brak ')'"},
        {"katastrofy,udzial(katastrofy>=10)x", "brak ')'"},
        // The same value twice, whatever its text.
        {"katastrofy,udzial(katastrofy>=10),udzial(katastrofy>=1e1)",
         "'udzial(katastrofy>=1e1)' podana dwa razy"}}) {
    try {
      czytajPokazaneMiary(lista);
      // Reached only when nothing was thrown; without it a list wrongly taken would pass
      // unnoticed.
      ADD_FAILURE() << lista << " taken";
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(wKomunikacie), std::string::npos)
          << b.what();
    }
  }
}

}  // namespace

}  // namespace lotnisko
