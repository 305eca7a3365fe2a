#include "cli/tabela_opcji.h"

#include <algorithm>
#include <cassert>
#include <thread>
#include <type_traits>

#include "badania/najlepszy/wybor_z_wierszy.h"
#include "miary/miary.h"
#include "miary/pokazane_miary.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

namespace {

using namespace tabela;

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
    "  Ktory z czterech ukladow (tabele [[punkt]] z nazwa w uklady.toml) "
    "jest najtanszy sposrod tych, przy ktorych katastrof jest srednio "
    "mniej niz 0.2 na przebieg, gdy pas kosztuje 80, brama 12, a miejsce "
    "postojowe 2?\n"
    "    lotnisko-eksperyment --punkty uklady.toml --na-godzine 10 -b 1 "
    "--cel 'katastrofy<0.2' --koszt '80*pasy+12*bramy+2*miejsca' "
    "--najlepszy min:koszt\n"
    "  Wiersze CSV na standardowe wyjscie, do potoku (tabela idzie wtedy "
    "na standardowe wyjscie bledow):\n"
    "    lotnisko-eksperyment -n 100 -b 1 --csv -\n"
    "  Czesc 1 z 2 na jednej maszynie (na drugiej --czesc 2/2 --csv b.csv, "
    "reszta opcji i --baza te same):\n"
    "    lotnisko-eksperyment -n 100000 -b 7 --czesc 1/2 --csv a.csv\n"
    "  Potem jedno podsumowanie obu czesci, jak z jednej maszyny:\n"
    "    lotnisko-eksperyment --polacz a.csv b.csv --json raport.json";

// The help's footer: how arrivals are drawn, then the studies.
const std::string STOPKA =
    "Przyloty: lotnisko przyjmuje najwyzej jeden przylot na minute i "
    "losuje czas do nastepnego (wykladniczo, srednio 60/NA-GODZINE minut) "
    "od minuty, w ktorej przylecial poprzedni. Dlatego przy 8.4 na "
    "godzine przylatuje srednio ok. 7.86 na godzine, a powyzej 60 na "
    "godzine przylot jest w kazdej minucie.\n\n" +
    std::string(PRZYKLADY);

const std::string PRZEBIEGI = "Przebiegi";
const std::string WYNIKI = "Wyniki";
const std::string DOKLADNOSCI = "Dokladnosc zamiast liczby przebiegow";
const std::string NAJLEPSZEGO = "Wybor najlepszego punktu";
const std::string MASZYN = "Praca na wielu maszynach";
const std::string INNE = "Inne";

// The options of runs: a task makes them, the merge reads them from files.
std::vector<OpisOpcji> wierszePrzebiegow() {
  return {
      {"-n,--przebiegi", "N",
       "liczba przebiegow kazdego punktu; przy --cel pierwsza partia "
       "(domyslnie 1000, przy celu na srednia co najmniej 100)",
       PRZEBIEGI, Rodzaj::Wartosc, &TekstyOpcji::przebiegi, TUTAJ | SLURM,
       WSZYSTKIE, ZADANIE | POLACZENIE_Z_CELEM},
      {"-b,--baza", "NUMER",
       "numer pierwszego przebiegu; przebiegi maja numery BAZA..BAZA+N-1 "
       "(domyslnie: z zegara, wypisany na wyjsciu)",
       PRZEBIEGI, Rodzaj::Wartosc, &TekstyOpcji::baza, TUTAJ | SLURM},
      {"-j,--watki", "N",
       "liczba watkow, najwyzej 1024; pracuje naraz najwyzej tyle, ile "
       "procesorow, a mniej, gdy przebiegi do limitu czasu nie zmieszcza sie "
       "w pamieci (domyslnie: wszystkie rdzenie, tu " +
           std::to_string(rdzenie()) + "; w zadaniu Slurm SLURM_CPUS_PER_TASK)",
       PRZEBIEGI, Rodzaj::Wartosc, &TekstyOpcji::watki, TUTAJ | SLURM},
      {"--przeglad", "NAZWA=OD:DO:KROK|NAZWA=A,B,...",
       "przeglad jednego ustawienia, np. na-godzine=4:14:1 lub "
       "pasy=1,2,3; kilka opcji --przeglad (kazda innego "
       "ustawienia) daje wszystkie kombinacje wartosci, ostatnie "
       "ustawienie zmienia sie najszybciej; kazdy punkt ma te same "
       "numery przebiegow (domyslnie: brak)",
       PRZEBIEGI, Rodzaj::Lista, &TekstyOpcji::przeglady, TUTAJ | SLURM},
      {"--scenariusze", "PLIK.toml...",
       "nazwane punkty, kazdy plik scenariusza jednym (nazwa z klucza "
       "nazwa albo z nazwy pliku), na ustawieniach opcji i --scenariusz; "
       "z --przeglad kazdy punkt razy przeglad (domyslnie: brak)",
       PRZEBIEGI, Rodzaj::Pliki, &TekstyOpcji::scenariusze, TUTAJ},
      {"--punkty", "PLIK.toml",
       "nazwane punkty z jednego pliku tabel [[punkt]], kazda z kluczem "
       "nazwa i kluczami scenariusza, jak --scenariusze (domyslnie: brak)",
       PRZEBIEGI, Rodzaj::Wartosc, &TekstyOpcji::punkty, TUTAJ},
      {"--koszt", "A*USTAWIENIE+...",
       "koszt punktu, suma liczb razy ustawienia, np. '80*pasy + 12*bramy "
       "+ 2*miejsca': miara koszt kazdego punktu w tabeli, CSV, JSON i na "
       "stronie (domyslnie: brak)",
       PRZEBIEGI, Rodzaj::Wartosc, &TekstyOpcji::koszt, TUTAJ},
      {"--wznow", "",
       "dokoncz eksperyment przerwany Ctrl-C: wczytaj gotowe wiersze "
       "z PLIK.csv.przerwany (zostawia go przerwanie przy --csv "
       "PLIK.csv), wykonaj tylko brakujace przebiegi, zapisz pliki "
       "jak bez przerwy i usun PLIK.csv.przerwany; pozostale opcje "
       "takie jak w przerwanym poleceniu",
       PRZEBIEGI, Rodzaj::Flaga, &TekstyOpcji::wznow, TUTAJ},
      {"--bez-sumy-kontrolnej", "",
       "przy --wznow i --polacz: wczytaj tez plik CSV bez sumy kontrolnej "
       "PLIK.sha256 (inaczej odrzucony), z ostrzezeniem",
       PRZEBIEGI, Rodzaj::Flaga, &TekstyOpcji::bezSumyKontrolnej,
       TUTAJ | POLACZ},
      {"", "", "", "Lotnisko", Rodzaj::Ustawienia, {}, TUTAJ | SLURM},
  };
}

// The files written: the submission names the plot and the page itself,
// and the slices and the merged files lie in --katalog.
std::vector<OpisOpcji> wierszePlikow() {
  return {
      {"--csv", "PLIK",
       "zapisz wiersz na kazdy przebieg kazdego punktu; - to "
       "standardowe wyjscie, a tabela idzie wtedy na standardowe "
       "wyjscie bledow (domyslnie: nie)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::csv, TUTAJ | POLACZ},
      {"--json", "PLIK",
       "zapisz podsumowania i opis eksperymentu; - jak przy --csv "
       "(domyslnie: nie)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::json, TUTAJ | POLACZ},
      {"--wykres", "PLIK.svg|PLIK.png",
       "narysuj miare: przy przegladzie srednia z przedzialem ufnosci, bez "
       "przegladu histogram (domyslnie: nie)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::wykres, KAZDY, WSZYSTKIE, NIKT},
      {"--strona", "PLIK.html",
       "zapisz eksperyment jako jedna strone HTML: polecenie, punkty, "
       "wykresy i przebiegi do odtworzenia (domyslnie: nie)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::strona, KAZDY, WSZYSTKIE, NIKT},
      {"--godziny", "PLIK.csv",
       "zapisz wiersz na kazda godzine dnia kazdego przebiegu kazdego "
       "punktu (przyloty, ladowania, pilne, starty, katastrofy, czekanie, "
       "maks_oczekujacych, pasy_w_uzyciu, bramy_w_uzyciu) i dodaj srednie "
       "godzin do tabeli; godzina to czas zegara od poczatku dnia, po "
       "polnocy liczony dalej (25:00); przebiegi sa powtorzone z tymi "
       "samymi numerami (domyslnie: nie)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::godziny, TUTAJ | POLACZ,
       WSZYSTKIE, NIKT},
      {"--okres", "MIN",
       "dlugosc okresu --godziny w minutach, liczona od poczatku dnia, "
       "1..1440 (domyslnie 60)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::okres, TUTAJ | POLACZ, WSZYSTKIE,
       NIKT},
      {"--wykres-osie", "X[,LINIE]",
       "ktore czynniki narysowac: X na osi poziomej, LINIE jako osobna linia "
       "dla kazdej wartosci; pozostale czynniki maja swoja pierwsza wartosc "
       "(domyslnie: jedyny czynnik, albo z dwoch pierwszy na osi i drugi "
       "jako linie; przy wiecej niz dwoch trzeba wybrac)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::osie, KAZDY, WSZYSTKIE,
       POLACZENIE},
  };
}

// What the summaries show and how: the merge makes them.
std::vector<OpisOpcji> wierszePodsumowan() {
  return {
      {"-m,--miara", "MIARA[,MIARA...]",
       "miara wykresu, --dokladnosc i przebiegow z najmniejsza i "
       "najwieksza wartoscia: " +
           kluczeMiar() +
           " (domyslnie katastrofy); lista kilku miar ogranicza do "
           "nich tabele i JSON (pierwsza jest miara wykresu), a moze "
           "dodac " +
           UDZIAL_Z_KATASTROFA +
           ": udzial przebiegow z co najmniej jedna katastrofa z "
           "dokladnym przedzialem Clopper-Pearsona, " +
           CZEKANIE_NA_PRZYLOT +
           ": suma czekania przez sume przylotow wszystkich przebiegow, i "
           "udzial(MIARA>=K): udzial przebiegow z MIARA >= K, np. "
           "katastrofy,udzial(katastrofy>=10)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::miara, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--ufnosc", "P",
       "poziom ufnosci kazdego przedzialu, w (0, 1), np. 0.99 "
       "(domyslnie 0.95)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::ufnosc, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--jednostronnie", "",
       "zamiast przedzialu dwie granice jednostronne, kazda z "
       "ufnoscia --ufnosc: srednia >= dolna i srednia <= gorna "
       "(kolumny 'dolna' i 'gorna'; w JSON granice_jednostronne)",
       WYNIKI, Rodzaj::Flaga, &TekstyOpcji::jednostronnie, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--kwantyle", "P,P,...",
       "kwantyle kazdej miary w tabeli i JSON, dokladne (jak po "
       "posortowaniu), kazdy raz, np. 0.5,0.99 (domyslnie 0.05,0.5,0.95)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::kwantyle, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--wzgledem", "NAZWA=WARTOSC[,...]",
       "punkt odniesienia przegladu, np. pasy=2: dla innych punktow "
       "srednia roznica parami (przebieg n minus przebieg n punktu "
       "odniesienia), jej przedzial ufnosci i zmiana wzgledna; wykres "
       "pokazuje roznice; czynniki nie wymienione maja wartosci "
       "punktu, wiec pasy=2 porownuje w kazdym poziomie pozostalych "
       "czynnikow (domyslnie: brak)",
       WYNIKI, Rodzaj::Wartosc, &TekstyOpcji::wzgledem, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--bez-postepu", "",
       "nie pokazuj postepu na standardowym wyjsciu bledow (domyslnie "
       "pokazuje, gdy to terminal)",
       WYNIKI, Rodzaj::Flaga, &TekstyOpcji::bezPostepu, KAZDY, WSZYSTKIE, NIKT},
  };
}

// The studies that decide how many runs a point takes.
std::vector<OpisOpcji> wierszeDokladnosci() {
  return {
      {"--dokladnosc", "E",
       "wykonuj przebiegi kazdego punktu partiami, az polowa przedzialu "
       "ufnosci miary --miara bedzie najwyzej E razy |srednia|, np. 0.05; "
       "przedzial t zaklada srednia w przyblizeniu normalna; nigdy z "
       "polowy 0 ani z mniej niz 10 przebiegow z wartoscia rozna od 0 "
       "(rzadkie zliczenia ida wtedy dalej, az do --maks-przebiegow: "
       "NIEOSIAGNIETA); zamiast -n (domyslnie: nie)",
       DOKLADNOSCI, Rodzaj::Wartosc, &TekstyOpcji::dokladnosc, TUTAJ,
       DOKLADNOSC},
      {"--dokladnosc-bezwzgledna", "",
       "polowa przedzialu najwyzej E (w jednostkach miary), a nie "
       "E razy |srednia|",
       DOKLADNOSCI, Rodzaj::Flaga, &TekstyOpcji::dokladnoscBezwzgledna, TUTAJ,
       DOKLADNOSC},
      {"--maks-przebiegow", "N",
       "najwiecej przebiegow punktu przy --dokladnosc, --cel i "
       "--najlepszy (domyslnie 1000000)",
       DOKLADNOSCI, Rodzaj::Wartosc, &TekstyOpcji::maksPrzebiegow,
       TUTAJ | SLURM, DOKLADNOSC | CELE | NAJLEPSZY},
  };
}

std::vector<OpisOpcji> wierszeCelow() {
  return {
      {"--cel", "'MIARA<PROG'",
       "cel, ktory musi spelnic srednia miary w kazdym punkcie, np. "
       "'katastrofy<0.1' (albo <=, >, >=; kilka opcji --cel: wszystkie "
       "naraz), albo udzial przebiegow: 'udzial_z_katastrofa<0.05' (z co "
       "najmniej jedna katastrofa) i 'udzial(MIARA>=K)<PROG' (albo MIARA>K), "
       "np. 'udzial(katastrofy>=10)<0.01'. Kazdy punkt dostaje werdykt "
       "spelnia, nie_spelnia albo nierozstrzygniety z jednostronnej granicy "
       "ufnosci: dla udzialu i miary 0/1 dokladnej Clopper-Pearsona, dla "
       "sredniej innej miary z poprawka Halla na skosnosc (rzadkie zliczenia "
       "jak katastrofy sa skosne, a granica t bywa wtedy za niska); ta "
       "granica jest przyblizona, wymaga co najmniej 100 przebiegow i 10 "
       "przebiegow z wartoscia rozna od 0, a bez nich punkt zostaje "
       "nierozstrzygniety. Najpierw -n przebiegow (domyslnie 1000; przy celu "
       "na srednia co najmniej 100, mniej jest odrzucane), potem partie "
       "podwajajace liczbe przebiegow tylko dla nierozstrzygnietych punktow, "
       "najwyzej do --maks-przebiegow. --ufnosc to ufnosc calej odpowiedzi: "
       "poprawka Bonferroniego na punkty x cele x spojrzenia (kazda decyzja "
       "z bledem najwyzej (1 - ufnosc) / ich iloczyn), prawdziwa przy "
       "dowolnej zaleznosci miedzy nimi. Na koniec, dla kazdej "
       "kombinacji pozostalych czynnikow, najmniejsza wartosc pierwszego "
       "czynnika spelniajaca wszystkie cele (albo zaden). Z --czesc kazda "
       "czesc wykonuje staly zakres numerow 1..--maks-przebiegow (podaj "
       "maksimum, na ktore cie stac), a werdykty daje --polacz z tym "
       "samym -n i --cel",
       "Cele", Rodzaj::Lista, &TekstyOpcji::cele, KAZDY, CELE,
       ZADANIE | POLACZENIE},
  };
}

// The chooser's assumptions are in its help: the user must know them.
std::vector<OpisOpcji> wierszeNajlepszego() {
  return {
      {"--najlepszy", "min:MIARA|max:MIARA",
       "wybierz punkt przegladu o najmniejszej (min) albo najwiekszej (max) "
       "sredniej miary procedura Kima i Nelsona: po przebiegach wstepnych "
       "kolejne przebiegi tylko punktow w grze, az zostanie jeden. "
       "Gwarancja: gdy najlepszy punkt wyprzedza kazdy inny o co najmniej "
       "--strefa, procedura wybiera go z prawdopodobienstwem co najmniej "
       "--ufnosc, o ile srednie partii przebiegow sa w przyblizeniu "
       "normalne (rzadkie zliczenia, jak katastrofy, ida w partiach, z "
       "ktorych kazda ma oczekiwanie kilku przebiegow, w ktorych punkty sie "
       "roznia; te same numery przebiegow wiaza punkty w pary, na co "
       "procedura pozwala); gdy blizej, wybrany jest zwykle w strefie, ale "
       "tego procedura nie dowodzi. Gdy w --maks-przebiegow za malo "
       "przebiegow, w ktorych punkty sie roznia, albo zostalo kilka punktow, "
       "wynik mowi 'bez gwarancji' i dlaczego (JSON: gwarancja, powod), a "
       "wybiera najlepsza srednia; najwiecej przebiegow punktu daje "
       "--maks-przebiegow, z --czesc kazda czesc robi swoja czesc wszystkich "
       "--maks-przebiegow (podaj wiec przystepne), a wybiera --polacz; "
       "min:koszt z --cel i --koszt: najtanszy punkt spelniajacy wszystkie "
       "cele, z ufnoscia --ufnosc calej odpowiedzi, o ile zaden tanszy nie "
       "zostal nierozstrzygniety (domyslnie: nie)",
       NAJLEPSZEGO, Rodzaj::Wartosc, &TekstyOpcji::najlepszy, KAZDY, NAJLEPSZY,
       ZADANIE | POLACZENIE},
      {"--strefa", "DELTA",
       "przy --najlepszy: strefa obojetnosci, roznica srednich w "
       "jednostkach miary, ponizej ktorej punkty sa rownie dobre; "
       "wymagana",
       NAJLEPSZEGO, Rodzaj::Wartosc, &TekstyOpcji::strefa, KAZDY, NAJLEPSZY,
       ZADANIE | POLACZENIE},
      {"--przebiegi-wstepne", "N0",
       "przy --najlepszy: przebiegi kazdego punktu przed pierwszym "
       "odrzuceniem; Kim i Nelson zalecaja co najmniej 10, wiecej "
       "ustala wariancje i zaweza granice kosztem przebiegow punktow "
       "wyraznie gorszych (domyslnie " +
           std::to_string(DOMYSLNE_PRZEBIEGI_WSTEPNE) + ")",
       NAJLEPSZEGO, Rodzaj::Wartosc, &TekstyOpcji::wstepne, KAZDY, NAJLEPSZY,
       ZADANIE | POLACZENIE},
  };
}

// Slices, merging and Slurm: the submission's own options reach no job.
std::vector<OpisOpcji> wierszeMaszyn() {
  return {
      {"--czesc", "I/N|slurm[/N]",
       "wykonaj tylko I-ta z N czesci numerow przebiegow; slurm: w "
       "zadaniu tablicy Slurm I to SLURM_ARRAY_TASK_ID, a N rozmiar "
       "tablicy albo podane (domyslnie 1/1)",
       MASZYN, Rodzaj::Wartosc, &TekstyOpcji::czesc, TUTAJ},
      {"--polacz", "PLIK...",
       "nie wykonuj przebiegow, tylko polacz pliki CSV (np. czesci "
       "z wielu maszyn) i podsumuj je jak jeden eksperyment",
       MASZYN, Rodzaj::Pliki, &TekstyOpcji::polacz, POLACZ},
      {"--slurm", "N",
       "nie wykonuj przebiegow, tylko wyslij eksperyment do Slurm: "
       "tablica N zadan (kazde swoja czesc) i polaczenie po niej; "
       "potrzebuje --katalog",
       MASZYN, Rodzaj::Wartosc, &TekstyOpcji::slurm, SLURM, WSZYSTKIE, NIKT},
      {"--katalog", "KATALOG",
       "przy --slurm: skrypty, czesci i wyniki (wyniki.csv, "
       "wyniki.json, tabela.txt, wykres, strona)",
       MASZYN, Rodzaj::Wartosc, &TekstyOpcji::katalog, SLURM, WSZYSTKIE, NIKT},
      {"--sbatch", "'OPCJE'",
       "przy --slurm: wlasne opcje sbatch obu zadan, np. "
       "'--partition=p --cpus-per-task=8' (dzielone na slowa)",
       MASZYN, Rodzaj::Wartosc, &TekstyOpcji::sbatch, SLURM, WSZYSTKIE, NIKT},
      {"--sbatch-polacz", "'OPCJE'",
       "przy --slurm: opcje sbatch samego polaczenia, po tych z --sbatch "
       "(wygrywaja), np. '--cpus-per-task=4 --mem=2G --time=30'",
       MASZYN, Rodzaj::Wartosc, &TekstyOpcji::sbatchPolacz, SLURM, WSZYSTKIE,
       NIKT},
      {"-h,--help",
       "",
       "pokaz te pomoc i zakoncz",
       INNE,
       Rodzaj::Pomoc,
       {},
       KAZDY,
       WSZYSTKIE,
       NIKT},
      {"-V,--version", "", "pokaz wersje i zakoncz", INNE, Rodzaj::Flaga,
       &TekstyOpcji::wersja, KAZDY, WSZYSTKIE, NIKT},
  };
}

std::vector<OpisOpcji> zlozTabele() {
  std::vector<OpisOpcji> t;
  for (auto czesc :
       {wierszePrzebiegow, wierszePlikow, wierszePodsumowan, wierszeDokladnosci,
        wierszeCelow, wierszeNajlepszego, wierszeMaszyn})
    for (OpisOpcji& w : czesc()) t.push_back(std::move(w));
  return t;
}

// The long name CLI11 gives the option: "--przebiegi" of "-n,--przebiegi".
std::string dlugaNazwa(const std::string& nazwy) {
  return nazwy.substr(nazwy.find_last_of(',') + 1);
}

CLI::Option* dodajListe(CLI::App& app, const OpisOpcji& w,
                        std::vector<std::string>& cel) {
  CLI::Option* o = app.add_option(w.nazwy, cel, w.opis)
                       ->option_text(w.wartosc)
                       ->group(w.grupa);
  // One value each time: in "--cel a b", b is left over and refused.
  if (w.rodzaj == Rodzaj::Lista) o->allow_extra_args(false);
  return o;
}

template <class T>
CLI::Option* dodajPole(CLI::App& app, const OpisOpcji& w, T& cel) {
  if constexpr (std::is_same_v<T, bool>)
    return app.add_flag(w.nazwy, cel, w.opis)->group(w.grupa);
  else if constexpr (std::is_same_v<T, std::string>)
    return dodajOpcje(app, w.nazwy, cel, w.wartosc, w.opis, w.grupa);
  else
    return dodajListe(app, w, cel);
}

void dodajWiersz(CLI::App& app, const OpisOpcji& w, TekstyOpcji& t) {
  if (w.rodzaj == Rodzaj::Ustawienia) return t.ustawienia.dodajDo(app, w.grupa);
  if (w.rodzaj == Rodzaj::Pomoc) {
    app.set_help_flag(w.nazwy, w.opis)->group(w.grupa);
    return;
  }
  std::visit(
      [&](auto pole) {
        if constexpr (!std::is_same_v<decltype(pole), std::monostate>)
          dodajPole(app, w, t.*pole);
      },
      w.pole);
}

bool otrzymuje(const CLI::App& app, const OpisOpcji& w, Odbiorcy odbiorca) {
  if ((w.odbiorcy & odbiorca) != 0) return true;
  return odbiorca == POLACZENIE && (w.odbiorcy & POLACZENIE_Z_CELEM) != 0 &&
         app.count("--cel") != 0;
}

}  // namespace

unsigned rdzenie() { return std::max(1u, std::thread::hardware_concurrency()); }

const std::vector<OpisOpcji>& tabelaOpcji() {
  static const std::vector<OpisOpcji> tabela = zlozTabele();
  return tabela;
}

const OpisOpcji* opisOpcji(const std::string& nazwa) {
  for (const OpisOpcji& w : tabelaOpcji())
    if (w.rodzaj != Rodzaj::Ustawienia && dlugaNazwa(w.nazwy) == nazwa)
      return &w;
  const std::vector<std::string> u = opcjeUstawien();
  if (std::find(u.begin(), u.end(), nazwa) == u.end()) return nullptr;
  for (const OpisOpcji& w : tabelaOpcji())
    if (w.rodzaj == Rodzaj::Ustawienia) return &w;
  return nullptr;
}

void dodajOpcjeEksperymentu(CLI::App& app, TekstyOpcji& t) {
  app.get_formatter()->column_width(34);
  for (const OpisOpcji& w : tabelaOpcji()) dodajWiersz(app, w, t);
  app.footer(STOPKA);
}

std::vector<std::string> opcjeDla(const CLI::App& app,
                                  tabela::Odbiorcy odbiorca) {
  std::vector<std::string> wynik;
  for (const CLI::Option* o : app.get_options()) {
    std::string nazwa = o->get_name();
    if (o->count() == 0) continue;
    const OpisOpcji* w = opisOpcji(nazwa);
    assert(w != nullptr && "every option has its row");
    if (!otrzymuje(app, *w, odbiorca)) continue;
    bool flaga = o->get_expected_min() == 0;
    for (const std::string& wartosc : o->results())
      wynik.push_back(flaga ? nazwa : nazwa + "=" + wartosc);
  }
  return wynik;
}

}  // namespace lotnisko
