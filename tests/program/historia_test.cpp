// Aircraft records read from the event log agree with the run's report.
#include "historia.h"

#include <gtest/gtest.h>
#include <lotnisko/przebieg.h>

#include <cstdint>

#include "dziennik.h"
#include "samoloty_csv.h"
#include "zdarzenia_csv.h"

namespace lotnisko {

namespace {

Parametry przeciazone() {
  Parametry p;
  p.samolotowNaGodzine = 30.0f;
  p.liczbaBram = 6;
  return p;
}

TEST(HistoriaTest, AircraftRecordsAgreeWithTheReport) {
  const std::pair<Parametry, std::uint32_t> przypadki[] = {
      {Parametry{}, 250}, {Parametry{}, 500}, {przeciazone(), 77}};
  for (const auto& [p, numer] : przypadki) {
    Dziennik d;
    WynikPrzebiegu w = przebiegNumer(p, numer, nullptr, nullptr, &d);
    auto h = historie(d.zdarzenia(), w.czasKonca);
    int czekania = 0, pilne = 0, ladowania = 0, katastrofy = 0, starty = 0;
    for (const HistoriaSamolotu& s : h) {
      czekania += s.minutOczekiwania;
      pilne += s.pilne;
      ladowania += s.ladowanie && !s.pilne;
      katastrofy += s.katastrofa.has_value();
      starty += s.wystartowal.has_value();
      ASSERT_FALSE(s.odcinki.empty());
      EXPECT_EQ(s.odcinki.front().od, s.przylot);
      for (std::size_t i = 1; i < s.odcinki.size(); ++i)
        EXPECT_LE(s.odcinki[i - 1].koniec, s.odcinki[i].od);
    }
    EXPECT_EQ(static_cast<int>(h.size()), w.dodanoSamolotow);
    EXPECT_EQ(czekania, w.sumaCzekania);
    EXPECT_EQ(pilne, w.sumaPilnych);
    EXPECT_EQ(ladowania, w.sumaWyladowanych);
    EXPECT_EQ(katastrofy, w.katastrofy);
    EXPECT_EQ(starty, w.sumaStartow);
  }
}

TEST(HistoriaTest, FilesHaveARowPerEventAndAircraft) {
  Dziennik d;
  WynikPrzebiegu w = przebiegNumer(Parametry{}, 500, nullptr, nullptr, &d);
  auto h = historie(d.zdarzenia(), w.czasKonca);
  std::string z = zdarzeniaCsv(d.zdarzenia());
  std::string s = samolotyCsv(h);
  EXPECT_TRUE(z.starts_with("czas,samolot,zdarzenie,pas,paliwo\n"));
  EXPECT_EQ(std::count(z.begin(), z.end(), '\n'),
            static_cast<long>(d.zdarzenia().size()) + 1);
  EXPECT_EQ(std::count(s.begin(), s.end(), '\n'),
            static_cast<long>(h.size()) + 1);
  EXPECT_NE(z.find("\n13,1,przylot,,70\n"), std::string::npos);
  EXPECT_NE(s.find("\n1,13,70,14,0,1,1,0,20,"), std::string::npos);
}

}  // namespace

}  // namespace lotnisko
