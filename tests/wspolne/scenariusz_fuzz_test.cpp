// Scenario files damaged at random, read as both programs read them: each
// is a set-up that can run, or is refused naming the file and a line.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "katalog_testu.h"
#include "wspolne/bledy.h"
#include "wspolne/ustawienia/opcje_ustawien.h"
#include "wspolne/ustawienia/scenariusz.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

namespace {

// Enough to reach every kind of damage many times, few enough for the
// sanitizer build.
constexpr int MUTACJI = 3000;

// The engine's own numbers alone, so every system makes the same inputs.
class Los {
 public:
  explicit Los(std::uint32_t ziarno) : silnik(ziarno) {}
  std::size_t ponizej(std::size_t n) { return silnik() % n; }

 private:
  std::mt19937 silnik;
};

const char* const ZNAKI[] = {"[", "]", ".",  "\"", "'",  "{",  "}",
                             "=", "#", "\n", "[[", "]]", "\\", ","};
const char* const LICZBY[] = {"1e400",
                              "-1e400",
                              "1e308",
                              "1.7976931348623157e308",
                              "3.4e38",
                              "1e-400",
                              "5e-324",
                              "9223372036854775808",
                              "-0",
                              "-0.0",
                              "nan",
                              "inf",
                              "-inf",
                              "0x7fff",
                              "2147483648",
                              "4294967296",
                              "1_000",
                              "16000001",
                              "99999999999999999999999",
                              "0.0"};

std::vector<std::string> linie(const std::string& tekst) {
  std::vector<std::string> w;
  std::istringstream s(tekst);
  for (std::string l; std::getline(s, l);) w.push_back(l + "\n");
  return w;
}

std::string razem(const std::vector<std::string>& l) {
  std::string t;
  for (const std::string& x : l) t += x;
  return t;
}

// One random damage: a byte changed, a bracket, dot or quote put in, the
// text cut, a line twice, a value made huge or odd.
std::string zepsuj(std::string t, Los& los) {
  std::vector<std::string> l = linie(t);
  switch (los.ponizej(5)) {
    case 0:
      if (!t.empty())
        t[los.ponizej(t.size())] = static_cast<char>(los.ponizej(256));
      return t;
    case 1:
      return t.insert(los.ponizej(t.size() + 1),
                      ZNAKI[los.ponizej(std::size(ZNAKI))]);
    case 2:
      return t.substr(0, los.ponizej(t.size() + 1));
    case 3: {
      if (l.empty()) return t;
      std::size_t i = los.ponizej(l.size());
      l.insert(l.begin() + static_cast<long>(los.ponizej(l.size() + 1)), l[i]);
      return razem(l);
    }
    default: {
      if (l.empty()) return t;
      std::string& x = l[los.ponizej(l.size())];
      std::size_t rowna = x.find("= ");
      if (rowna == std::string::npos) return t;
      std::size_t koniec = x.find(' ', rowna + 2);
      x.replace(rowna + 2, koniec - rowna - 2,
                LICZBY[los.ponizej(std::size(LICZBY))]);
      return razem(l);
    }
  }
}

// The set-up the programs read from the file, checked whole; "" when it is
// taken, else the message.
std::string odczytaj(const std::string& plik) {
  std::vector<const char*> argv = {"program", "--scenariusz", plik.c_str()};
  CLI::App app("test", "program");
  OpcjeUstawien opcje;
  opcje.dodajDo(app);
  std::ostringstream pomoc;
  try {
    czytajWiersz(app, static_cast<int>(argv.size()), argv.data(), pomoc);
    Parametry p = opcje.czytaj(app);
    opcje.sprawdz(p);
    if (!bladParametrow(p).empty()) return "taken yet " + bladParametrow(p);
  } catch (const BladWejscia& b) {
    return b.what();
  }
  return {};
}

TEST(ScenariuszFuzzTest, DamagedFilesRunOrAreRefusedAtALine) {
  KatalogTestu katalog("scenariusz_fuzz");
  const std::string plik = (katalog.sciezka() / "s.toml").string();
  const std::string wzor = tekstScenariusza(Parametry{});
  const std::regex odmowa("opcja --scenariusz: " + plik + ":[0-9]+: .+");
  Los los(20270102);
  int przyjete = 0;
  for (int i = 0; i < MUTACJI; ++i) {
    std::string t = wzor;
    for (std::size_t k = 1 + los.ponizej(3); k > 0; --k) t = zepsuj(t, los);
    std::ofstream(plik, std::ios::binary | std::ios::trunc) << t;
    std::string powod;
    try {
      powod = odczytaj(plik);
    } catch (const std::exception& e) {
      powod = std::string("escaped: ") + e.what();
    }
    if (powod.empty()) {
      ++przyjete;
      continue;
    }
    ASSERT_TRUE(std::regex_match(powod, odmowa))
        << "mutation " << i << ": " << powod << "\n--- input:\n"
        << t;
  }
  // Both outcomes are reached: the damage is neither always harmless nor
  // always fatal.
  EXPECT_GT(przyjete, MUTACJI / 20);
  EXPECT_LT(przyjete, MUTACJI - MUTACJI / 20);
}

}  // namespace

}  // namespace lotnisko
