// A replay writes what it always wrote: the event log, the aircraft, the
// page, the quiet report and the trace of runs 1..500 of a table of set-ups,
// digested, against digests taken from the program before its steps learnt
// to skip whom they cannot move and before quiet runs took the engine of
// quiet runs. The files are made as the program makes them.
#include <gtest/gtest.h>
#include <lotnisko/lotnisko.h>
#include <lotnisko/przebieg.h>
#include <lotnisko/raport_konca.h>

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "dziennik.h"
#include "historia.h"
#include "samoloty_csv.h"
#include "strona.h"
#include "wspolne/pliki/sha256.h"
#include "zdarzenia_csv.h"

namespace lotnisko {

namespace {

constexpr std::uint32_t PRZEBIEGOW = 500;
constexpr std::uint32_t SLADOW = 50;  // traces are long: the first runs only

struct Przypadek {
  const char* nazwa;
  Parametry p;
  // Digests of the runs' files one after another, and of the first runs'
  // traces with their pointers blotted out.
  const char* zdarzenia;
  const char* samoloty;
  const char* strona;
  const char* raport;
  const char* slad;
};

// A case is named by its name in test listings.
void PrintTo(const Przypadek& c, std::ostream* o) { *o << c.nazwa; }

Parametry ustawienia(int pasy, int bramy, int miejsca, float naGodzine,
                     double limit, int startow) {
  Parametry p;
  p.liczbaPasow = pasy;
  p.liczbaBram = bramy;
  p.liczbaMiejsc = miejsca;
  p.samolotowNaGodzine = naGodzine;
  p.limitCzasu = limit;
  p.startowDoKonca = startow;
  return p;
}

const Przypadek PRZYPADKI[] = {
    {"domyslne", ustawienia(2, 25, 5, 8.4f, 1e6, 100),
     "4afb5241f7ecb9a699aa6e1dd4bc2fae2e9c052c5acfc5469c25b3bccb2a616d",
     "890b8ab2f5826eab1bb1a7fb7b8b9f446f38043cf2533cd4b5a84569df925902",
     "fdf064e1c050b5655c5438f19ba13964e5bee3c0e7bd0470174249d3c8a3cc1e",
     "3f71dcfb9a375da7f98a95686ecc0f5f27f373046c5da722e2756ae599fa8176",
     "043a99dcd0b82e86dc773514486f32a8d30f21c2bac4047c59e51eab448eb82f"},
    {"przeciazenie", ustawienia(2, 25, 5, 40.0f, 3000, 100),
     "8074f5d417a6baa14a2cb5c9767f4055563820dca6c2747541bc9973c1b935b5",
     "4682eb045b1a0fe1f34fcf4a7871a93aad5ac4f1afe12f763934a981d1241f4a",
     "4d040506e02b68ba2598efe51c30a25218f56ccc1e123287a0d4304954692d4f",
     "dd0191000b75b36082aa09030f43e16074d423bf16cab07e96387fdaa069df4c",
     "173b716d8b6385b63b7ba0697b8f7dbce1ee66a2b5d1bcce27595a1d373537f4"},
    {"jeden_pas", ustawienia(1, 25, 5, 8.4f, 1e6, 100),
     "467473bf37e9ca4b7fd8c2ca1e0c5d0f59185ea989379a6472cf66b2f8975b18",
     "2d224fbf89341df093b25e275e9035dab65a1c7715bb4ae6bcdd07e9e2010faa",
     "904312cff6672adb3dfd95a9c40a4dbce557c4940f85750ff0582bfce453218f",
     "c907da004531843cf58c1072a7d26d666dc317ac4845042aa083d35e15c3812c",
     "dd50017e3ce08dc79305ccf60babf8072bec00bd70ea7f972e530434fe4ea489"},
    {"jedna_brama", ustawienia(2, 1, 5, 8.4f, 1e6, 100),
     "91de0ecae9bcbfd03ea315ec31c3dcdd3edd5d5cef5262ee3b1c87ed6535100f",
     "17b1fe41a9523b805e521121f35572f2a93a7bf93c227a83ae7fec497030d5f1",
     "26ebef7d51bcb9f20aa9bd892e708563be9d807fe2689e67b02d23455d514146",
     "218e3c76c753a6eac09dcf53c960c01d49cee1ab4be31cd5f365c0dad465a96b",
     "e8794ebbfabedc443664c8d66edcde25a055ea8bab6fdd15f6235c196be563ab"},
    {"jedno_miejsce", ustawienia(2, 25, 1, 8.4f, 1e6, 100),
     "4afb5241f7ecb9a699aa6e1dd4bc2fae2e9c052c5acfc5469c25b3bccb2a616d",
     "890b8ab2f5826eab1bb1a7fb7b8b9f446f38043cf2533cd4b5a84569df925902",
     "9c0b0c1cb4aec020cf07a64832791fdf8d49eda3ffeb2f71c21b2e1595963cdf",
     "2207ea64a92f2e2678a1019703ca4aea2565fc2c625f727e25a20f08a25f852e",
     "fe2a0a34d42d1b56301f6ef57a1e02bf0d12a170e71265f7a6fe0bcbc4e7a020"},
    {"krotkie", ustawienia(2, 25, 5, 8.4f, 300, 20),
     "0ace0241a4932e76234ee8a6bb52691d7f9f8cbff4d8631959d2461f19227eb6",
     "442ac17de16a5682207a5a66ca7db92c69a07f92c42df8339e5888c60bd349e7",
     "6797420119ee59cfa1f3af7818c6f09c1596242ff3c96265fc54db462666d549",
     "30632517eb425ce022924f316189de74dd52ecd2f057be42a25b843968d2263d",
     "199155bc0de3305a8fd26e8951933f48d127e4628cd33efe329241ce624a3eee"},
    {"ciasno", ustawienia(1, 1, 1, 20.0f, 2000, 100),
     "1aab0282020549eaaf86adae15d2fcfe2f9e0b58a21d28e77ad747219ed5d1c4",
     "070bfdf4e47364eac7e499e6493f36347844ab425300d8fab25a53b10d3ebdc8",
     "d6f5208f8dcdb46adc5f28c26db90974ee26ca123196728381fd64a3c69e320e",
     "eda5c9d8d3d70deecd5f2fdc0ebc43bfaae97b404ce11308496c57fefa9dcadc",
     "0b3980b746ea6819e2102ff0b4e3b4f4e505bfb7b419a91f6abee60bfb4c32ef"},
};

// The files of one watched run, as `lotnisko --zdarzenia --samoloty
// --strona` writes them.
struct Pliki {
  std::string zdarzenia, samoloty, strona;
};

Pliki plikiPrzebiegu(const Parametry& p, std::uint32_t numer) {
  Dziennik d;
  SiewPrzebiegu siew(numer);
  Lotnisko lotnisko(p);
  lotnisko.ustawObserwatora(&d);
  WynikPrzebiegu w = przeprowadzPrzebieg(lotnisko, p);
  std::vector<HistoriaSamolotu> h = historie(d.zdarzenia(), w.czasKonca);
  return {zdarzeniaCsv(d.zdarzenia()), samolotyCsv(h),
          strona({p, numer, w}, h)};
}

// What `lotnisko --bez-sladu --przebieg N` prints.
std::string cichyRaport(const Parametry& p, std::uint32_t numer) {
  std::ostringstream o;
  o << BANER_STARTU << '\n' << BANER_LADOWAN << '\n';
  wypiszRaportKonca(o, przebiegNumer(p, numer), p);
  return o.str();
}

// "0x" and the hex digits after it become "PTR".
std::string bezWskaznikow(const std::string& tekst) {
  std::string wynik;
  wynik.reserve(tekst.size());
  for (std::size_t i = 0; i < tekst.size();) {
    if (tekst.compare(i, 2, "0x") != 0) {
      wynik += tekst[i++];
      continue;
    }
    wynik += "PTR";
    i += 2;
    while (i < tekst.size() &&
           std::isxdigit(static_cast<unsigned char>(tekst[i])) != 0 &&
           !std::isupper(static_cast<unsigned char>(tekst[i])))
      ++i;
  }
  return wynik;
}

// What `lotnisko --przebieg N` prints, its pointers blotted out.
std::string slad(const Parametry& p, std::uint32_t numer) {
  std::ostringstream o;
  przebiegNumer(p, numer, &o);
  return bezWskaznikow(o.str());
}

class OdtworzenieTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(OdtworzenieTest, FilesReportAndTraceAsBefore) {
  const Przypadek& c = GetParam();
  Sha256 zdarzenia, samoloty, strona, raport, sladow;
  for (std::uint32_t n = 1; n <= PRZEBIEGOW; ++n) {
    Pliki pliki = plikiPrzebiegu(c.p, n);
    zdarzenia.dodaj(pliki.zdarzenia);
    samoloty.dodaj(pliki.samoloty);
    strona.dodaj(pliki.strona);
    raport.dodaj(cichyRaport(c.p, n));
    if (n <= SLADOW) sladow.dodaj(slad(c.p, n));
  }
  EXPECT_EQ(zdarzenia.hex(), c.zdarzenia);
  EXPECT_EQ(samoloty.hex(), c.samoloty);
  EXPECT_EQ(strona.hex(), c.strona);
  EXPECT_EQ(raport.hex(), c.raport);
  EXPECT_EQ(sladow.hex(), c.slad);
}

INSTANTIATE_TEST_SUITE_P(Ustawienia, OdtworzenieTest,
                         ::testing::ValuesIn(PRZYPADKI),
                         [](const auto& przypadek) {
                           return std::string(przypadek.param.nazwa);
                         });

}  // namespace

}  // namespace lotnisko
