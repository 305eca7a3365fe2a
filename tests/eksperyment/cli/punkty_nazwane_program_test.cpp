// Named points through the built program: a planner's list of layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "test_w_katalogu.h"
#include "wspolne/powloka.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

using Json = nlohmann::json;

// The two first layouts leave gates and stands out, so they take the program's base values or
// those given as options. The order here is the order of the points in each plan, table and report
// below, with dzis as point 1. Error messages cite the line of a table's header: dzis starts at
// u.toml:1.
constexpr const char* UKLADY =
    "[[punkt]]\nnazwa = \"dzis\"\npasy = 2\n"
    "[[punkt]]\nnazwa = \"trzeci-pas\"\npasy = 3\n"
    "[[punkt]]\nnazwa = \"mala-plyta\"\npasy = 3\nbramy = 6\nmiejsca = 12\n";

// GoogleTest builds a new fixture for every test, so each one starts with u.toml written afresh
// and may overwrite it without touching the others. Tests run the real executable and then read
// back its exit status, its two output streams and the files it wrote.
class PunktyProgramTest : public TestWKatalogu {
 protected:
  PunktyProgramTest() : TestWKatalogu("punkty_program_test") {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test starts the program. The other one-statement writes below rely on the same
    // thing.
    std::ofstream(sciezka("u.toml")) << UKLADY;
  }

  // The list is taken by value because the program's path has to go in front of it; the caller's
  // own vector stays as it was and can be extended for a second run.
  static WynikProcesu uruchom(std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), PROGRAM_EKSPERYMENT);
    return uruchomProces(argumenty, "");
  }

  // Malformed text makes parse throw, which fails the test. This type sorts object keys, so checks
  // made through it say nothing of their order; bezPolecenia is the helper that keeps it.
  Json json(const std::string& nazwa) const {
    return Json::parse(czytaj(nazwa));
  }
};

// The newline that ends the last row adds no empty element, so the size is the header plus the
// rows of data.
std::vector<std::string> wiersze(const std::string& tekst) {
  std::vector<std::string> w;
  std::istringstream s(tekst);
  for (std::string l; std::getline(s, l);) w.push_back(l);
  return w;
}

// Three layouts times two rates give six points, with the rate changing fastest: 1 and 2 are dzis
// at 6 and 10, 3 and 4 trzeci-pas, 5 and 6 mala-plyta. That is why point 4 of 6 is trzeci-pas at
// 10.
TEST_F(PunktyProgramTest, EveryNamedPointTimesTheSweepInTheSummaries) {
  WynikProcesu w =
      uruchom({"--punkty", sciezka("u.toml"), "--przeglad", "na-godzine=6,10",
               "-n", "30", "-b", "5", "--wzgledem", "dzis", "--csv",
               sciezka("a.csv"), "--json", sciezka("a.json"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_NE(w.wyjscie.find("punkt 4/6: trzeci-pas, na-godzine = 10"),
            std::string::npos)
      << w.wyjscie;
  std::vector<std::string> csv = wiersze(czytaj("a.csv"));
  // One header and 6 * 30 = 180 rows, one for each run of each point. The size is asserted because
  // the indexes up to 6 below depend on it.
  ASSERT_EQ(csv.size(), 1u + 6 * 30);
  EXPECT_EQ(csv[0].rfind("nazwa,pasy,bramy,", 0), 0u);
  // Rows of run 5 of each point, in the order of the plan.
  for (auto [i, poczatek] : {std::pair{1, "dzis,2,"},
                             {3, "trzeci-pas,3,"},
                             {6, "mala-plyta,3,6,12,10,"}})
    EXPECT_EQ(csv[static_cast<std::size_t>(i)].rfind(poczatek, 0), 0u)
        << csv[static_cast<std::size_t>(i)];
  Json j = json("a.json");
  // The extra parentheses are needed: the preprocessor does not see braces as grouping, so the
  // commas in the list would split the macro's arguments.
  EXPECT_EQ(j["manifest"]["nazwy"], (Json{"dzis", "trzeci-pas", "mala-plyta"}));
  ASSERT_EQ(j["punkty"].size(), 6u);
  EXPECT_EQ(j["punkty"][5]["nazwa"], "mala-plyta");
  // The report writes the factor with an underscore, na_godzine, while the option and the text of
  // a point use na-godzine.
  EXPECT_EQ(j["punkty"][5]["czynniki"]["na_godzine"], 10);
  EXPECT_EQ(j["punkty"][5]["parametry"]["bramy"], 6);
  // --wzgledem dzis: each layout against today's at its own rate.
  EXPECT_EQ(j["punkty"][1]["punkt_odniesienia"], true);
  EXPECT_EQ(j["punkty"][3]["punkt_odniesienia"], false);
  // Index 3 is trzeci-pas at 10, so its reference is dzis at 10, not the first dzis point of the
  // plan; index 2, at 6, goes with dzis at 6. Two points are thus baselines, one for each rate.
  EXPECT_EQ(j["punkty"][3]["odniesienie"], "dzis,na-godzine=10");
  EXPECT_EQ(j["punkty"][2]["odniesienie"], "dzis,na-godzine=6");
}

// The first file has no nazwa and its point is named after the file, while the second file's nazwa
// wins over the file name t. Neither sets gates, so --bramy 7 shows through, and the runways come
// from the files.
TEST_F(PunktyProgramTest, ScenarioFilesAreOnePointEachOverTheOptions) {
  std::ofstream(sciezka("dzis.toml")) << "pasy = 2\n";
  std::ofstream(sciezka("t.toml")) << "nazwa = \"trzeci-pas\"\npasy = 3\n";
  WynikProcesu w = uruchom({"--scenariusze", sciezka("dzis.toml"),
                            sciezka("t.toml"), "--bramy", "7", "-n", "20", "-b",
                            "1", "--json", sciezka("s.json"), "--strona",
                            sciezka("s.html"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  Json j = json("s.json");
  ASSERT_EQ(j["punkty"].size(), 2u);
  EXPECT_EQ(j["punkty"][0]["nazwa"], "dzis");
  EXPECT_EQ(j["punkty"][1]["nazwa"], "trzeci-pas");
  EXPECT_EQ(j["punkty"][1]["parametry"]["bramy"], 7);
  EXPECT_EQ(j["punkty"][1]["parametry"]["pasy"], 3);
  std::string strona = czytaj("s.html");
  EXPECT_NE(strona.find("<th>nazwa</th>"), std::string::npos);
  EXPECT_NE(strona.find(">trzeci-pas<"), std::string::npos);
  // Where each point was written, among what repeats the experiment.
  EXPECT_NE(strona.find("<th>punkt trzeci-pas</th><td>" + sciezka("t.toml") +
                        ":1</td>"),
            std::string::npos);
}

TEST_F(PunktyProgramTest, TargetsAndTheBestPointNameTheirPoints) {
  WynikProcesu c = uruchom({"--punkty", sciezka("u.toml"), "--na-godzine", "10",
                            "-b", "1", "-n", "100", "--cel", "katastrofy<0.5",
                            "--json", sciezka("c.json"), "--bez-postepu"});
  ASSERT_EQ(c.status, 0) << c.bledy;
  EXPECT_NE(c.wyjscie.find("nazwa "), std::string::npos) << c.wyjscie;
  // The leading newline ties the name to the start of a row, so a mention of dzis in the middle of
  // some other line does not count.
  EXPECT_NE(c.wyjscie.find("\ndzis "), std::string::npos) << c.wyjscie;
  Json jc = json("c.json");
  EXPECT_EQ(jc["punkty"][0]["nazwa"], "dzis");
  WynikProcesu n =
      uruchom({"--punkty", sciezka("u.toml"), "--na-godzine", "10", "-b", "1",
               "--najlepszy", "min:katastrofy", "--strefa", "0.5", "--json",
               sciezka("n.json"), "--bez-postepu"});
  ASSERT_EQ(n.status, 0) << n.bledy;
  // With a zone of 0.5 crashes the two layouts with three runways may be too close to tell apart,
  // so the test does not say which of them is chosen, only that dzis is not.
  Json jn = json("n.json")["najlepszy"];
  // Two runways crash often at 10 an hour; a third runway rarely.
  EXPECT_NE(jn["nazwa"], "dzis");
  // This has to stop the test when the list is empty, since the next line reads its first element.
  ASSERT_FALSE(jn["odpadniete"].empty());
  EXPECT_EQ(jn["odpadniete"][0]["nazwa"], "dzis");
}

// The page of a question opens on its figure's chart, before the set-up
// and the table of points; the chosen point is set against the runner-up;
// the manifest gives the runs each point took and the most as the most.
TEST_F(PunktyProgramTest, TheBestPointsPageOpensOnItsQuestion) {
  WynikProcesu n = uruchom({"--punkty", sciezka("u.toml"), "--na-godzine", "10",
                            "-b", "1", "--najlepszy", "min:suma_czekania",
                            "--strefa", "50", "--json", sciezka("n.json"),
                            "--strona", sciezka("n.html"), "--bez-postepu"});
  ASSERT_EQ(n.status, 0) << n.bledy;
  std::string s = czytaj("n.html");
  std::size_t pytanie = s.find("<h2 id=\"pytanie\">");
  ASSERT_NE(pytanie, std::string::npos);
  EXPECT_LT(pytanie, s.find("<h2>Eksperyment</h2>"));
  EXPECT_LT(pytanie, s.find("<h2>Punkty"));
  // Both searches start at the question's heading, so they give the same offset only if the first
  // bold text after it is suma_czekania, with no other figure shown in between.
  EXPECT_EQ(s.find("<b>", pytanie), s.find("<b>suma_czekania</b>", pytanie));
  // Its figure once; the others as before.
  EXPECT_EQ(s.find("<b>suma_czekania</b>", pytanie + 1),
            s.rfind("<b>suma_czekania</b>"));
  Json j = json("n.json");
  const Json& najlepszy = j["najlepszy"];
  std::string drugi;
  double najmniej = 1e300;
  // The runner-up is worked out here from the report itself: the question asks for a minimum, so
  // it is the rejected point with the lowest mean. The starting value 1e300 is there only to be
  // beaten by the first mean.
  for (const Json& o : najlepszy["odpadniete"])
    if (o["srednia"].get<double>() < najmniej) {
      najmniej = o["srednia"];
      drugi = o["nazwa"];
    }
  EXPECT_EQ(najlepszy["roznica"]["nazwa"], drugi);
  EXPECT_NE(n.wyjscie.find("roznica parami wybrany minus punkt"),
            std::string::npos);
  // Points can stop after different numbers of runs, so the manifest has a list parallel to the
  // points and one single figure, which must equal the largest entry and not, for example, the
  // first or the sum.
  std::size_t najwiecej = 0;
  for (std::size_t i = 0; i < j["punkty"].size(); ++i) {
    EXPECT_EQ(j["manifest"]["przebiegi_punktow"][i],
              j["punkty"][i]["przebiegi"]);
    najwiecej =
        std::max(najwiecej, j["punkty"][i]["przebiegi"].get<std::size_t>());
  }
  EXPECT_EQ(j["manifest"]["przebiegi"], najwiecej);
  // No limit was given on the command line, so the default one must appear here and on the page.
  EXPECT_EQ(j["manifest"]["maks_przebiegow"], 1000000);
  EXPECT_NE(s.find("na punkt (najwyzej 1000000)"), std::string::npos);
  // Runs fixed by -n keep the manifest as it was, the page as well.
  WynikProcesu z = uruchom({"--punkty", sciezka("u.toml"), "-n", "5", "-b", "1",
                            "--json", sciezka("z.json"), "--strona",
                            sciezka("z.html"), "--bez-postepu"});
  ASSERT_EQ(z.status, 0) << z.bledy;
  EXPECT_FALSE(json("z.json")["manifest"].contains("przebiegi_punktow"));
  // Even the word must be absent: a run without a question gets no such section, heading or
  // anchor.
  EXPECT_EQ(czytaj("z.html").find("pytanie"), std::string::npos);
}

TEST_F(PunktyProgramTest, EveryPointHasItsCostInEveryOutput) {
  WynikProcesu w =
      uruchom({"--punkty", sciezka("u.toml"), "--koszt",
               "80*pasy + 12*bramy + 2*miejsca", "-n", "10", "-b", "1", "--csv",
               sciezka("k.csv"), "--json", sciezka("k.json"), "--strona",
               sciezka("k.html"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  // The base has 25 gates and 5 stands; mala-plyta 6 and 12.
  const double koszty[] = {160 + 300 + 10, 240 + 300 + 10, 240 + 72 + 24};
  EXPECT_NE(w.wyjscie.find("punkt 3/3: mala-plyta, koszt 336"),
            std::string::npos)
      << w.wyjscie;
  Json j = json("k.json");
  EXPECT_EQ(j["manifest"]["koszt"], "80*pasy + 12*bramy + 2*miejsca");
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(j["punkty"][i]["koszt"], koszty[i]) << i;
  std::vector<std::string> csv = wiersze(czytaj("k.csv"));
  EXPECT_EQ(csv[0].rfind("nazwa,koszt,pasy,", 0), 0u) << csv[0];
  // Without a sweep there are three points, so row 3 is the first run of mala-plyta. The cost
  // stands between the name and the settings, and is printed as 336 with no decimals.
  EXPECT_EQ(csv[3].rfind("mala-plyta,336,3,6,12,", 0), 0u) << csv[3];
  EXPECT_NE(czytaj("k.html").find("<th>koszt</th>"), std::string::npos);
  // Without --koszt the files have no such column.
  WynikProcesu bez = uruchom(
      {"-n", "5", "-b", "1", "--csv", sciezka("b.csv"), "--bez-postepu"});
  ASSERT_EQ(bez.status, 0) << bez.bledy;
  // This run has no list of points either, so the name column is gone as well and the header
  // starts with the first setting.
  EXPECT_EQ(czytaj("b.csv").rfind("pasy,", 0), 0u);
}

// At 10 arrivals an hour, 20,000 runs of each (bases 1000 on) gave mean
// crashes: dzis (2 runways, 10 gates) 12.98; 3 runways 8 gates 0.2221
// (sd 0.68, so 0.222 +- 0.01: it just fails < 0.2); 4 runways 5 gates
// 0.0264; 4 runways 8 gates 12 stands 0.00005.
constexpr const char* TANIE =
    "[[punkt]]\nnazwa = \"dzis\"\npasy = 2\nbramy = 10\n"
    "[[punkt]]\nnazwa = \"trzeci-pas-8-bram\"\npasy = 3\nbramy = 8\n"
    "[[punkt]]\nnazwa = \"cztery-pasy\"\npasy = 4\nbramy = 5\n"
    "[[punkt]]\nnazwa = \"duza-plyta\"\npasy = 4\nbramy = 8\n"
    "miejsca = 12\n";

// The designs cost 290, 346, 390 and 440 in the order of the list. The first two miss the target,
// so 390 is the answer, and duza-plyta does not matter though it crashes even less. The claim
// needs both cheaper designs to be shown to fail, not just 390 to pass.
TEST_F(PunktyProgramTest, TheCheapestDesignMeetingTheTargets) {
  std::ofstream(sciezka("t.toml")) << TANIE;
  std::vector<std::string> opcje = {"--punkty",
                                    sciezka("t.toml"),
                                    "--na-godzine",
                                    "10",
                                    "-b",
                                    "1",
                                    "--cel",
                                    "katastrofy<0.2",
                                    "--koszt",
                                    "80*pasy + 12*bramy + 2*miejsca",
                                    "--najlepszy",
                                    "min:koszt",
                                    "--bez-postepu",
                                    "--json",
                                    sciezka("t.json")};
  WynikProcesu w = uruchom(opcje);
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_NE(w.wyjscie.find("najtanszy spelniajacy cele: punkt 3/4 "
                           "(cztery-pasy), koszt 390"),
            std::string::npos)
      << w.wyjscie;
  Json n = json("t.json")["najlepszy"];
  EXPECT_EQ(n["nazwa"], "cztery-pasy");
  EXPECT_EQ(n["koszt"], 390);
  // Nothing is swept here, so the chosen point has an empty object of factors, not null and not a
  // missing key.
  EXPECT_EQ(n["czynniki"], Json::object());
  // The guarantee holds because no cheaper design is left undecided; the second run below shows
  // the opposite case.
  EXPECT_EQ(n["gwarancja"], true);
  // The cheaper 346 just fails its target and is decided so.
  ASSERT_EQ(n["tansze_nie_spelniaja"].size(), 2u);
  EXPECT_EQ(n["tansze_nie_spelniaja"][0]["nazwa"], "dzis");
  EXPECT_EQ(n["tansze_nie_spelniaja"][1]["nazwa"], "trzeci-pas-8-bram");
  EXPECT_EQ(n["tansze_nie_spelniaja"][1]["koszt"], 346);
  // Too few runs to decide it: no answer, and the point is named.
  opcje.insert(opcje.end(), {"-n", "500", "--maks-przebiegow", "1000"});
  WynikProcesu krotko = uruchom(opcje);
  // A question left open is still a successful run: the status is 0, and the report tells it by a
  // null name and a false guarantee.
  ASSERT_EQ(krotko.status, 0) << krotko.bledy;
  Json k = json("t.json")["najlepszy"];
  EXPECT_EQ(k["nazwa"], nullptr);
  EXPECT_EQ(k["gwarancja"], false);
  // The best design that does meet the target is reported as a candidate only, since a cheaper one
  // might still turn out to meet it.
  EXPECT_EQ(k["kandydat"]["nazwa"], "cztery-pasy");
  // Only the 346 design is open. The cheaper dzis, near 13 crashes a run, is far enough from 0.2
  // to be decided even by few runs.
  ASSERT_EQ(k["nierozstrzygniete"].size(), 1u);
  EXPECT_EQ(k["nierozstrzygniete"][0]["nazwa"], "trzeci-pas-8-bram");
  EXPECT_NE(krotko.wyjscie.find("tanszy, nierozstrzygniety: punkt 2/4"),
            std::string::npos)
      << krotko.wyjscie;
}

// The report without what differs between a merge and one whole run.
std::string bezPolecenia(const std::string& tekst) {
  // The ordered type keeps the keys as they were written, so comparing two dumps also checks the
  // order of the fields. The indent of 2 puts them on separate lines, which makes a failed
  // comparison readable.
  auto json = nlohmann::ordered_json::parse(tekst);
  for (const char* klucz : {"polecenie", "wersja", "watki"})
    json["manifest"].erase(klucz);
  return json.dump(2);
}

// The table printed on standard output, without its first line.
std::string tabela(const std::string& wyjscie) {
  // The text is cut at the first blank line, and the two newlines stay at the front of the result.
  // Without a blank line substr gets npos and throws, so the test fails instead of comparing whole
  // outputs.
  return wyjscie.substr(wyjscie.find("\n\n"));
}

const std::string KOSZT = "80*pasy + 12*bramy + 2*miejsca";

// Named points times a sweep, with their cost: the slices carry the list.
class CzesciPunktowTest : public PunktyProgramTest {
 protected:
  // The path u.toml is read when the program runs, so a test that rewrites the file changes the
  // list for later calls. The 23 runs do not divide evenly between two slices, which makes their
  // shares unequal.
  std::vector<std::string> opcje() const {
    return {"--punkty",     sciezka("u.toml"),
            "--przeglad",   "na-godzine=6,10",
            "-n",           "23",
            "-b",           "4",
            "--koszt",      KOSZT,
            "--bez-postepu"};
  }

  // Writes the reference files cale.csv and cale.json that jakCale reads, so a test has to call
  // this before comparing anything.
  WynikProcesu cale() const {
    std::vector<std::string> a = opcje();
    a.insert(a.end(),
             {"--csv", sciezka("cale.csv"), "--json", sciezka("cale.json")});
    return uruchom(a);
  }

  // A slice is asked for its CSV only; the JSON report and the full table come from the merge. The
  // options are the same as for the whole run, apart from --czesc and the output.
  WynikProcesu czesc(const std::string& ktora, const std::string& plik) const {
    std::vector<std::string> a = opcje();
    a.insert(a.end(), {"--czesc", ktora, "--csv", sciezka(plik)});
    return uruchom(a);
  }

  // Compares the three outputs of a run with those of cale(): the CSV byte for byte, the JSON
  // without its run-specific keys, and the table. The files nazwa.csv and nazwa.json must exist
  // already.
  void jakCale(const WynikProcesu& c, const WynikProcesu& w,
               const std::string& nazwa) const {
    EXPECT_EQ(czytaj(nazwa + ".csv"), czytaj("cale.csv"));
    EXPECT_EQ(bezPolecenia(czytaj(nazwa + ".json")),
              bezPolecenia(czytaj("cale.json")));
    EXPECT_EQ(tabela(w.wyjscie), tabela(c.wyjscie));
  }
};

TEST_F(CzesciPunktowTest, SlicesMergedEqualOneWholeRun) {
  WynikProcesu c = cale();
  ASSERT_EQ(c.status, 0) << c.bledy;
  // The slices are made and later named in reverse order, so the result must depend neither on
  // which was run first nor on the order of the arguments.
  ASSERT_EQ(czesc("2/2", "b.csv").status, 0);
  ASSERT_EQ(czesc("1/2", "a.csv").status, 0);
  WynikProcesu w =
      uruchom({"--polacz", sciezka("b.csv"), sciezka("a.csv"), "--koszt", KOSZT,
               "--csv", sciezka("r.csv"), "--json", sciezka("r.json")});
  ASSERT_EQ(w.status, 0) << w.bledy;
  jakCale(c, w, "r");
  EXPECT_NE(w.wyjscie.find("punkt 6/6: mala-plyta, na-godzine = 10, koszt 336"),
            std::string::npos)
      << w.wyjscie;
  // Rows out of order are read whole, and merged all the same.
  std::string a = czytaj("a.csv"), b = czytaj("b.csv");
  // The header comes from b alone, as a is joined from after its first newline; a second header
  // would be a bad row in the middle. The rows of slice 2 now stand before those of slice 1.
  std::ofstream(sciezka("ba.csv")) << b << a.substr(a.find('\n') + 1);
  w = uruchom({"--polacz", sciezka("ba.csv"), "--bez-sumy-kontrolnej",
               "--koszt", KOSZT, "--csv", sciezka("s.csv"), "--json",
               sciezka("s.json")});
  ASSERT_EQ(w.status, 0) << w.bledy;
  jakCale(c, w, "s");
}

TEST_F(CzesciPunktowTest, ResumedAfterAnInterruptEqualsOneWholeRun) {
  WynikProcesu c = cale();
  ASSERT_EQ(c.status, 0) << c.bledy;
  // What an interrupt keeps: the header and the first 9 runs' rows.
  std::vector<std::string> w = wiersze(czytaj("cale.csv"));
  // The resumed run is given only --csv w.csv and finds the kept rows by this name, the output
  // path with .przerwany added.
  std::ofstream zachowane(sciezka("w.csv.przerwany"));
  // Rows go run by run with six points in each, so 1 + 9 * 6 = 55 lines end exactly at the end of
  // a run. Runs 10 to 23 are left for the resumed program to make.
  for (std::size_t i = 0; i < 1 + 9 * 6; ++i) zachowane << w[i] << "\n";
  // This stream lives to the end of the test, so without closing it the last rows could still be
  // in its buffer when the program reads the file.
  zachowane.close();
  std::vector<std::string> a = opcje();
  a.insert(a.end(), {"--csv", sciezka("w.csv"), "--json", sciezka("w.json"),
                     "--wznow", "--bez-sumy-kontrolnej"});
  WynikProcesu d = uruchom(a);
  ASSERT_EQ(d.status, 0) << d.bledy;
  jakCale(c, d, "w");
}

TEST_F(CzesciPunktowTest, SlicesOfAnotherListOrCostAreRefused) {
  ASSERT_EQ(czesc("1/2", "a.csv").status, 0);
  ASSERT_EQ(czesc("2/2", "b.csv").status, 0);
  // The same set-ups under other names: another list.
  std::string inne = UKLADY;
  // Only the first match is replaced, ten characters long, and that is the name. The runways stay
  // 3, so the two lists differ in nothing but a name.
  inne.replace(inne.find("trzeci-pas"), 10, "nowy-pas");
  // From here on opcje() leads to the new list, while a.csv and b.csv were made from the old one.
  // This write therefore has to come after those two slices and before c.csv.
  std::ofstream(sciezka("u.toml")) << inne;
  ASSERT_EQ(czesc("2/2", "c.csv").status, 0);
  struct Przypadek {
    std::vector<std::string> argumenty;
    std::vector<std::string> wKomunikacie;
  };
  const Przypadek przypadki[] = {
      {{"--polacz", sciezka("a.csv"), sciezka("c.csv"), "--koszt", KOSZT},
       {"opcja --polacz", "pliki z roznych eksperymentow", "inna nazwe",
        "c.csv:4"}},
      {{"--polacz", sciezka("a.csv"), sciezka("b.csv")},
       {"opcja --polacz", "kolumne koszt", "--koszt"}},
      {{"--polacz", sciezka("a.csv"), sciezka("b.csv"), "--koszt",
        "80*pasy + 10*bramy"},
       {"opcja --koszt", "punkt 1 kosztuje w plikach 470"}},
      {{"--punkty", sciezka("u.toml"), "--przeglad", "na-godzine=6,10", "-n",
        "23", "-b", "4", "--koszt", KOSZT, "--csv", sciezka("b.csv"), "--wznow",
        "--bez-sumy-kontrolnej"},
       {"opcja --wznow", "b.csv.przerwany"}},
  };
  // Gives the last case something to resume: rows made under the name trzeci-pas, while u.toml now
  // says nowy-pas.
  std::filesystem::copy_file(sciezka("a.csv"), sciezka("b.csv.przerwany"));
  for (const Przypadek& p : przypadki) {
    WynikProcesu w = uruchom(p.argumenty);
    // Refused input exits with 2. The third argument labels a failure, as the first is the same in
    // most cases; a new case needs at least three arguments.
    EXPECT_EQ(w.status, 2) << p.argumenty[2];
    for (const std::string& t : p.wKomunikacie)
      EXPECT_NE(w.bledy.find(t), std::string::npos) << t << " in " << w.bledy;
  }
}

// Submitted with a list named by a relative path, each task of the array
// run from another folder, as a node may: the tasks find the list and the
// merge gives the whole run's files.
TEST_F(CzesciPunktowTest, SlurmTasksTakeTheListAndTheMergeEqualsOneRun) {
  WynikProcesu c = cale();
  ASSERT_EQ(c.status, 0) << c.bledy;
  std::filesystem::create_directories(sciezka("bin"));
  std::filesystem::create_directories(sciezka("gdzie indziej"));
  std::ofstream(sciezka("bin/sbatch")) << "#!/bin/sh\necho 7\n";
  // Without the execute permission the program could not start the script through PATH.
  std::filesystem::permissions(sciezka("bin/sbatch"),
                               std::filesystem::perms(0755));
  // The first word after the shell script becomes $0, the folder to enter, and the rest is run
  // from there unchanged. Passing them as arguments avoids quoting paths inside the script. PATH
  // begins with bin, so the sbatch written above is found first.
  std::vector<std::string> a = {"sh",
                                "-c",
                                "cd \"$0\" && exec \"$@\"",
                                sciezka(""),
                                "env",
                                "PATH=" + sciezka("bin") + ":/usr/bin:/bin",
                                PROGRAM_EKSPERYMENT};
  for (std::string o : opcje())
    a.push_back(o == sciezka("u.toml") ? "u.toml" : o);
  a.insert(a.end(), {"--slurm", "2", "--katalog", "k"});
  WynikProcesu w = uruchomProces(a, "");
  ASSERT_EQ(w.status, 0) << w.bledy;
  // The job script must hold the full path although a relative one was given, since the tasks
  // start elsewhere. It is compared in its shell-quoted form, as it stands in the script.
  EXPECT_NE(czytaj("k/zadanie.sh")
                .find(slowoPowloki("--punkty=" + sciezka("u.toml"))),
            std::string::npos);
  // The task number in the environment is all that tells the two runs apart. Both must finish
  // before the merge script, and they run in reverse order here.
  for (const char* zadanie : {"2", "1"}) {
    WynikProcesu t = uruchomProces(
        {"sh", "-c", "cd \"$0\" && exec \"$@\"", sciezka("gdzie indziej"),
         "env", std::string("SLURM_ARRAY_TASK_ID=") + zadanie, "bash",
         sciezka("k/zadanie.sh")},
        "");
    ASSERT_EQ(t.status, 0) << t.bledy;
  }
  WynikProcesu m = uruchomProces({"bash", sciezka("k/polacz.sh")}, "");
  ASSERT_EQ(m.status, 0) << m.bledy;
  EXPECT_EQ(czytaj("k/wyniki.csv"), czytaj("cale.csv"));
  EXPECT_EQ(bezPolecenia(czytaj("k/wyniki.json")),
            bezPolecenia(czytaj("cale.json")));
  EXPECT_EQ(tabela(czytaj("k/tabela.txt")), tabela(c.wyjscie));
}

// Slices of the cheapest design make their share of the runs up to the
// most, and the merge replays the targets to the whole run's answer.
TEST_F(PunktyProgramTest, TheCheapestDesignFromSlicesIsTheWholeRunsAnswer) {
  std::ofstream(sciezka("t.toml")) << TANIE;
  std::vector<std::string> opcje = {"--punkty",
                                    sciezka("t.toml"),
                                    "--na-godzine",
                                    "10",
                                    "-b",
                                    "1",
                                    "--maks-przebiegow",
                                    "8000",
                                    "--cel",
                                    "katastrofy<0.2",
                                    "--koszt",
                                    KOSZT,
                                    "--najlepszy",
                                    "min:koszt",
                                    "--bez-postepu"};
  std::vector<std::string> a = opcje;
  a.insert(a.end(), {"--json", sciezka("cale.json")});
  WynikProcesu c = uruchom(a);
  ASSERT_EQ(c.status, 0) << c.bledy;
  for (const char* i : {"1", "2"}) {
    std::vector<std::string> s = opcje;
    s.insert(s.end(), {"--czesc", std::string(i) + "/2", "--csv",
                       sciezka(std::string(i) + ".csv")});
    ASSERT_EQ(uruchom(s).status, 0) << i;
  }
  // The merge gets the target, the cost and the question again but no list of points, which it
  // takes from the slices.
  WynikProcesu m =
      uruchom({"--polacz", sciezka("1.csv"), sciezka("2.csv"), "--cel",
               "katastrofy<0.2", "--koszt", KOSZT, "--najlepszy", "min:koszt",
               "-n", "1000", "--json", sciezka("m.json")});
  ASSERT_EQ(m.status, 0) << m.bledy;
  EXPECT_EQ(json("m.json")["najlepszy"], json("cale.json")["najlepszy"]);
  // Equality alone would also hold for two reports without an answer, so the name is checked as
  // well.
  EXPECT_EQ(json("m.json")["najlepszy"]["nazwa"], "cztery-pasy");
  EXPECT_EQ(tabela(m.wyjscie), tabela(c.wyjscie));
}

TEST_F(PunktyProgramTest, BadListsAreRefusedNamingTheOption) {
  // The second table starts on the third line of this file, and that is the place the message must
  // give for the repeated name.
  std::ofstream(sciezka("dwa.toml"))
      << "[[punkt]]\nnazwa = \"a\"\n[[punkt]]\nnazwa = \"a\"\npasy = 3\n";
  std::ofstream(sciezka("dzis.toml")) << "pasy = 2\n";
  struct Przypadek {
    std::vector<std::string> argumenty;
    std::vector<std::string> wKomunikacie;
  };
  // This test writes neither brak.toml nor a.csv. The first must be reported as a bad --punkty,
  // while in the last case the clash of options has to be named, not the absent slice.
  const Przypadek przypadki[] = {
      {{"--punkty", sciezka("dwa.toml")},
       {"opcja --punkty", "dwa.toml:3:", "nazywa sie jak"}},
      {{"--punkty", sciezka("u.toml"), "--scenariusze", sciezka("dzis.toml")},
       {"--punkty", "razem z --scenariusze"}},
      {{"--punkty", sciezka("u.toml"), "--przeglad", "pasy=2,3"},
       {"--przeglad", "ustawia przegladane pasy", "u.toml:1"}},
      {{"--punkty", sciezka("u.toml"), "--wzgledem", "jutro"},
       {"--wzgledem", "'jutro' nie jest punktem planu", "dzis, trzeci-pas"}},
      {{"--punkty", sciezka("brak.toml")}, {"--punkty", "brak.toml"}},
      {{"--koszt", "80*pasy + 3*wiatr"},
       {"opcja --koszt", "'wiatr' nie jest liczba ani ustawieniem"}},
      {{"--najlepszy", "min:koszt", "--koszt", "80*pasy"},
       {"--najlepszy", "potrzebuje opcji --cel"}},
      {{"--najlepszy", "min:koszt", "--cel", "katastrofy<0.1"},
       {"--najlepszy", "potrzebuje opcji --koszt"}},
      // The slices carry their list: a merge is given none.
      {{"--polacz", sciezka("a.csv"), "--punkty", sciezka("u.toml")},
       {"opcja --punkty", "--polacz"}},
  };
  // A case passes only if the status is 2 and all its fragments are on the error stream; they are
  // looked for separately, so their order and the words between them are free.
  for (const Przypadek& p : przypadki) {
    WynikProcesu w = uruchom(p.argumenty);
    EXPECT_EQ(w.status, 2) << p.argumenty[0];
    for (const std::string& s : p.wKomunikacie)
      EXPECT_NE(w.bledy.find(s), std::string::npos) << s << " in " << w.bledy;
  }
}

}  // namespace

}  // namespace lotnisko
