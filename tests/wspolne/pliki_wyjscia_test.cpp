#include "wspolne/pliki/pliki_wyjscia.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "katalog_testu.h"
#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

namespace fs = std::filesystem;

std::string czytaj(const fs::path& p) {
  std::ifstream plik(p, std::ios::binary);
  std::ostringstream s;
  s << plik.rdbuf();
  return s.str();
}

// Each handle writes its own file, whole or in pieces, and a handle taken
// before others were added still points at its file.
TEST(PlikiWyjsciaTest, EachHandleWritesItsOwnFile) {
  KatalogTestu k("pliki_wyjscia_");
  PlikiWyjscia pliki;
  PlikiWyjscia::Plik a = pliki.dodaj("--a", (k / "a.txt").string());
  PlikiWyjscia::Plik brak = pliki.dodaj("--brak", "");
  PlikiWyjscia::Plik b = pliki.dodaj("--b", (k / "b.txt").string());
  EXPECT_TRUE(a);
  EXPECT_FALSE(brak);
  EXPECT_EQ(a.sciezka(), fs::canonical(k.sciezka()) / "a.txt");
  a.ustawTresc("cala");
  ZapisPliku* kawalki = b.naBiezaco();
  ASSERT_NE(kawalki, nullptr);
  kawalki->dopisz("po ");
  kawalki->dopisz("kawalku");
  EXPECT_FALSE(fs::exists(k / "a.txt"));
  ASSERT_TRUE(pliki.zapisz());
  EXPECT_EQ(czytaj(k / "a.txt"), "cala");
  EXPECT_EQ(czytaj(k / "b.txt"), "po kawalku");
}

// A file not asked for is an empty handle: it has no path, takes no text
// and has no file to write in pieces.
TEST(PlikiWyjsciaTest, AnEmptyHandleDoesNothing) {
  PlikiWyjscia pliki;
  PlikiWyjscia::Plik brak = pliki.dodaj("--csv", "");
  PlikiWyjscia::Plik domyslny;
  for (PlikiWyjscia::Plik* p : {&brak, &domyslny}) {
    EXPECT_FALSE(*p);
    EXPECT_TRUE(p->sciezka().empty());
    p->ustawTresc("nic");
    EXPECT_EQ(p->naBiezaco(), nullptr);
  }
  EXPECT_TRUE(pliki.zapisz());
}

// Two options naming one file are refused before anything is written, and
// an interrupt once the texts are made leaves no file at all.
TEST(PlikiWyjsciaTest, OneFileTwiceIsRefusedAndAnInterruptKeepsNone) {
  KatalogTestu k("pliki_wyjscia_");
  PlikiWyjscia pliki;
  PlikiWyjscia::Plik a = pliki.dodaj("--csv", (k / "a.txt").string());
  try {
    pliki.dodaj("--json", (k / "." / "a.txt").string());
    ADD_FAILURE() << "the same file twice was taken";
  } catch (const BladWejscia& b) {
    EXPECT_EQ(std::string(b.what()),
              "opcje --csv i --json wskazuja ten sam plik '" +
                  (fs::canonical(k.sciezka()) / "a.txt").string() + "'");
  }
  a.ustawTresc("tekst");
  std::atomic<bool> stop{true};
  EXPECT_FALSE(pliki.zapisz(&stop));
  EXPECT_TRUE(fs::is_empty(k.sciezka()));
}

// A file one output puts beside itself (its digest, its kept rows) is no
// place for another output, whichever option comes first.
TEST(PlikiWyjsciaTest, AnOutputWhereAnotherPutsItsFilesIsRefused) {
  KatalogTestu k("pliki_wyjscia_");
  const std::vector<std::string> obok = {".sha256", ".przerwany",
                                         ".przerwany.sha256"};
  struct Przypadek {
    const char* pierwsza;
    const char* druga;
    const char* bledny;  // nullptr: taken
  };
  const Przypadek przypadki[] = {
      {"x.csv", "x.csv.przerwany", "x.csv.przerwany"},
      {"x.csv", "x.csv.sha256", "x.csv.sha256"},
      {"x.csv", "x.csv.przerwany.sha256", "x.csv.przerwany.sha256"},
      {"x.csv.przerwany", "x.csv", "x.csv.przerwany"},
      {"x.csv", "x.csv.json", nullptr},
      {"x.csv", "x.sha256", nullptr},
  };
  for (const Przypadek& p : przypadki) {
    PlikiWyjscia pliki;
    bool csvPierwszy = std::string(p.pierwsza) == "x.csv";
    auto dodaj = [&](const char* nazwa) {
      bool csv = std::string(nazwa) == "x.csv";
      pliki.dodaj(csv ? "--csv" : "--json", (k / nazwa).string(),
                  csv ? obok : std::vector<std::string>{});
    };
    dodaj(p.pierwsza);
    std::string powod;
    try {
      dodaj(p.druga);
    } catch (const BladWejscia& b) {
      powod = b.what();
    }
    if (p.bledny == nullptr) {
      EXPECT_EQ(powod, "") << p.druga;
      continue;
    }
    std::string opcje =
        csvPierwszy ? "opcje --csv i --json: '" : "opcje --json i --csv: '";
    EXPECT_EQ(powod, opcje + (fs::canonical(k.sciezka()) / p.bledny).string() +
                         "' to plik, ktory opcja --csv zostawia obok swojego")
        << p.druga;
  }
  EXPECT_TRUE(fs::is_empty(k.sciezka()));
}

}  // namespace

}  // namespace lotnisko
