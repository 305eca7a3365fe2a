#include "pliki/strumien_czesci.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "katalog_testu.h"
#include "pliki/czytnik_csv.h"
#include "pliki/polaczenie.h"
#include "wspolne/bledy.h"
#include "wspolne/proces.h"

namespace lotnisko {
namespace {

// One run as handed on: its number and the figures of all its points.
struct Przebieg {
  std::uint32_t numer;
  std::vector<double> wiersze;
  bool operator==(const Przebieg&) const = default;
};

class StrumienCzesciTest : public ::testing::Test {
 protected:
  // Slice i/n of a 3-point experiment, as the program writes it.
  std::string czesc(int i, int n) {
    std::string plik =
        (katalog / ("czesc-" + std::to_string(i) + ".csv")).string();
    WynikProcesu w = uruchomProces(
        {PROGRAM_EKSPERYMENT, "-n", "7", "-b", "5", "--przeglad", "pasy=1,2,3",
         "--bez-postepu", "--czesc",
         std::to_string(i) + "/" + std::to_string(n), "--csv", plik},
        "");
    EXPECT_EQ(w.status, 0) << w.bledy;
    return plik;
  }

  // The runs as merging the files whole hands them on.
  static std::vector<Przebieg> wczytane(const std::vector<std::string>& pliki) {
    WczytaneCsv c;
    for (const std::string& p : pliki) {
      std::ifstream f(p, std::ios::binary);
      czytajCsv(f, p, c);
    }
    Wyniki w = polaczWiersze(c);
    std::vector<Przebieg> p;
    przejdz(w,
            [&](std::uint32_t n, std::span<const std::size_t>,
                std::span<const double> x, std::span<const std::string_view>) {
              p.push_back({n, {x.begin(), x.end()}});
            });
    return p;
  }

  static std::vector<Przebieg> strumien(const StrumienCzesci& s) {
    std::vector<Przebieg> p;
    s.oddaj([&](std::uint32_t n, std::span<const std::size_t> punkty,
                std::span<const double> x, std::span<const std::string_view>) {
      EXPECT_EQ(punkty.size(), 3u);
      p.push_back({n, {x.begin(), x.end()}});
    });
    return p;
  }

  KatalogTestu katalog{"strumien_czesci_"};
};

// Slices given in any order stream the runs a whole merge hands on, with
// the same design, base and number of runs, and none of the rows held.
TEST_F(StrumienCzesciTest, SlicesStreamAsTheWholeMergeHandsThemOn) {
  std::vector<std::string> pliki = {czesc(3, 3), czesc(1, 3), czesc(2, 3)};
  std::optional<StrumienCzesci> s = StrumienCzesci::przejrzyj(pliki, false);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->eksperyment().baza, 5u);
  EXPECT_EQ(s->eksperyment().wszystkie, 7u);
  EXPECT_EQ(s->eksperyment().punkty.size(), 3u);
  EXPECT_EQ(s->eksperyment().plan.czynniki.size(), 1u);
  EXPECT_TRUE(s->eksperyment().dane.empty());
  std::vector<Przebieg> p = strumien(*s);
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(p, wczytane(pliki));
}

// Files that are not whole slices of one experiment do not stream: the
// whole merge reads them and says what is wrong, or merges rows in any
// Handing the runs on reads only the figures: a file changed after it was
// checked (a figure edited in place, a row cut off, a row added) is
// refused by its name, whatever the change.
TEST_F(StrumienCzesciTest, FileChangedAfterItsCheckIsRefused) {
  struct Przypadek {
    const char* opis;
    std::string (*zmiana)(std::string);
  };
  const Przypadek przypadki[] = {
      {"liczba",
       [](std::string t) {
         std::size_t i = t.find_last_of("123456789");
         t[i] = t[i] == '1' ? '2' : '1';
         return t;
       }},
      {"bez wiersza",
       [](std::string t) {
         t.pop_back();
         return t.substr(0, t.rfind('\n') + 1);
       }},
      {"wiersz wiecej",
       [](std::string t) {
         std::size_t i = t.rfind('\n', t.size() - 2) + 1;
         return t + t.substr(i);
       }},
  };
  for (const Przypadek& p : przypadki) {
    std::vector<std::string> pliki = {czesc(1, 2), czesc(2, 2)};
    std::optional<StrumienCzesci> s = StrumienCzesci::przejrzyj(pliki, false);
    ASSERT_TRUE(s) << p.opis;
    std::ifstream f(pliki[1], std::ios::binary);
    std::string tekst{std::istreambuf_iterator<char>(f), {}};
    f.close();
    std::ofstream(pliki[1], std::ios::binary) << p.zmiana(tekst);
    try {
      strumien(*s);
      ADD_FAILURE() << p.opis;
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find("czesc-2.csv' zmienil sie"),
                std::string::npos)
          << p.opis << b.what();
    }
  }
}

// order. A file changed after it was checked is refused.
TEST_F(StrumienCzesciTest, OtherFilesAreLeftToTheWholeMerge) {
  std::string a = czesc(1, 2), b = czesc(2, 2);
  EXPECT_FALSE(StrumienCzesci::przejrzyj({a}, false));        // runs missing
  EXPECT_FALSE(StrumienCzesci::przejrzyj({a, a, b}, false));  // a run twice
  EXPECT_FALSE(StrumienCzesci::przejrzyj({a, katalog / "brak.csv", b}, false));
  std::ifstream f(b, std::ios::binary);
  std::string tekst(std::istreambuf_iterator<char>(f), {});
  std::size_t druga = tekst.find('\n', tekst.find('\n') + 1) + 1;
  std::size_t trzecia = tekst.find('\n', druga) + 1;
  std::string zamienione =
      tekst.substr(0, tekst.find('\n') + 1) +
      tekst.substr(druga, trzecia - druga) +
      tekst.substr(tekst.find('\n') + 1, druga - tekst.find('\n') - 1) +
      tekst.substr(trzecia);
  std::filesystem::remove(b + ".sha256");
  std::ofstream(b, std::ios::binary) << zamienione;  // two points swapped
  EXPECT_FALSE(StrumienCzesci::przejrzyj({a, b}, true));
  std::ofstream(b, std::ios::binary) << tekst;
  EXPECT_FALSE(StrumienCzesci::przejrzyj({a, b}, false));  // no digest
  std::optional<StrumienCzesci> s = StrumienCzesci::przejrzyj({a, b}, true);
  ASSERT_TRUE(s);
  std::ofstream(b, std::ios::binary) << zamienione;
  EXPECT_THROW(strumien(*s), BladWejscia);
}

}  // namespace
}  // namespace lotnisko
