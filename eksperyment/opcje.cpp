#include "opcje.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <thread>

#include "opcje_najlepszego.h"
#include "plan/odniesienia.h"
#include "plan/slurm.h"
#include "wspolne/bledy.h"
#include "wspolne/liczby.h"
#include "wspolne/opcje_ustawien.h"
#include "wspolne/scenariusz.h"
#include "wspolne/ustawienia.h"
#include "wspolne/wersja.h"
#include "wspolne/wiersz_polecen.h"
#include "wyjscie/wykres.h"

namespace lotnisko {

namespace {

// The options given on the command line, each as "--name=value" (a flag
// as "--name"), that `wybierz` accepts by long name, in order of the help.

std::vector<std::string> podaneOpcje(
    const CLI::App& app,
    const std::function<bool(const std::string&)>& wybierz) {
  std::vector<std::string> wynik;
  for (const CLI::Option* o : app.get_options()) {
    std::string nazwa = o->get_name();
    if (o->count() == 0 || !wybierz(nazwa)) continue;
    bool flaga = o->get_expected_min() == 0;
    for (const std::string& wartosc : o->results())
      wynik.push_back(flaga ? nazwa : nazwa + "=" + wartosc);
  }
  return wynik;
}

constexpr long long NAJWIECEJ_WATKOW = 1024;
constexpr long long NAJWIEKSZY_NUMER =
    std::numeric_limits<std::uint32_t>::max();

// The command line as written, before any value is checked.
struct Teksty {
  std::string przebiegi = "1000";
  std::string baza;
  std::string watki;
  OpcjeUstawien ustawienia;
  std::vector<std::string> przeglady;
  std::string czesc = "1/1";
  std::string csv;
  std::string json;
  std::string wykres;
  std::string strona;
  std::string osie;
  std::string miara = "katastrofy";
  std::string ufnosc = "0.95";
  bool jednostronnie = false;
  std::string kwantyle = "0.05,0.5,0.95";
  std::string wzgledem;
  std::string dokladnosc;
  bool dokladnoscBezwzgledna = false;
  std::string maksPrzebiegow = "1000000";
  std::vector<std::string> cele;
  std::vector<std::string> polacz;
  bool wznow = false;
  bool bezSumyKontrolnej = false;
  bool bezPostepu = false;
  bool wersja = false;
  std::string slurm;
  std::string katalog;
  std::string sbatch;
  TekstyNajlepszego najlepszy;
};

// Studies that show what each option of a decision is for.
constexpr const char* PRZYKLADY =
    "Przyklady badan:\n"
    "  Czy trzeci pas sie oplaca? Roznica parami (przebieg n z 3 pasami minus "
    "przebieg n z 2, te same liczby losowe), jej przedzial i wykres "
    "roznic:\n"
    "    lotnisko-eksperyment --przeglad pasy=2,3 --wzgledem pasy=2 -n 2000 "
    "--wykres trzeci-pas.png\n"
    "  Jak zle bywa przy 12 przylotach na godzine? Przedzialy 99% i kwantyle "
    "ogona kazdej miary:\n"
    "    lotnisko-eksperyment --na-godzine 12 -n 5000 --ufnosc 0.99 "
    "--kwantyle 0.5,0.9,0.99\n"
    "  Ile przylotow na godzine znosi lotnisko? Tyle przebiegow kazdego "
    "punktu, by srednia czekania "
    "byla znana z dokladnoscia 2%:\n"
    "    lotnisko-eksperyment --przeglad na-godzine=4:16:4 --dokladnosc 0.02 "
    "--miara sredni_czas_oczekiwania --maks-przebiegow 100000\n"
    "  Srednia katastrof z dokladnoscia +-0.01 samolotu (polowa przedzialu "
    "w jednostkach miary):\n"
    "    lotnisko-eksperyment --na-godzine 10 --dokladnosc 0.01 "
    "--dokladnosc-bezwzgledna --miara katastrofy\n"
    "  Ile bram potrzeba, by przy 10 przylotach na godzine katastrof bylo "
    "srednio mniej niz 0.1 na przebieg, z ufnoscia 95% dla calej odpowiedzi? "
    "Werdykt kazdego punktu i najmniejsza liczba bram dla 2, 3 i 4 pasow:\n"
    "    lotnisko-eksperyment --przeglad bramy=1,2,3,4,5,6,8,10,12,16,25 "
    "--przeglad pasy=2,3,4 --na-godzine 10 --cel 'katastrofy<0.1' -b 1\n"
    "  Ile najwyzej wynosi udzial przebiegow z katastrofa przy 4 pasach i "
    "8 bramach? Granice jednostronne 95% i dokladny przedzial udzialu:\n"
    "    lotnisko-eksperyment --pasy 4 --bramy 8 --na-godzine 10 -n 1000 "
    "--jednostronnie --miara katastrofy,udzial_z_katastrofa\n"
    "  Wiersze CSV na standardowe wyjscie, do potoku (tabela idzie wtedy "
    "na standardowe wyjscie bledow):\n"
    "    lotnisko-eksperyment -n 100 -b 1 --csv -\n"
    "  Czesc 1 z 2 na jednej maszynie (na drugiej --czesc 2/2 --csv b.csv, "
    "reszta opcji i --baza te same):\n"
    "    lotnisko-eksperyment -n 100000 -b 7 --czesc 1/2 --csv a.csv\n"
    "  Potem jedno podsumowanie obu czesci, jak z jednej maszyny:\n"
    "    lotnisko-eksperyment --polacz a.csv b.csv --json raport.json";

unsigned rdzenie() { return std::max(1u, std::thread::hardware_concurrency()); }

void opcjePrzebiegow(CLI::App& app, Teksty& t) {
  const std::string g = "Przebiegi";
  dodajOpcje(app, "-n,--przebiegi", t.przebiegi, "N",
             "liczba przebiegow kazdego punktu; przy --cel pierwsza partia "
             "(domyslnie 1000)",
             g);
  dodajOpcje(app, "-b,--baza", t.baza, "NUMER",
             "numer pierwszego przebiegu; przebiegi maja numery BAZA..BAZA+N-1 "
             "(domyslnie: z zegara, wypisany na wyjsciu)",
             g);
  dodajOpcje(app, "-j,--watki", t.watki, "N",
             "liczba watkow (domyslnie: wszystkie rdzenie, tu " +
                 std::to_string(rdzenie()) +
                 "; w zadaniu Slurm SLURM_CPUS_PER_TASK)",
             g);
  app.add_option("--przeglad", t.przeglady,
                 "przeglad jednego ustawienia, np. na-godzine=4:14:1 lub "
                 "pasy=1,2,3; kilka opcji --przeglad (kazda innego "
                 "ustawienia) daje wszystkie kombinacje wartosci, ostatnie "
                 "ustawienie zmienia sie najszybciej; kazdy punkt ma te same "
                 "numery przebiegow (domyslnie: brak)")
      ->option_text("NAZWA=OD:DO:KROK|NAZWA=A,B,...")
      ->allow_extra_args(false)
      ->group(g);
}

void opcjePlikow(CLI::App& app, Teksty& t) {
  const std::string g = "Wyniki";
  dodajOpcje(app, "--csv", t.csv, "PLIK",
             "zapisz wiersz na kazdy przebieg kazdego punktu; - to "
             "standardowe wyjscie, a tabela idzie wtedy na standardowe "
             "wyjscie bledow (domyslnie: nie)",
             g);
  dodajOpcje(app, "--json", t.json, "PLIK",
             "zapisz podsumowania i opis eksperymentu; - jak przy --csv "
             "(domyslnie: nie)",
             g);
  dodajOpcje(
      app, "--wykres", t.wykres, "PLIK.svg|PLIK.png",
      "narysuj miare: przy przegladzie srednia z przedzialem ufnosci, bez "
      "przegladu histogram (domyslnie: nie)",
      g);
  dodajOpcje(app, "--strona", t.strona, "PLIK.html",
             "zapisz eksperyment jako jedna strone HTML: polecenie, punkty, "
             "wykresy i przebiegi do odtworzenia (domyslnie: nie)",
             g);
  dodajOpcje(
      app, "--wykres-osie", t.osie, "X[,LINIE]",
      "ktore czynniki narysowac: X na osi poziomej, LINIE jako osobna linia "
      "dla kazdej wartosci; pozostale czynniki maja swoja pierwsza wartosc "
      "(domyslnie: jedyny czynnik, albo z dwoch pierwszy na osi i drugi "
      "jako linie; przy wiecej niz dwoch trzeba wybrac)",
      g);
}

void opcjePodsumowan(CLI::App& app, Teksty& t) {
  const std::string g = "Wyniki";
  dodajOpcje(app, "-m,--miara", t.miara, "MIARA[,MIARA...]",
             "miara wykresu, --dokladnosc i przebiegow z najmniejsza i "
             "najwieksza wartoscia: " +
                 kluczeMiar() +
                 " (domyslnie katastrofy); lista kilku miar ogranicza do "
                 "nich tabele i JSON (pierwsza jest miara wykresu), a moze "
                 "dodac " +
                 UDZIAL_Z_KATASTROFA +
                 ": udzial przebiegow z co najmniej jedna katastrofa z "
                 "dokladnym przedzialem Clopper-Pearsona",
             g);
  dodajOpcje(app, "--ufnosc", t.ufnosc, "P",
             "poziom ufnosci kazdego przedzialu, w (0, 1), np. 0.99 "
             "(domyslnie 0.95)",
             g);
}

// How the summaries describe each figure: bounds, percentiles, baseline.
void opcjeOpisow(CLI::App& app, Teksty& t) {
  const std::string g = "Wyniki";
  app.add_flag("--jednostronnie", t.jednostronnie,
               "zamiast przedzialu dwie granice jednostronne, kazda z "
               "ufnoscia --ufnosc: srednia >= dolna i srednia <= gorna "
               "(kolumny 'dolna' i 'gorna'; w JSON granice_jednostronne)")
      ->group(g);
  dodajOpcje(app, "--kwantyle", t.kwantyle, "P,P,...",
             "kwantyle kazdej miary w tabeli i JSON, dokladne (jak po "
             "posortowaniu), kazdy raz, np. 0.5,0.99 (domyslnie 0.05,0.5,0.95)",
             g);
  dodajOpcje(app, "--wzgledem", t.wzgledem, "NAZWA=WARTOSC[,...]",
             "punkt odniesienia przegladu, np. pasy=2: dla innych punktow "
             "srednia roznica parami (przebieg n minus przebieg n punktu "
             "odniesienia), jej przedzial ufnosci i zmiana wzgledna; wykres "
             "pokazuje roznice; czynniki nie wymienione maja wartosci "
             "punktu, wiec pasy=2 porownuje w kazdym poziomie pozostalych "
             "czynnikow (domyslnie: brak)",
             g);
  app.add_flag("--bez-postepu", t.bezPostepu,
               "nie pokazuj postepu na standardowym wyjsciu bledow (domyslnie "
               "pokazuje, gdy to terminal)")
      ->group(g);
}

void opcjeDokladnosci(CLI::App& app, Teksty& t) {
  const std::string g = "Dokladnosc zamiast liczby przebiegow";
  dodajOpcje(
      app, "--dokladnosc", t.dokladnosc, "E",
      "wykonuj przebiegi kazdego punktu partiami, az polowa przedzialu "
      "ufnosci miary --miara bedzie najwyzej E razy |srednia|, np. 0.05; "
      "zamiast -n (domyslnie: nie)",
      g);
  app.add_flag("--dokladnosc-bezwzgledna", t.dokladnoscBezwzgledna,
               "polowa przedzialu najwyzej E (w jednostkach miary), a nie "
               "E razy |srednia|")
      ->group(g);
  dodajOpcje(app, "--maks-przebiegow", t.maksPrzebiegow, "N",
             "najwiecej przebiegow punktu przy --dokladnosc, --cel i "
             "--najlepszy (domyslnie 1000000)",
             g);
}

void opcjeCelow(CLI::App& app, Teksty& t) {
  app.add_option(
         "--cel", t.cele,
         "cel, ktory musi spelnic srednia miary w kazdym punkcie, np. "
         "'katastrofy<0.1' (albo <=, >, >=; kilka opcji --cel: wszystkie "
         "naraz). Kazdy punkt dostaje werdykt spelnia, nie_spelnia albo "
         "nierozstrzygniety z jednostronnej granicy ufnosci sredniej (Student "
         "t, a dla miary 0/1 dokladna Clopper-Pearsona): najpierw -n "
         "przebiegow (domyslnie 1000: granica t bywa zbyt optymistyczna dla "
         "rzadkich, skosnych zliczen z malej proby, wiec mniejsza pierwsza "
         "partia jest niebezpieczna), potem partie podwajajace liczbe "
         "przebiegow tylko dla nierozstrzygnietych punktow, najwyzej do "
         "--maks-przebiegow. --ufnosc to ufnosc calej odpowiedzi: poprawka "
         "Bonferroniego na punkty x cele x spojrzenia. Na koniec, dla kazdej "
         "kombinacji pozostalych czynnikow, najmniejsza wartosc pierwszego "
         "czynnika spelniajaca wszystkie cele (albo zaden). Z --czesc kazda "
         "czesc wykonuje staly zakres numerow 1..--maks-przebiegow (podaj "
         "maksimum, na ktore cie stac), a werdykty daje --polacz z tym "
         "samym -n i --cel")
      ->option_text("'MIARA<PROG'")
      ->allow_extra_args(false)
      ->group("Cele");
}

void opcjeRozproszenia(CLI::App& app, Teksty& t) {
  const std::string g = "Praca na wielu maszynach";
  dodajOpcje(app, "--czesc", t.czesc, "I/N|slurm[/N]",
             "wykonaj tylko I-ta z N czesci numerow przebiegow; slurm: w "
             "zadaniu tablicy Slurm I to SLURM_ARRAY_TASK_ID, a N rozmiar "
             "tablicy albo podane (domyslnie 1/1)",
             g);
  app.add_option("--polacz", t.polacz,
                 "nie wykonuj przebiegow, tylko polacz pliki CSV (np. czesci "
                 "z wielu maszyn) i podsumuj je jak jeden eksperyment")
      ->option_text("PLIK...")
      ->group(g);
}

void opcjeSlurma(CLI::App& app, Teksty& t) {
  const std::string g = "Praca na wielu maszynach";
  dodajOpcje(app, "--slurm", t.slurm, "N",
             "nie wykonuj przebiegow, tylko wyslij eksperyment do Slurm: "
             "tablica N zadan (kazde swoja czesc) i polaczenie po niej; "
             "potrzebuje --katalog",
             g);
  dodajOpcje(app, "--katalog", t.katalog, "KATALOG",
             "przy --slurm: skrypty, czesci i wyniki (wyniki.csv, "
             "wyniki.json, tabela.txt, wykres, strona)",
             g);
  dodajOpcje(app, "--sbatch", t.sbatch, "'OPCJE'",
             "przy --slurm: wlasne opcje sbatch obu zadan, np. "
             "'--partition=p --cpus-per-task=8' (dzielone na slowa)",
             g);
}

void opcjaWznowienia(CLI::App& app, Teksty& t) {
  app.add_flag("--wznow", t.wznow,
               "dokoncz eksperyment przerwany Ctrl-C: wczytaj gotowe wiersze "
               "z PLIK.csv.przerwany (zostawia go przerwanie przy --csv "
               "PLIK.csv), wykonaj tylko brakujace przebiegi, zapisz pliki "
               "jak bez przerwy i usun PLIK.csv.przerwany; pozostale opcje "
               "takie jak w przerwanym poleceniu")
      ->group("Przebiegi");
  app.add_flag("--bez-sumy-kontrolnej", t.bezSumyKontrolnej,
               "przy --wznow i --polacz: wczytaj tez plik CSV bez sumy "
               "kontrolnej PLIK.sha256 (inaczej odrzucony), z ostrzezeniem")
      ->group("Przebiegi");
}

void przygotuj(CLI::App& app, Teksty& t) {
  app.get_formatter()->column_width(34);
  opcjePrzebiegow(app, t);
  opcjaWznowienia(app, t);
  t.ustawienia.dodajDo(app);
  opcjePlikow(app, t);
  opcjePodsumowan(app, t);
  opcjeOpisow(app, t);
  opcjeDokladnosci(app, t);
  opcjeCelow(app, t);
  dodajOpcjeNajlepszego(app, t.najlepszy);
  opcjeRozproszenia(app, t);
  opcjeSlurma(app, t);
  app.set_help_flag("-h,--help", "pokaz te pomoc i zakoncz")->group("Inne");
  app.add_flag("-V,--version", t.wersja, "pokaz wersje i zakoncz")
      ->group("Inne");
  app.footer(
      "Przyloty: lotnisko przyjmuje najwyzej jeden przylot na minute i "
      "losuje czas do nastepnego (wykladniczo, srednio 60/NA-GODZINE minut) "
      "od minuty, w ktorej przylecial poprzedni. Dlatego przy 8.4 na "
      "godzine przylatuje srednio ok. 7.86 na godzine, a powyzej 60 na "
      "godzine przylot jest w kazdej minucie.\n\n" +
      std::string(PRZYKLADY));
}

template <class Czytaj>
auto czytajWartosc(const std::string& opcja, const std::string& tekst,
                   Czytaj czytaj) {
  try {
    return czytaj(tekst);
  } catch (const BladWejscia& b) {
    zlaWartosc(opcja, tekst, b.what());
  }
}

// A fraction in [0, 1], or in (0, 1) when the ends are no answer.
double ulamek(const std::string& opcja, const std::string& tekst,
              bool zKoncami) {
  auto x = czytajRzeczywista(tekst);
  if (!x) zlaWartosc(opcja, tekst, nieLiczba(tekst));
  if (zKoncami && !(*x >= 0.0 && *x <= 1.0))
    zlaWartosc(opcja, tekst, "musi byc w [0, 1]");
  if (!zKoncami && !(*x > 0.0 && *x < 1.0))
    zlaWartosc(opcja, tekst, "musi byc w (0, 1)");
  return *x;
}

// A level or a quantile names a column ("99.9% od", "p99.9"), written
// exactly: as a percent it keeps at most this many places after the point.
constexpr std::size_t MIEJSC_PROCENTU = 15;

double poziom(const std::string& opcja, const std::string& tekst,
              bool zKoncami) {
  double x = ulamek(opcja, tekst, zKoncami);
  if (miejscPoKropce(tekstProcentu(x)) > MIEJSC_PROCENTU)
    zlaWartosc(opcja, tekst,
               "najwyzej " + std::to_string(MIEJSC_PROCENTU + 2) +
                   " cyfr po kropce, by nazwa kolumny podala go dokladnie");
  return x;
}

std::vector<double> kwantyle(const std::string& tekst) {
  std::vector<double> k;
  std::string_view reszta = tekst;
  for (std::size_t przecinek = 0; przecinek != std::string_view::npos;) {
    przecinek = reszta.find(',');
    std::string jeden(reszta.substr(0, przecinek));
    k.push_back(poziom("--kwantyle", jeden, true));
    // One column per quantile, and one key in the JSON report.
    if (std::count(k.begin(), k.end(), k.back()) > 1)
      zlaWartosc("--kwantyle", tekst, "kwantyl " + jeden + " podany dwa razy");
    reszta.remove_prefix(przecinek == std::string_view::npos ? reszta.size()
                                                             : przecinek + 1);
  }
  return k;
}

void czytajPoziomy(const CLI::App& app, const Teksty& t, Opcje& o) {
  o.ufnosc = poziom("--ufnosc", t.ufnosc, false);
  o.jednostronnie = t.jednostronnie;
  o.kwantyle = kwantyle(t.kwantyle);
  if (app.count("--wzgledem") != 0 && t.wzgledem.empty())
    zlaWartosc("--wzgledem", t.wzgledem,
               "pusta; podaj punkt odniesienia, np. pasy=2");
  o.wzgledem = t.wzgledem;
}

std::uint32_t maksPrzebiegow(const Teksty& t) {
  return static_cast<std::uint32_t>(
      liczbaOd("--maks-przebiegow", t.maksPrzebiegow, 2, NAJWIEKSZY_NUMER,
               "liczba przebiegow"));
}

// Choosing the best decides, like a precision, how many runs a point
// takes: --maks-przebiegow bounds them.
void czytajWybor(const CLI::App& app, const Teksty& t, Opcje& o) {
  o.najlepszy = czytajNajlepszy(app, t.najlepszy);
  if (!o.najlepszy) return;
  o.maksPrzebiegow = maksPrzebiegow(t);
  o.najlepszy->wybor.maksPrzebiegow = o.maksPrzebiegow;
}

// With --dokladnosc the results say how many runs a point needs: -n has
// no meaning, and --maks-przebiegow bounds the run numbers instead.
void czytajDokladnosc(const CLI::App& app, const Teksty& t, Opcje& o) {
  if (app.count("--dokladnosc") == 0) {
    if (app.count("--dokladnosc-bezwzgledna") != 0)
      throw BladWejscia(
          "opcja --dokladnosc-bezwzgledna dziala tylko z --dokladnosc");
    if (app.count("--maks-przebiegow") != 0 && o.cele.empty() && !o.najlepszy)
      throw BladWejscia(
          "opcja --maks-przebiegow dziala tylko z --dokladnosc, --cel albo "
          "--najlepszy");
    return;
  }
  auto e = czytajRzeczywista(t.dokladnosc);
  if (!e && t.dokladnosc.find(',') != std::string::npos)
    zlaWartosc("--dokladnosc", t.dokladnosc, nieLiczba(t.dokladnosc));
  if (!e || !(*e > 0.0) || !std::isfinite(*e))
    zlaWartosc("--dokladnosc", t.dokladnosc, "musi byc liczba dodatnia");
  if (app.count("--przebiegi") != 0)
    throw BladWejscia(
        "opcje --przebiegi i --dokladnosc wykluczaja sie (przy --dokladnosc "
        "przebiegi ogranicza --maks-przebiegow)");
  o.dokladnosc = *e;
  o.dokladnoscBezwzgledna = t.dokladnoscBezwzgledna;
  o.maksPrzebiegow = maksPrzebiegow(t);
}

void czytajPrzebiegi(const CLI::App& app, const Teksty& t, Opcje& o) {
  o.przebiegi = o.dokladnosc || !o.cele.empty() || o.najlepszy
                    ? o.maksPrzebiegow
                    : static_cast<std::uint32_t>(
                          liczbaOd("--przebiegi", t.przebiegi, 1,
                                   NAJWIEKSZY_NUMER, "liczba przebiegow"));
  if (app.count("--baza") != 0)
    o.baza = static_cast<std::uint32_t>(
        liczbaOd("--baza", t.baza, 0, NAJWIEKSZY_NUMER - o.przebiegi + 1,
                 "baza (z liczba przebiegow)"));
  o.watki =
      app.count("--watki") == 0
          ? watkiSlurma(srodowiskoProcesu()).value_or(rdzenie())
          : static_cast<unsigned>(liczbaOd("--watki", t.watki, 1,
                                           NAJWIECEJ_WATKOW, "liczba watkow"));
  o.czesc = czytajWartosc("--czesc", t.czesc, [](const std::string& x) {
    return czescZSlurma(x) ? czescSlurma(x, srodowiskoProcesu())
                           : czytajCzesc(x);
  });
  // How many runs a point takes is known only at its end.
  if (o.dokladnosc && !o.czesc.cale())
    zlaWartosc("--czesc", t.czesc,
               "nie dziala z --dokladnosc (liczba przebiegow punktu wychodzi "
               "dopiero z wynikow, nie da sie jej podzielic z gory)");
  if (o.czesc.z > o.przebiegi)
    zlaWartosc("--czesc", t.czesc, "wiecej czesci niz przebiegow");
  // Slices made on different machines must share their run numbers.
  if (!o.czesc.cale() && !o.baza)
    zlaWartosc("--czesc", t.czesc, "czesci potrzebuja opcji --baza");
}

// A value swept and also fixed by its own option: which one was meant?
void czytajOpcjePrzegladu(const CLI::App& app, const Teksty& t, Opcje& o) {
  for (const std::string& tekst : t.przeglady) {
    Przeglad p = czytajWartosc("--przeglad", tekst, czytajPrzeglad);
    std::string opcja = opcjaUstawienia(*p.ustawienie);
    if (app.count(opcja) != 0)
      zlaWartosc("--przeglad", tekst,
                 "ustawienie jest juz dane opcja " + opcja);
    try {
      dodajCzynnik(o.plan, std::move(p));
    } catch (const BladWejscia& b) {
      zlaWartosc("--przeglad", tekst, b.what());
    }
  }
}

// Values checked alone may still not agree: each point that will run is
// checked whole.
void sprawdzPunkty(const Teksty& t, const Opcje& o) {
  if (!o.polacz.empty()) return;
  for (const Parametry& p : punktyPlanu(o.plan, o.parametry))
    t.ustawienia.sprawdz(p);
}

// "-" is standard output for the files a pipe can take; a plot is not one.
bool naStandardowe(std::string_view opcja, const std::string& plik) {
  return plik == "-" && opcja != "--wykres";
}

void czytajWyniki(const CLI::App& app, const Teksty& t, Opcje& o) {
  for (auto [opcja, plik] : {std::pair{"--csv", &t.csv},
                             {"--json", &t.json},
                             {"--wykres", &t.wykres},
                             {"--strona", &t.strona}})
    if (app.count(opcja) != 0 && !naStandardowe(opcja, *plik))
      sprawdzNazwe(opcja, *plik);
  if (t.csv == "-" && t.json == "-")
    throw BladWejscia(
        "opcje --csv i --json nie moga obie pisac na standardowe wyjscie (-)");
  for (const std::string& plik : t.polacz) sprawdzNazwe("--polacz", plik);
  o.csv = t.csv;
  o.json = t.json;
  o.wykres = t.wykres;
  o.strona = t.strona;
  if (!o.wykres.empty() && !formatWykresu(o.wykres))
    zlaWartosc("--wykres", o.wykres,
               "plik musi miec rozszerzenie .svg lub .png");
  o.osie = t.osie;
  if (!o.osie.empty() && o.wykres.empty())
    throw BladWejscia("opcja --wykres-osie potrzebuje opcji --wykres");
  o.pokazane = czytajWartosc("--miara", t.miara, czytajPokazaneMiary);
  o.miara = znajdzMiare(t.miara.substr(0, t.miara.find(',')));
  o.bezPostepu = t.bezPostepu;
  o.wznow = t.wznow;
  o.bezSumyKontrolnej = t.bezSumyKontrolnej;
  if (o.bezSumyKontrolnej && !o.wznow && t.polacz.empty())
    throw BladWejscia(
        "opcja --bez-sumy-kontrolnej dotyczy tylko --wznow i --polacz");
  // The kept rows lie beside the CSV file.
  if (o.wznow && o.csv.empty())
    throw BladWejscia(
        "opcja --wznow potrzebuje opcji --csv (przerwany eksperyment "
        "zostawia gotowe wiersze w PLIK.csv.przerwany)");
  if (o.wznow && o.csv == "-")
    throw BladWejscia(
        "opcja --wznow nie dziala z --csv - (wiersze na standardowym "
        "wyjsciu nie zostaja zachowane)");
}

std::vector<MiaraCelu> miaryCelow() {
  std::vector<MiaraCelu> m;
  for (const Miara& x : miary())
    m.push_back({x.klucz, x.dziedzina == Dziedzina::Flaga});
  return m;
}

// Each point runs as long as its verdict needs: a precision asks for
// another length, and differences need pairs the points stop making at
// different counts.
void sprawdzCele(const CLI::App& app, const Teksty& t) {
  if (app.count("--dokladnosc") != 0)
    throw BladWejscia(
        "opcje --cel i --dokladnosc wykluczaja sie (przy --cel punkt ma "
        "tyle przebiegow, ile potrzeba do werdyktu)");
  if (!t.wzgledem.empty())
    throw BladWejscia(
        "opcja --wzgledem nie dziala z --cel (punkty koncza po roznej "
        "liczbie przebiegow, wiec nie maja wspolnych par)");
}

// Targets run each point in batches: the first of -n runs, the last ending
// at --maks-przebiegow.
void czytajCele(const CLI::App& app, const Teksty& t, Opcje& o) {
  const std::vector<MiaraCelu> m = miaryCelow();
  for (const std::string& tekst : t.cele)
    o.cele.push_back(czytajWartosc("--cel", tekst, [&m](const std::string& x) {
      return czytajCel(x, m);
    }));
  if (o.cele.empty()) return;
  sprawdzCele(app, t);
  o.pierwszaPartia = static_cast<std::uint32_t>(
      liczbaOd("--przebiegi", t.przebiegi, 2, NAJWIEKSZY_NUMER,
               "liczba przebiegow pierwszej partii"));
  o.maksPrzebiegow = static_cast<std::uint32_t>(
      liczbaOd("--maks-przebiegow", t.maksPrzebiegow, 2, NAJWIEKSZY_NUMER,
               "liczba przebiegow"));
  if (o.pierwszaPartia > o.maksPrzebiegow)
    zlaWartosc("--przebiegi", t.przebiegi,
               "pierwsza partia wieksza niz --maks-przebiegow (" +
                   t.maksPrzebiegow + ")");
}

// Merging reads the runs from files: options that shape runs have no
// meaning there, and silently ignoring one would mislead.
void sprawdzPolaczenie(const CLI::App& app, Opcje& o, const Teksty& t) {
  o.polacz = t.polacz;
  if (app.count("--polacz") == 0) return;
  std::vector<std::string> przebiegowe = {"--przebiegi",
                                          "--baza",
                                          "--watki",
                                          "--przeglad",
                                          "--czesc",
                                          "--dokladnosc",
                                          "--dokladnosc-bezwzgledna",
                                          "--maks-przebiegow",
                                          "--wznow"};
  for (const std::string& opcja : t.ustawienia.podane(app))
    przebiegowe.push_back(opcja);
  // With targets, -n is the first batch, which the merge replays too.
  if (app.count("--cel") != 0) std::erase(przebiegowe, "--przebiegi");
  for (const std::string& opcja : przebiegowe)
    if (app.count(opcja) != 0)
      throw BladWejscia("opcja " + opcja +
                        " nie dotyczy --polacz (przebiegi sa w plikach)");
}

// The summaries' options go to the merge; the rest of the experiment's
// to every task.
bool opcjaPolaczenia(const std::string& opcja) {
  return opcja == "--miara" || opcja == "--ufnosc" ||
         opcja == "--jednostronnie" || opcja == "--kwantyle" ||
         opcja == "--wzgledem" || opcja == "--wykres-osie" ||
         opcja == "--cel" || opcja == "--najlepszy" || opcja == "--strefa" ||
         opcja == "--przebiegi-wstepne";
}

bool opcjaZadania(const std::string& opcja) {
  for (const char* inna : {"--slurm", "--katalog", "--sbatch", "--wykres",
                           "--wykres-osie", "--strona", "--bez-postepu"})
    if (opcja == inna) return false;
  return true;
}

// Submitted to Slurm, the tasks make the slices and the merge the files.
void czytajSlurma(const CLI::App& app, const Teksty& t, Opcje& o) {
  const bool slurm = app.count("--slurm") != 0;
  for (const char* opcja : {"--katalog", "--sbatch"})
    if (!slurm && app.count(opcja) != 0)
      throw BladWejscia(std::string("opcja ") + opcja +
                        " dziala tylko z --slurm");
  if (!slurm) return;
  for (const char* opcja :
       {"--czesc", "--polacz", "--dokladnosc", "--wznow", "--csv", "--json"})
    if (app.count(opcja) != 0)
      throw BladWejscia(
          std::string("opcja ") + opcja +
          " nie dotyczy --slurm (czesci i wyniki sa w --katalog)");
  if (app.count("--katalog") == 0)
    throw BladWejscia("opcja --slurm potrzebuje opcji --katalog");
  sprawdzNazwe("--katalog", t.katalog);
  o.slurm = static_cast<std::size_t>(liczbaOd(
      "--slurm", t.slurm, 1, o.przebiegi, "liczba zadan (najwyzej -n)"));
  o.katalog = t.katalog;
  o.sbatch = slowa(t.sbatch);
  o.opcjeZadan = podaneOpcje(app, opcjaZadania);
  const bool cele = app.count("--cel") != 0;
  o.opcjePolaczenia = podaneOpcje(app, [cele](const std::string& opcja) {
    return opcjaPolaczenia(opcja) || (cele && opcja == "--przebiegi");
  });
}

}  // namespace

std::optional<Opcje> czytajOpcje(int argc, const char* const* argv,
                                 std::ostream& wyjscie) {
  CLI::App app(
      "Wiele przebiegow symulacji lotniska: srednie z przedzialami "
      "ufnosci, przeglady ustawien, pliki CSV i JSON, wykresy.",
      "lotnisko-eksperyment");
  Teksty t;
  przygotuj(app, t);
  if (!czytajWiersz(app, argc, argv, wyjscie)) return {};
  if (t.wersja) {
    wyjscie << "lotnisko-eksperyment " << wersja() << '\n';
    return {};
  }
  Opcje o;
  sprawdzPolaczenie(app, o, t);
  o.parametry = t.ustawienia.czytaj(app);
  czytajCele(app, t, o);
  czytajWybor(app, t, o);
  czytajDokladnosc(app, t, o);
  czytajPrzebiegi(app, t, o);
  czytajOpcjePrzegladu(app, t, o);
  sprawdzPunkty(t, o);
  czytajWyniki(app, t, o);
  czytajPoziomy(app, t, o);
  if (o.najlepszy) o.najlepszy->wybor.ufnosc = o.ufnosc;
  czytajSlurma(app, t, o);
  if (t.ustawienia.pokazScenariusz()) {
    wyjscie << tekstScenariusza(o.parametry);
    return {};
  }
  // A plot that cannot be drawn is known before any run; merging, once the
  // files tell the design.
  if (o.polacz.empty()) sprawdzOsie(o.wykres, o.osie, o.plan);
  return o;
}

void sprawdzOsie(const std::string& wykres, const std::string& osie,
                 const PlanCzynnikowy& plan) {
  if (wykres.empty()) return;
  try {
    wybierzOsie(plan, osie);
  } catch (const BladWejscia& b) {
    throw BladWejscia(std::string(osie.empty() ? "opcja --wykres: "
                                               : "opcja --wykres-osie: ") +
                      b.what());
  }
}

std::vector<std::size_t> odniesienia(const std::string& wzgledem,
                                     const PlanCzynnikowy& plan) {
  if (wzgledem.empty()) return {};
  try {
    return punktyOdniesienia(plan, wzgledem);
  } catch (const BladWejscia& b) {
    throw BladWejscia("opcja --wzgledem: zla wartosc '" + wzgledem +
                      "': " + b.what());
  }
}

}  // namespace lotnisko
