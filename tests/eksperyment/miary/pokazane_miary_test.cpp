#include "miary/pokazane_miary.h"

#include <gtest/gtest.h>

#include <string>

#include "miary/miary.h"
#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

std::size_t indeks(const char* klucz) {
  return static_cast<std::size_t>(znajdzMiare(klucz) - miary().data());
}

TEST(PokazaneMiaryTest, AListLimitsToItsFiguresOneNameShowsAll) {
  PokazaneMiary jedna = czytajPokazaneMiary("suma_czekania");
  EXPECT_TRUE(jedna.wszystkie());
  EXPECT_EQ(jedna.indeksy().size(), miary().size());

  PokazaneMiary lista =
      czytajPokazaneMiary("suma_czekania,udzial_z_katastrofa,katastrofy");
  EXPECT_FALSE(lista.wszystkie());
  EXPECT_TRUE(lista.udzial);
  // In the order of the figures of a run, as the CSV has them.
  EXPECT_EQ(lista.indeksy(),
            (std::vector<std::size_t>{indeks("katastrofy"),
                                      indeks("suma_czekania")}));
}

TEST(PokazaneMiaryTest, BadListsAreRefusedWithTheName) {
  struct Przypadek {
    const char* lista;
    const char* wKomunikacie;
  };
  for (auto [lista, wKomunikacie] :
       {Przypadek{"paliwo", "'paliwo'"},
        {"katastrofy,", "''"},
        {"katastrofy,starty,katastrofy", "'katastrofy' podana dwa razy"},
        {"udzial_z_katastrofa", "nie moze byc pierwsza"},
        {"udzial_z_katastrofa,katastrofy", "nie moze byc pierwsza"}}) {
    try {
      czytajPokazaneMiary(lista);
      ADD_FAILURE() << lista << " taken";
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(wKomunikacie), std::string::npos)
          << b.what();
    }
  }
}

}  // namespace

}  // namespace lotnisko
