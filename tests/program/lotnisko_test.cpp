// The program lotnisko as a user runs it: a numbered run equals the
// experiment tool's row, bad options run nothing, the page opens in a
// browser.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "katalog_testu.h"

extern char** environ;

namespace lotnisko {

namespace {

namespace fs = std::filesystem;

struct Wynik {
  int status = -1;
  std::string wyjscie;
  std::string bledy;
};

std::string czytajPlik(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Katalog : KatalogTestu {
  Katalog() : KatalogTestu("lotnisko_program") {}
};

// The tests' environment with the variables of the language replaced by
// `jezyk` ("LANG=C"): the program then chooses as a user's shell has it.
std::vector<std::string> srodowisko(const std::vector<std::string>& jezyk) {
  std::vector<std::string> s;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string_view z = *e;
    bool jezyka = false;
    for (const char* n : {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="})
      jezyka = jezyka || z.starts_with(n);
    if (!jezyka) s.emplace_back(z);
  }
  s.insert(s.end(), jezyk.begin(), jezyk.end());
  return s;
}

// Runs a program to its end (killed after `sekund` s), its output and
// errors caught in files of `k`; in the tests' environment, or in `env`.
Wynik wykonaj(const Katalog& k, const std::string& program,
              std::vector<std::string> argumenty,
              std::vector<std::string>* env = nullptr, int sekund = 120) {
  fs::path out = k.sciezka() / ".wyjscie", err = k.sciezka() / ".bledy";
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&akcje, 1, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&akcje, 2, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  argumenty.insert(argumenty.begin(), program);
  std::vector<char*> argv;
  for (std::string& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> zmienne;
  if (env != nullptr)
    for (std::string& z : *env) zmienne.push_back(z.data());
  zmienne.push_back(nullptr);
  pid_t pid = -1;
  Wynik w;
  if (posix_spawn(&pid, program.c_str(), &akcje, nullptr, argv.data(),
                  env != nullptr ? zmienne.data() : environ) != 0)
    return w;
  posix_spawn_file_actions_destroy(&akcje);
  int status = 0;
  const int razy = sekund * 100;
  for (int i = 0; i < razy && waitpid(pid, &status, WNOHANG) != pid; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (i == razy - 1) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << program << " nie skonczyl sie, zabity";
    }
  }
  w.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  w.wyjscie = czytajPlik(out);
  w.bledy = czytajPlik(err);
  fs::remove(out);
  fs::remove(err);
  return w;
}

Wynik lotnisko(const Katalog& k, std::vector<std::string> a,
               std::vector<std::string>* env = nullptr) {
  return wykonaj(k, PROGRAM_LOTNISKO, std::move(a), env);
}

// "L: katastrof 3" -> {"katastrof", 3}: the report's figures by text.
std::map<std::string, std::string> raport(const std::string& wyjscie) {
  std::map<std::string, std::string> r;
  std::istringstream s(wyjscie);
  for (std::string l; std::getline(s, l);) {
    auto spacja = l.rfind(' ');
    if (l.starts_with("L: ") && spacja != std::string::npos)
      r[l.substr(3, spacja - 3)] = l.substr(spacja + 1);
  }
  return r;
}

std::vector<std::string> pola(const std::string& wiersz) {
  std::vector<std::string> p;
  std::istringstream s(wiersz);
  for (std::string x; std::getline(s, x, ',');) p.push_back(x);
  return p;
}

// The experiment tool's CSV row: column name -> value.
std::map<std::string, std::string> wierszCsv(const std::string& csv) {
  std::istringstream s(csv);
  std::string naglowek, wiersz;
  std::getline(s, naglowek);
  std::getline(s, wiersz);
  auto n = pola(naglowek), w = pola(wiersz);
  std::map<std::string, std::string> r;
  for (std::size_t i = 0; i < n.size() && i < w.size(); ++i) r[n[i]] = w[i];
  return r;
}

TEST(LotniskoProgramTest, NumberedRunAsTheExperimentsRow) {
  const std::pair<std::vector<std::string>, std::string> przypadki[] = {
      {{}, "500"},
      {{}, "17"},
      {{"--na-godzine", "12", "--bramy", "6"}, "250"},
      {{"--pasy", "3", "--miejsca", "2"}, "4000000000"},
  };
  Katalog k;
  for (const auto& [ustawienia, numer] : przypadki) {
    std::vector<std::string> a = {"--przebieg", numer, "--bez-sladu"};
    a.insert(a.end(), ustawienia.begin(), ustawienia.end());
    Wynik l = lotnisko(k, a);
    ASSERT_EQ(l.status, 0) << l.bledy;
    std::vector<std::string> e = {"--przebiegi",  "1",     "--baza",
                                  numer,          "--csv", (k / "e.csv"),
                                  "--bez-postepu"};
    e.insert(e.end(), ustawienia.begin(), ustawienia.end());
    Wynik w = wykonaj(k, PROGRAM_EKSPERYMENT, e);
    ASSERT_EQ(w.status, 0) << w.bledy;
    auto r = raport(l.wyjscie);
    auto c = wierszCsv(czytajPlik(k / "e.csv"));
    SCOPED_TRACE("przebieg " + numer);
    EXPECT_EQ(r["katastrof"], c["katastrofy"]);
    EXPECT_EQ(r["suma oczekujacych minut"], c["suma_czekania"]);
    EXPECT_EQ(r["dodano samolotow"], c["dodano_samolotow"]);
    EXPECT_EQ(r["suma startow"], c["starty"]);
    EXPECT_EQ(r["suma wyladowanych"], c["wyladowane"]);
    EXPECT_EQ(r["suma wyladowanych pilnie"], c["pilne_ladowania"]);
  }
}

std::string bezWskaznikow(const std::string& t) {
  std::string w;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t.compare(i, 2, "0x") == 0) {
      w += "<ptr>";
      for (i += 2; i < t.size() && std::isxdigit(t[i]) != 0; ++i) {
      }
      --i;
    } else if (t.compare(i, 5, "<ptr>") == 0) {
      w += "<ptr>";
      i += 4;
    } else {
      w += t[i];
    }
  }
  return w;
}

TEST(LotniskoProgramTest, NumberedRunPrintsTheSavedRun) {
  Katalog k;
  for (const char* numer : {"250", "500"}) {
    Wynik l = lotnisko(k, {"--przebieg", numer});
    ASSERT_EQ(l.status, 0);
    std::string zapisany =
        czytajPlik(std::string(DANE_TESTOWE) + "/przebieg-" + numer + ".txt");
    EXPECT_TRUE(bezWskaznikow(l.wyjscie) == bezWskaznikow(zapisany)) << numer;
    EXPECT_EQ(l.bledy, "");
  }
}

// The trace, banners and report are an output format, not messages: the
// same bytes in every language.
TEST(LotniskoProgramTest, TheSavedRunIsTheSameInEveryLanguage) {
  Katalog k;
  std::string zapisany = bezWskaznikow(
      czytajPlik(std::string(DANE_TESTOWE) + "/przebieg-250.txt"));
  const std::vector<std::string> jezyki[] = {
      {"LANG=C"},
      {},
      {"LC_ALL=C.UTF-8", "LANGUAGE=pl"},
      {"LANG=pl_PL.UTF-8"},
      {"LANG=en_US.UTF-8"},
  };
  for (const std::vector<std::string>& jezyk : jezyki) {
    std::vector<std::string> env = srodowisko(jezyk);
    Wynik l = lotnisko(k, {"--przebieg", "250"}, &env);
    std::string opis = jezyk.empty() ? "bez zmiennych" : jezyk.front();
    ASSERT_EQ(l.status, 0) << opis << ": " << l.bledy;
    EXPECT_TRUE(bezWskaznikow(l.wyjscie) == zapisany) << opis;
    EXPECT_EQ(l.bledy, "") << opis;
  }
}

// The default output of the first 1,000 clock seedings (runs 1..1000, the
// trace included), and the saved runs, in English and in Polish: the same
// bytes. Each language's 1,000 runs go through one shell, which keeps
// only their digest, the pointers taken out as bezWskaznikow does; the
// languages run side by side.
TEST(LotniskoProgramTest, AThousandClockSeedingsAreTheSameInEveryLanguage) {
  const std::vector<std::string> jezyki[] = {
      {"LANG=C"},
      {"LC_ALL=C.UTF-8", "LANGUAGE=pl"},
      {"LANG=pl_PL.UTF-8"},
  };
  const std::string tysiac =
      "set -o pipefail; for i in $(seq 1 1000); do \"$0\" --przebieg \"$i\" "
      "|| exit 1; done | sed -E 's/0x[[:xdigit:]]*/<ptr>/g' | sha256sum";
  std::vector<std::future<Wynik>> skroty;
  for (const std::vector<std::string>& jezyk : jezyki)
    skroty.push_back(std::async(std::launch::async, [&jezyk, &tysiac] {
      Katalog k;
      std::vector<std::string> env = srodowisko(jezyk);
      return wykonaj(k, "/bin/bash", {"-c", tysiac, PROGRAM_LOTNISKO}, &env,
                     600);
    }));
  Katalog k;
  std::string pierwszy;
  for (std::size_t i = 0; i < std::size(jezyki); ++i) {
    SCOPED_TRACE(jezyki[i].front());
    std::vector<std::string> env = srodowisko(jezyki[i]);
    for (const char* numer : {"250", "500"}) {
      Wynik l = lotnisko(k, {"--przebieg", numer}, &env);
      EXPECT_EQ(l.status, 0) << l.bledy;
      EXPECT_TRUE(bezWskaznikow(l.wyjscie) ==
                  bezWskaznikow(czytajPlik(std::string(DANE_TESTOWE) +
                                           "/przebieg-" + numer + ".txt")))
          << numer;
    }
    Wynik w = skroty[i].get();
    ASSERT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie.size(), 68u) << w.wyjscie;  // 64 digits, "  -\n"
    if (i == 0) pierwszy = w.wyjscie;
    EXPECT_EQ(w.wyjscie, pierwszy);
  }
}

// The help and the refusals speak the language of the locale: Polish under
// a Polish one, English under any other, C and none included.
TEST(LotniskoProgramTest, HelpAndRefusalsInTheLanguageOfTheLocale) {
  const std::vector<std::string> ANGIELSKI = {"LANG=C"}, BEZ = {},
                                 EN = {"LANG=en_US.UTF-8"},
                                 PL = {"LC_ALL=C.UTF-8", "LANGUAGE=pl"},
                                 PL_PL = {"LANG=pl_PL.UTF-8"};
  struct Przypadek {
    const std::vector<std::string>* jezyk;
    std::vector<std::string> argumenty;
    int status;
    std::vector<std::string> wyjscie;  // each a part of what is printed
  } const przypadki[] = {
      {&ANGIELSKI,
       {"--help"},
       0,
       {"Usage: lotnisko [OPTIONS]", "One run of the airport simulation",
        "Airport:\n", "--runways,--pasy X",
        "number of runways [runways] (default 2)", "--run,--przebieg N",
        "--show-scenario,--pokaz-scenariusz", "-h,--help", "Other:\n"}},
      {&BEZ, {"--help"}, 0, {"Usage: lotnisko [OPTIONS]", "--runways,--pasy"}},
      {&PL,
       {"--help"},
       0,
       {"Uzycie: lotnisko [OPCJE]", "Jeden przebieg symulacji lotniska",
        "Lotnisko:\n", "--pasy,--runways X",
        "liczba pasow startowych [pasy] (domyslnie 2)", "--przebieg,--run N",
        "--pokaz-scenariusz,--show-scenario", "Inne:\n"}},
      {&PL_PL, {"--help"}, 0, {"Uzycie: lotnisko [OPCJE]", "--pasy,--runways"}},
      {&ANGIELSKI,
       {"--pasy", "dwa"},
       2,
       {"lotnisko: option --runways: bad value 'dwa': not a number\n"}},
      {&EN,
       {"--runways", "2", "--pasy", "3"},
       2,
       {"lotnisko: options --runways and --pasy are one value under two "
        "names; give it once\n"}},
      {&PL,
       {"--runways", "dwa"},
       2,
       {"lotnisko: opcja --pasy: zla wartosc 'dwa': to nie jest liczba\n"}},
      {&PL_PL,
       {"--no-trace", "--bez-sladu"},
       2,
       {"lotnisko: opcje --no-trace i --bez-sladu to jedna wartosc pod "
        "dwiema nazwami; podaj ja raz\n"}},
      // The core's refusals, worded at the edge: wholly in one language.
      {&ANGIELSKI,
       {"--pasy", "0"},
       2,
       {"lotnisko: option --runways: bad value '0': the number of runways "
        "must be at least 1, is 0\n"}},
      {&BEZ,
       {"--fuel-from", "200"},
       2,
       {"lotnisko: bad set-up: the fuel range is empty: its lower end (200) "
        "must be below its upper end (120)\n"}},
      {&PL_PL,
       {"--fuel-from", "200"},
       2,
       {"lotnisko: zle ustawienia: zakres paliwa jest pusty: paliwo od (200) "
        "musi byc mniejsze niz paliwo do (120)\n"}},
      {&ANGIELSKI,
       {"--runways", "3", "--show-scenario"},
       0,
       {"# An airport scenario", "\nrunways = 3  # number of runways"}},
      {&PL,
       {"--runways", "3", "--show-scenario"},
       0,
       {"# Scenariusz lotniska", "\npasy = 3  # liczba pasow startowych"}},
  };
  Katalog k;
  for (const Przypadek& p : przypadki) {
    std::vector<std::string> env = srodowisko(*p.jezyk);
    Wynik l = lotnisko(k, p.argumenty, &env);
    std::string opis =
        (p.jezyk->empty() ? "" : p.jezyk->front()) + " " + p.argumenty.front();
    EXPECT_EQ(l.status, p.status) << opis << ": " << l.bledy;
    const std::string& tekst = p.status == 0 ? l.wyjscie : l.bledy;
    for (const std::string& czesc : p.wyjscie)
      EXPECT_NE(tekst.find(czesc), std::string::npos)
          << opis << ": " << czesc << "\n"
          << tekst;
  }
}

// The run page carries the language it is written in and reads in it; the
// figures of the report are the same in both.
TEST(LotniskoProgramTest, ThePageInTheLanguageOfTheLocale) {
  const struct {
    std::vector<std::string> jezyk;
    std::vector<std::string> czesci;
  } przypadki[] = {
      {{"LANG=C"},
       {"<html lang=\"en\">", "<title>lotnisko: run 7</title>",
        "<caption>Report of the run</caption>",
        "<th>number of runways [runways]",
        "<title>Aircraft 1: arrival 3, fuel 73 min, held 1 min; landing 4 on "
        "runway 1;",
        "<h2>In use</h2>", "'script error: '+m+' (line '+l+')\\n'"}},
      {{"LC_ALL=C.UTF-8", "LANGUAGE=pl"},
       {"<html lang=\"pl\">", "<title>lotnisko: przebieg 7</title>",
        "<caption>Raport przebiegu</caption>",
        "<th>liczba pasow startowych [pasy]",
        "<title>Samolot 1: przylot 3, paliwo 73 min, czekal 1 min; ladowanie 4 "
        "na pasie 1;",
        "<h2>Zajetosc</h2>", "'blad skryptu: '+m+' (wiersz '+l+')\\n'"}},
  };
  Katalog k;
  for (const auto& p : przypadki) {
    std::vector<std::string> env = srodowisko(p.jezyk);
    Wynik l = lotnisko(
        k, {"--przebieg", "7", "--bez-sladu", "--strona", (k / "p.html")},
        &env);
    ASSERT_EQ(l.status, 0) << p.jezyk.front() << ": " << l.bledy;
    std::string strona = czytajPlik(k / "p.html");
    for (const std::string& czesc : p.czesci)
      EXPECT_NE(strona.find(czesc), std::string::npos)
          << p.jezyk.front() << ": " << czesc;
  }
}

TEST(LotniskoProgramTest, BadOptionRunsAndWritesNothing) {
  const std::vector<std::string> przypadki[] = {
      {"--nieznana"},
      {"--przebieg", "x"},
      {"--przebieg", "-1"},
      {"--przebieg", "4294967296"},
      {"--przebieg"},
      {"--pasy", "0"},
      {"--na-godzine", "abc"},
      {"--bez-sladu=tak"},
      {"--samoloty", "--bez-sladu"},
      {"--strona", ""},
      {"--samoloty", "/nie/ma/takiego/katalogu/s.csv"},
      {"nadmiarowy"},
  };
  Katalog k;
  for (std::vector<std::string> a : przypadki) {
    std::string opis = a.front();
    a.insert(a.end(),
             {"--zdarzenia", (k / "z.csv"), "--strona", (k / "p.html")});
    Wynik l = lotnisko(k, a);
    EXPECT_EQ(l.status, 2) << opis;
    EXPECT_EQ(l.wyjscie, "") << opis;
    EXPECT_TRUE(l.bledy.starts_with("lotnisko: ")) << l.bledy;
    EXPECT_EQ(std::count(l.bledy.begin(), l.bledy.end(), '\n'), 1) << l.bledy;
    EXPECT_TRUE(fs::is_empty(k.sciezka())) << opis;
  }
}

TEST(LotniskoProgramTest, LogFilesAndTheReportAgree) {
  Katalog k;
  Wynik l = lotnisko(k, {"--przebieg", "1234", "--bez-sladu", "--zdarzenia",
                         (k / "z.csv"), "--samoloty", (k / "s.csv")});
  ASSERT_EQ(l.status, 0) << l.bledy;
  auto r = raport(l.wyjscie);
  std::map<std::string, int> ile;
  std::istringstream z(czytajPlik(k / "z.csv"));
  std::string wiersz;
  std::getline(z, wiersz);
  EXPECT_EQ(wiersz, "czas,samolot,zdarzenie,pas,paliwo");
  while (std::getline(z, wiersz)) ++ile[pola(wiersz).at(2)];
  EXPECT_EQ(std::to_string(ile["przylot"]), r["dodano samolotow"]);
  EXPECT_EQ(std::to_string(ile["ladowanie"]), r["suma wyladowanych"]);
  EXPECT_EQ(std::to_string(ile["ladowanie_pilne"]),
            r["suma wyladowanych pilnie"]);
  EXPECT_EQ(std::to_string(ile["katastrofa"]), r["katastrof"]);
  EXPECT_EQ(std::to_string(ile["wystartowal"]), r["suma startow"]);
  std::istringstream s(czytajPlik(k / "s.csv"));
  std::getline(s, wiersz);
  int czekania = 0, samolotow = 0;
  while (std::getline(s, wiersz)) {
    czekania += std::stoi(pola(wiersz).at(6));
    ++samolotow;
  }
  EXPECT_EQ(std::to_string(czekania), r["suma oczekujacych minut"]);
  EXPECT_EQ(std::to_string(samolotow), r["dodano samolotow"]);
}

// A run of a schedule: each flight arrives at its minute with its fuel
// (drawn where it gives none), named in the event log, the aircraft CSV
// and the page; replayed by its number, it is the same run.
TEST(LotniskoProgramTest, AScheduledRunNamesItsFlights) {
  Katalog k;
  std::ofstream(k / "r.csv") << "lot,czas,paliwo\nLO2,06:20,40\n"
                                "W6<1,06:05,\nLO1,06:05,3\n";
  const std::vector<std::string> dzien = {
      "--poczatek",  "06:00",       "--rozklad",   (k / "r.csv"),
      "--koniec",    "180",         "--przebieg",  "5",
      "--bez-sladu", "--zdarzenia", (k / "z.csv"), "--samoloty",
      (k / "s.csv"), "--strona",    (k / "p.html")};
  ASSERT_EQ(lotnisko(k, dzien).status, 0);
  std::istringstream z(czytajPlik(k / "z.csv"));
  std::string wiersz;
  std::getline(z, wiersz);
  EXPECT_EQ(wiersz, "czas,samolot,zdarzenie,pas,paliwo,lot");
  std::vector<std::vector<std::string>> przyloty;
  while (std::getline(z, wiersz))
    if (pola(wiersz).at(2) == "przylot") przyloty.push_back(pola(wiersz));
  ASSERT_EQ(przyloty.size(), 3u);
  EXPECT_EQ(przyloty[0], (std::vector<std::string>{"5", "1", "przylot", "",
                                                   przyloty[0][4], "W6<1"}));
  EXPECT_EQ(przyloty[1],
            (std::vector<std::string>{"5", "2", "przylot", "", "3", "LO1"}));
  EXPECT_EQ(przyloty[2],
            (std::vector<std::string>{"20", "3", "przylot", "", "40", "LO2"}));
  std::string samoloty = czytajPlik(k / "s.csv");
  EXPECT_NE(samoloty.find("przyczyna_katastrofy,lot\n1,5,"), std::string::npos)
      << samoloty;
  EXPECT_NE(samoloty.find(",LO2\n"), std::string::npos) << samoloty;
  std::string strona = czytajPlik(k / "p.html");
  EXPECT_NE(strona.find("Samolot 1 (W6&lt;1): przylot 5"), std::string::npos);
  std::string pierwszy = czytajPlik(k / "z.csv");
  ASSERT_EQ(lotnisko(k, dzien).status, 0);
  EXPECT_EQ(czytajPlik(k / "z.csv"), pierwszy);
}

// A malformed schedule is refused naming the file, line and column, before
// anything is written.
TEST(LotniskoProgramTest, AMalformedScheduleRunsAndWritesNothing) {
  Katalog k;
  fs::create_directory(k / "wy");
  std::ofstream(k / "r.csv") << "czas,paliwo\n10,5\n20,-1\n";
  Wynik l =
      lotnisko(k, {"--rozklad", (k / "r.csv"), "--zdarzenia",
                   (k / "wy" / "z.csv"), "--strona", (k / "wy" / "p.html")});
  EXPECT_EQ(l.status, 2);
  EXPECT_EQ(l.wyjscie, "");
  EXPECT_NE(l.bledy.find((k / "r.csv").string() + ":3:4: paliwo: '-1'"),
            std::string::npos)
      << l.bledy;
  EXPECT_TRUE(fs::is_empty(k / "wy"));
}

int zlicz(const std::string& tekst, const std::string& co) {
  int n = 0;
  for (auto i = tekst.find(co); i != std::string::npos;
       i = tekst.find(co, i + 1))
    ++n;
  return n;
}

// Run 1 never fills its runways, gates or stands, so each capacity line
// is drawn at the top of its chart (y 22, under its title), however many
// gates there are:
// from 2^25 on, the count times the chart's height passes an int.
TEST(LotniskoProgramTest, CapacityLineForAHugeNumberOfGates) {
  const std::string linia =
      "<line class=\"pojemnosc\" x1=\"64\" x2=\"1164\" y1=\"22\" y2=\"22\"/>";
  for (const char* bramy : {"25", "33554432", "2147483647"}) {
    Katalog k;
    Wynik l = lotnisko(k, {"--przebieg", "1", "--bez-sladu", "--bramy", bramy,
                           "--strona", (k / "p.html")});
    ASSERT_EQ(l.status, 0) << l.bledy;
    std::string s = czytajPlik(k / "p.html");
    EXPECT_EQ(zlicz(s, "class=\"pojemnosc\" x1"), 3) << bramy;
    EXPECT_EQ(zlicz(s, linia), 3) << bramy;
  }
}

// Past `ulimit -f` a file cannot grow: like a full disk, both programs end
// with status 1 and one line, and the old file stays as it was.
TEST(LotniskoProgramTest, FileOverTheSizeLimitIsLikeAFullDisk) {
  struct Przypadek {
    const char* program;
    std::vector<std::string> opcje;  // the file follows
  };
  const Przypadek przypadki[] = {
      {PROGRAM_LOTNISKO, {"--przebieg", "3", "--bez-sladu", "--zdarzenia"}},
      {PROGRAM_EKSPERYMENT, {"-n", "300", "-b", "1", "--bez-postepu", "--csv"}},
  };
  for (const Przypadek& p : przypadki) {
    Katalog k;
    std::ofstream(k / "w.csv") << "stary\n";
    std::vector<std::string> a = {
        "-c", "ulimit -f 8 && exec \"$0\" \"$@\" > /dev/null", p.program};
    a.insert(a.end(), p.opcje.begin(), p.opcje.end());
    a.push_back(k / "w.csv");
    Wynik w = wykonaj(k, "/bin/sh", a);
    EXPECT_EQ(w.status, 1) << p.program << ": " << w.bledy;
    EXPECT_NE(w.bledy.find("w.csv: plik przekroczylby dozwolony rozmiar"),
              std::string::npos)
        << w.bledy;
    EXPECT_EQ(std::count(w.bledy.begin(), w.bledy.end(), '\n'), 1) << w.bledy;
    EXPECT_EQ(czytajPlik(k / "w.csv"), "stary\n") << p.program;
  }
}

// Too few open files is said in words, whatever the limit at which the
// files fail: never a bare system error number.
TEST(LotniskoProgramTest, TooFewOpenFilesSaysTheCauseInWords) {
  int nieudane = 0;
  for (int limit = 4; limit <= 16; ++limit) {
    Katalog k;
    Wynik w = wykonaj(
        k, "/bin/sh",
        {"-c", "ulimit -n " + std::to_string(limit) + " && exec \"$0\" \"$@\"",
         PROGRAM_LOTNISKO, "--przebieg", "3", "--bez-sladu", "--zdarzenia",
         k / "z.csv", "--samoloty", k / "s.csv", "--strona", k / "s.html"});
    // Too few for the loader or a sanitizer's runtime: the program never
    // got to say anything.
    if (w.status == 0 || !w.bledy.starts_with("lotnisko: ")) continue;
    ++nieudane;
    EXPECT_EQ(w.status, 1) << limit << ": " << w.bledy;
    EXPECT_NE(w.bledy.find("za duzo otwartych plikow"), std::string::npos)
        << limit << ": " << w.bledy;
    EXPECT_EQ(w.bledy.find("numer"), std::string::npos) << w.bledy;
  }
  EXPECT_GT(nieudane, 0);
}

// A day's page reads its axis from the day's start and has a row an hour
// from it (and one more when the last tick's clock jumps past the day);
// the page of a run without a day keeps its minutes and has no such table.
TEST(LotniskoProgramTest, ADaysPageReadsTheClockAndItsHours) {
  Katalog k;
  Wynik l = lotnisko(
      k, {"--przebieg", "3", "--bez-sladu", "--poczatek", "05:00", "--przyloty",
          "06:00=16,08:00=5", "--przyloty-w-minucie", "wszystkie", "--koniec",
          "12:00", "--strona", (k / "d.html")});
  ASSERT_EQ(l.status, 0) << l.bledy;
  std::string d = czytajPlik(k / "d.html");
  EXPECT_NE(d.find(">05:00</text>"), std::string::npos);
  EXPECT_NE(d.find(">godz.</text>"), std::string::npos);
  std::size_t tabela = d.find("<table id=\"godziny\">");
  ASSERT_NE(tabela, std::string::npos);
  EXPECT_GE(zlicz(d.substr(tabela), "<tr><td>"), 7);
  EXPECT_NE(d.find("<tr><td>05:00</td>", tabela), std::string::npos);
  EXPECT_NE(d.find("<tr><td>11:00</td>", tabela), std::string::npos);
  Wynik m = lotnisko(
      k, {"--przebieg", "3", "--bez-sladu", "--strona", (k / "m.html")});
  ASSERT_EQ(m.status, 0) << m.bledy;
  std::string s = czytajPlik(k / "m.html");
  EXPECT_EQ(s.find("<table id=\"godziny\">"), std::string::npos);
  EXPECT_EQ(s.find(">godz.</text>"), std::string::npos);
  EXPECT_NE(s.find(">min</text>"), std::string::npos);
}

// A real browser draws the page: a row for every aircraft, no script
// error.
TEST(LotniskoProgramTest, BrowserOpensThePage) {
  bool ci = std::getenv("CI") != nullptr;
  if (std::system("command -v chromium > /dev/null 2>&1") != 0) {
    if (ci) FAIL() << "brak przegladarki chromium w CI";
    GTEST_SKIP() << "brak przegladarki chromium: test pominiety";
  }
  Katalog k;
  Wynik l = lotnisko(k, {"--przebieg", "500", "--bez-sladu", "--strona",
                         (k / "p.html"), "--samoloty", (k / "s.csv")});
  ASSERT_EQ(l.status, 0) << l.bledy;
  std::string s = czytajPlik(k / "s.csv");
  int samolotow = static_cast<int>(std::count(s.begin(), s.end(), '\n')) - 1;
  std::string plik = "file://" + (k / "p.html").string();
  Wynik d = wykonaj(
      k, "/usr/bin/timeout",
      {"60", "chromium", "--headless", "--no-sandbox", "--disable-gpu",
       "--user-data-dir=" + (k / "profil").string(), "--dump-dom", plik});
  ASSERT_EQ(d.status, 0) << d.bledy;
  EXPECT_EQ(zlicz(d.wyjscie, "<g class=\"s\""), samolotow);
  EXPECT_NE(d.wyjscie.find("<span id=\"wiersze\">" + std::to_string(samolotow) +
                           "</span>"),
            std::string::npos);
  EXPECT_NE(d.wyjscie.find("<pre id=\"bledy\" hidden=\"\"></pre>"),
            std::string::npos);
}

}  // namespace

}  // namespace lotnisko
