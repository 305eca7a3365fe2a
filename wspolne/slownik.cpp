/*
 * Holds the table that defines, in Polish and English, the report lines, CSV columns, JSON keys
 * and log fields of the programs, and turns it into a Markdown page or a piece of a man page. An
 * entry belongs to one Plik and has a key, the same in both languages, with a unit, short name and
 * definition in each. Both builders filter the table by Plik and take the texts through
 * opisHasla(), so entries keep the table's order, while sections follow the enum's numbers or the
 * caller's list. The data is constant: results depend on the arguments alone, except where
 * poPolsku() chooses the language.
 */
#include "wspolne/slownik.h"

#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

// Words every definition leans on: a tick is one step of the simulation
// clock, a minute; "held" means in the air, waiting for a runway.
const Haslo SLOWNIK[] = {
    // --- The report of lotnisko: "L: <klucz> <liczba>" --------------------
    {Plik::RAPORT,
     "lotnisko obsluguje",
     "samoloty",
     "samoloty na liscie",
     "samoloty, ktore na koncu przebiegu nie odlecialy: czekajace, na "
     "ziemi i rozbite",
     {"aircraft", "aircraft on the list",
      "aircraft that had not left by the end of the run: holding, on the "
      "ground and crashed"}},
    {Plik::RAPORT,
     "lotnisko posiada ... pasow startowych",
     "pasy",
     "pasy",
     "liczba pasow startowych lotniska (ustawienie pasy)",
     {"runways", "runways",
      "the number of the airport's runways (setting pasy)"}},
    {Plik::RAPORT,
     "lotnisko posiada ... ZAJETYCH pasow startowych",
     "pasy",
     "pasy zajete na koncu",
     "pasy zajete na koncu przebiegu: dobieg, rozbieg albo samolot, ktory "
     "jeszcze nie zjechal",
     {"runways", "runways busy at the end",
      "runways busy at the end of the run: a landing roll, a take-off roll or "
      "an aircraft that has not yet left the runway"}},
    {Plik::RAPORT,
     "bramy zaladunkowe z.",
     "bramy",
     "bramy zajete na koncu",
     "bramy zajete na koncu przebiegu, na liczbe bram",
     {"gates", "gates busy at the end",
      "gates busy at the end of the run, out of the number of gates"}},
    {Plik::RAPORT,
     "miejsca postojowe z.",
     "miejsca",
     "miejsca postojowe zajete na koncu",
     "miejsca postojowe zajete na koncu przebiegu, na liczbe miejsc",
     {"stands", "stands busy at the end",
      "stands busy at the end of the run, out of the number of stands"}},
    {Plik::RAPORT,
     "katastrof",
     "samoloty",
     "katastrofy",
     "samoloty, ktorym w powietrzu skonczylo sie paliwo; liczone w chwili "
     "katastrofy, w pierwszym kroku taktu po ostatniej minucie paliwa",
     {"aircraft", "crashes",
      "aircraft that ran out of fuel in the air; counted at the crash, in the "
      "first step of the tick after the last minute of fuel"}},
    {Plik::RAPORT,
     "minimalna ilosc paliwa ktora wystapila",
     "min",
     "najmniej paliwa samolotu czekajacego",
     "najmniej paliwa, jakie mial jakikolwiek samolot czekajacy w powietrzu "
     "po spaleniu minuty w kazdym takcie (rozbity ma 0); nie paliwo przy "
     "ladowaniu. Gdy nikt nie czekal, zostaje wartosc poczatkowa: wieksza z "
     "999 i paliwa do",
     {"min", "least fuel of a holding aircraft",
      "the least fuel any aircraft holding in the air had after burning a "
      "minute in each tick (a crashed one has 0); not the fuel at landing. "
      "When nobody held, the initial value stays: the greater of 999 and "
      "paliwa do"}},
    {Plik::RAPORT,
     "maksymalny czas oczekiwania w powietrzu zanim wyladuje",
     "min",
     "najdluzsze czekanie (prosto do bramy)",
     "najdluzsze czekanie w powietrzu (minuty od przylotu do ladowania) "
     "wsrod samolotow, ktore z pasa pojechaly prosto do bramy; bez "
     "rozbitych i bez tych, ktore czekaly na placu postojowym",
     {"min", "longest hold (straight to a gate)",
      "the longest hold in the air (minutes from arrival to landing) among the "
      "aircraft that went from the runway straight to a gate; without the "
      "crashed ones and those that waited on the apron"}},
    {Plik::RAPORT,
     "suma oczekujacych minut",
     "min",
     "suma czekania w powietrzu",
     "minuty spedzone w powietrzu przez wszystkie samoloty: kazdy takt "
     "dodaje 1 za kazdy czekajacy samolot, takze za ten, ktory w tym takcie "
     "sie rozbija",
     {"min", "total holding in the air",
      "minutes spent in the air by all aircraft: each tick adds 1 for each "
      "holding aircraft, also for one that crashes in that tick"}},
    {Plik::RAPORT,
     "dodano samolotow",
     "samoloty",
     "samoloty przybyle",
     "samoloty, ktore przylecialy (numer ostatniego)",
     {"aircraft", "aircraft arrived",
      "aircraft that arrived (the number of the last one)"}},
    {Plik::RAPORT,
     "sredni czas oczekiwania",
     "min",
     "suma czekania na przybyly samolot",
     "suma oczekujacych minut podzielona przez wszystkie przybyle samoloty, "
     "takze rozbite i wciaz czekajace; srednie czekanie tych, ktore "
     "wyladowaly, to czekanie_wyladowanych",
     {"min", "total holding per arrived aircraft",
      "the total of holding minutes divided by all arrived aircraft, crashed "
      "and still holding ones included; the average hold of those that landed "
      "is czekanie_wyladowanych"}},
    {Plik::RAPORT,
     "suma wyladowanych",
     "samoloty",
     "ladowania zwykle",
     "ladowania zwykle (krok 9 taktu), bez pilnych; wszystkie ladowania to "
     "wszystkie_ladowania",
     {"aircraft", "ordinary landings",
      "ordinary landings (step 9 of the tick), without urgent ones; all "
      "landings are wszystkie_ladowania"}},
    {Plik::RAPORT,
     "suma startow",
     "samoloty",
     "starty",
     "samoloty, ktore wystartowaly i opuscily lotnisko (takt po koncu "
     "rozbiegu)",
     {"aircraft", "take-offs",
      "aircraft that took off and left the airport (the tick after the end of "
      "the take-off roll)"}},
    {Plik::RAPORT,
     "suma wyladowanych pilnie",
     "samoloty",
     "pilne ladowania",
     "ladowania pilne: w kroku 2 taktu, na pasie wolnym od poczatku taktu, "
     "samolotu z paliwem nie wiekszym niz prog pilny",
     {"aircraft", "urgent landings",
      "urgent landings: in step 2 of the tick, on a runway free since the "
      "start of the tick, of an aircraft with fuel at or below the urgent "
      "threshold"}},

    // --- The figures of lotnisko-eksperyment ------------------------------
    {Plik::WYNIKI,
     "ukonczony",
     "0/1",
     "przebieg ukonczony",
     "1, gdy przebieg doszedl do zadanej liczby startow przed limitem "
     "czasu; 0, gdy zatrzymal go limit",
     {"0/1", "run finished",
      "1 when the run reached the set number of take-offs before the time "
      "limit; 0 when the limit stopped it"}},
    {Plik::WYNIKI,
     "katastrofy",
     "samoloty",
     "katastrofy",
     "jak \"katastrof\" w raporcie",
     {"aircraft", "crashes", "as \"katastrof\" in the report"}},
    {Plik::WYNIKI,
     "minimalne_paliwo",
     "min",
     "najmniej paliwa samolotu czekajacego",
     "jak \"minimalna ilosc paliwa ktora wystapila\" w raporcie; pusta "
     "komorka, gdy zaden samolot nie czekal w powietrzu",
     {"min", "least fuel of a holding aircraft",
      "as \"minimalna ilosc paliwa ktora wystapila\" in the report; an empty "
      "cell when no aircraft held in the air"}},
    {Plik::WYNIKI,
     "maks_czekania",
     "min",
     "najdluzsze czekanie (prosto do bramy)",
     "jak \"maksymalny czas oczekiwania w powietrzu zanim wyladuje\" w "
     "raporcie: bez rozbitych i bez tych, ktore czekaly na placu",
     {"min", "longest hold (straight to a gate)",
      "as \"maksymalny czas oczekiwania w powietrzu zanim wyladuje\" in the "
      "report: without the crashed ones and those that waited on the apron"}},
    {Plik::WYNIKI,
     "suma_czekania",
     "min",
     "suma czekania w powietrzu",
     "jak \"suma oczekujacych minut\" w raporcie",
     {"min", "total holding in the air",
      "as \"suma oczekujacych minut\" in the report"}},
    {Plik::WYNIKI,
     "dodano_samolotow",
     "samoloty",
     "samoloty przybyle",
     "jak \"dodano samolotow\" w raporcie",
     {"aircraft", "aircraft arrived", "as \"dodano samolotow\" in the report"}},
    {Plik::WYNIKI,
     "sredni_czas_oczekiwania",
     "min",
     "suma czekania na przybyly samolot",
     "jak \"sredni czas oczekiwania\" w raporcie: suma_czekania / "
     "dodano_samolotow, rozbite i czekajace wliczone; w podsumowaniu srednia "
     "tych ilorazow po przebiegach (laczny iloraz to czekanie_na_przylot)",
     {"min", "total holding per arrived aircraft",
      "as \"sredni czas oczekiwania\" in the report: suma_czekania / "
      "dodano_samolotow, crashed and holding ones included; in a summary the "
      "mean of these ratios over the runs (the pooled ratio is "
      "czekanie_na_przylot)"}},
    {Plik::WYNIKI,
     "wyladowane",
     "samoloty",
     "ladowania zwykle",
     "jak \"suma wyladowanych\" w raporcie: bez pilnych",
     {"aircraft", "ordinary landings",
      "as \"suma wyladowanych\" in the report: without urgent ones"}},
    {Plik::WYNIKI,
     "starty",
     "samoloty",
     "starty",
     "jak \"suma startow\" w raporcie",
     {"aircraft", "take-offs", "as \"suma startow\" in the report"}},
    {Plik::WYNIKI,
     "pilne_ladowania",
     "samoloty",
     "pilne ladowania",
     "jak \"suma wyladowanych pilnie\" w raporcie",
     {"aircraft", "urgent landings",
      "as \"suma wyladowanych pilnie\" in the report"}},
    {Plik::WYNIKI,
     "samolotow_na_liscie",
     "samoloty",
     "samoloty na liscie",
     "jak \"lotnisko obsluguje\" w raporcie",
     {"aircraft", "aircraft on the list",
      "as \"lotnisko obsluguje\" in the report"}},
    {Plik::WYNIKI,
     "zajete_pasy",
     "pasy",
     "pasy zajete na koncu",
     "pasy zajete na koncu przebiegu",
     {"runways", "runways busy at the end",
      "runways busy at the end of the run"}},
    {Plik::WYNIKI,
     "zajete_bramy",
     "bramy",
     "bramy zajete na koncu",
     "bramy zajete na koncu przebiegu",
     {"gates", "gates busy at the end", "gates busy at the end of the run"}},
    {Plik::WYNIKI,
     "zajete_miejsca",
     "miejsca",
     "miejsca postojowe zajete na koncu",
     "miejsca postojowe zajete na koncu przebiegu",
     {"stands", "stands busy at the end", "stands busy at the end of the run"}},
    {Plik::WYNIKI,
     "czas_konca",
     "min",
     "czas konca przebiegu",
     "zegar symulacji na koncu przebiegu, w minutach (po skokach zegara "
     "ulamkowy)",
     {"min", "end time of the run",
      "the simulation clock at the end of the run, in minutes (fractional "
      "after clock jumps)"}},
    {Plik::WYNIKI,
     "maks_oczekujacych",
     "samoloty",
     "najwiecej samolotow czekajacych naraz",
     "najwiecej samolotow czekajacych w powietrzu naraz, liczone na koncu "
     "kazdego taktu",
     {"aircraft", "most aircraft holding at once",
      "the most aircraft holding in the air at once, counted at the end of "
      "each tick"}},
    {Plik::WYNIKI,
     "srednio_zajetych_pasow",
     "pasy",
     "srednio zajete pasy",
     "pasy zajete na koncu taktu, usrednione po minutach zegara (skok "
     "zegara liczy sie swoimi minutami)",
     {"runways", "mean busy runways",
      "runways busy at the end of a tick, averaged over the clock's minutes (a "
      "clock jump counts with its minutes)"}},
    {Plik::WYNIKI,
     "srednio_zajetych_bram",
     "bramy",
     "srednio zajete bramy",
     "bramy zajete na koncu taktu, usrednione po minutach zegara",
     {"gates", "mean busy gates",
      "gates busy at the end of a tick, averaged over the clock's minutes"}},
    {Plik::WYNIKI,
     "srednio_zajetych_miejsc",
     "miejsca",
     "srednio zajete miejsca postojowe",
     "miejsca postojowe zajete na koncu taktu, usrednione po minutach "
     "zegara",
     {"stands", "mean busy stands",
      "stands busy at the end of a tick, averaged over the clock's minutes"}},
    {Plik::WYNIKI,
     "czekanie_wyladowanych",
     "min",
     "srednie czekanie wyladowanych",
     "minuty od przylotu do ladowania (zwyklego albo pilnego), srednio na "
     "samolot, ktory wyladowal; pusta komorka, gdy nikt nie wyladowal",
     {"min", "mean hold of landed aircraft",
      "minutes from arrival to landing (ordinary or urgent), on average per "
      "aircraft that landed; an empty cell when nobody landed"}},
    {Plik::WYNIKI,
     "maks_czekania_wszystkich",
     "min",
     "najdluzsze czekanie (z rozbitymi)",
     "najdluzsze czekanie w powietrzu samolotu, ktory wyladowal (do "
     "ladowania) albo sie rozbil (do ostatniej minuty paliwa); bez tych, "
     "ktore na koncu wciaz czekaja",
     {"min", "longest hold (crashed included)",
      "the longest hold in the air of an aircraft that landed (until landing) "
      "or crashed (until its last minute of fuel); without those still holding "
      "at the end"}},
    {Plik::WYNIKI,
     "wszystkie_ladowania",
     "samoloty",
     "wszystkie ladowania",
     "ladowania zwykle i pilne razem",
     {"aircraft", "all landings", "ordinary and urgent landings together"}},
    {Plik::WYNIKI,
     "katastrofy_przez_miejsca",
     "samoloty",
     "katastrofy: pelne miejsca",
     "katastrofy z przyczyna miejsca",
     {"aircraft", "crashes: stands full", "crashes with the reason miejsca"}},
    {Plik::WYNIKI,
     "katastrofy_przez_starty",
     "samoloty",
     "katastrofy: starty",
     "katastrofy z przyczyna starty",
     {"aircraft", "crashes: take-offs", "crashes with the reason starty"}},
    {Plik::WYNIKI,
     "katastrofy_wyprzedzonych",
     "samoloty",
     "katastrofy: wyprzedzone",
     "katastrofy z przyczyna wyprzedzony",
     {"aircraft", "crashes: overtaken", "crashes with the reason wyprzedzony"}},
    {Plik::WYNIKI,
     "katastrofy_przez_pasy",
     "samoloty",
     "katastrofy: pasy stale zajete",
     "katastrofy z przyczyna pasy",
     {"aircraft", "crashes: runways always busy",
      "crashes with the reason pasy"}},
    {Plik::WYNIKI,
     "baza",
     "",
     "pierwszy numer przebiegu",
     "numer pierwszego przebiegu eksperymentu",
     {"", "first run number", "the number of the experiment's first run"}},
    {Plik::WYNIKI,
     "przebiegi",
     "",
     "przebiegi eksperymentu",
     "liczba przebiegow calego eksperymentu na punkt (0: do dokladnosci)",
     {"", "runs of the experiment",
      "the number of runs of the whole experiment per point (0: until the "
      "precision)"}},
    {Plik::WYNIKI,
     "punkty",
     "",
     "punkty planu",
     "liczba punktow planu",
     {"", "points of the plan", "the number of points of the plan"}},
    {Plik::WYNIKI,
     "punkt",
     "",
     "punkt planu",
     "punkt planu, do ktorego nalezy wiersz, od 1",
     {"", "point of the plan",
      "the point of the plan the row belongs to, from 1"}},
    {Plik::WYNIKI,
     "numer",
     "",
     "numer przebiegu",
     "numer przebiegu: ten sam przebieg daje lotnisko --przebieg NUMER",
     {"", "run number",
      "the run number: lotnisko --przebieg NUMBER gives the same run"}},

    // --- What the summaries of lotnisko-eksperyment add ------------------
    {Plik::PODSUMOWANIA,
     "przedzial",
     "",
     "przedzial ufnosci sredniej",
     "przedzial sredniej miary z poziomem --ufnosc: t Studenta; dla miary "
     "0/1 (ukonczony) i udzialow dokladny (Clopper-Pearson). Zadna miara nie "
     "jest ujemna, wiec granice ponizej 0 sa przesuniete do 0: prawdziwa "
     "srednia jest >= 0, wiec pokrycie zostaje",
     {"", "confidence interval of the mean",
      "the interval of a figure's mean at the level --ufnosc: Student's t; for "
      "a 0/1 figure (ukonczony) and shares exact (Clopper-Pearson). No figure "
      "is negative, so bounds below 0 are moved to 0: the true mean is >= 0, "
      "so the coverage stays"}},
    {Plik::PODSUMOWANIA,
     "kwantyle",
     "",
     "kwantyle miary",
     "dla miar calkowitych (liczby, sumy, 0/1) wartosc, jaka ma przebieg: "
     "najmniejsza wartosc x, przy ktorej co najmniej udzial p przebiegow "
     "ma wartosc <= x (odwrotnosc dystrybuanty proby, typ 1); dla pozostalych "
     "liniowo miedzy sasiadami na pozycji (n - 1) p posortowanych wartosci. "
     "CSV ma wartosci przebiegow, nie kwantyle",
     {"", "quantiles of the figure",
      "for whole-number figures (counts, sums, 0/1) a value a run has: the "
      "least value x such that at least a share p of the runs have a value <= "
      "x (the inverse of the sample's distribution function, type 1); for the "
      "others linear between the neighbours at position (n - 1) p of the "
      "sorted values. The CSV has the runs' values, not the quantiles"}},
    {Plik::PODSUMOWANIA,
     "kwantyle_przedzialy",
     "",
     "przedzialy kwantyli",
     "przedzial prawdziwego kwantyla z poziomem --ufnosc, bez zalozen o "
     "rozkladzie: od l-tej do u-tej najmniejszej wartosci przebiegow, z "
     "rozkladu dwumianowego Bin(n, p) (statystyki pozycyjne); przy "
     "powtorzonych wartosciach pokrycie co najmniej takie. null (w tabeli "
     "'-') po stronie, ktorej tyle przebiegow nie ogranicza",
     {"", "intervals of the quantiles",
      "the interval of the true quantile at the level --ufnosc, with no "
      "assumption on the distribution: from the l-th to the u-th least value "
      "of the runs, from the binomial distribution Bin(n, p) (order "
      "statistics); with repeated values the coverage is at least as much. "
      "null (in the table '-') on a side that so many runs do not bound"}},
    {Plik::PODSUMOWANIA,
     "udzial_z_katastrofa",
     "0..1",
     "udzial przebiegow z katastrofa",
     "udzial przebiegow z co najmniej jedna katastrofa, z przedzialem "
     "dokladnym (Clopper-Pearson)",
     {"0..1", "share of runs with a crash",
      "the share of runs with at least one crash, with an exact interval "
      "(Clopper-Pearson)"}},
    {Plik::PODSUMOWANIA,
     "udzial(MIARA>=K)",
     "0..1",
     "udzial przebiegow z MIARA >= K",
     "udzial przebiegow, w ktorych miara MIARA ma wartosc co najmniej K "
     "(wsrod przebiegow z wartoscia), np. udzial(katastrofy>=10), z "
     "przedzialem dokladnym (Clopper-Pearson); klucz w JSON to ten sam tekst",
     {"0..1", "share of runs with MIARA >= K",
      "the share of runs in which the figure MIARA has a value of at least K "
      "(among the runs with a value), e.g. udzial(katastrofy>=10), with an "
      "exact interval (Clopper-Pearson); the key in the JSON is the same "
      "text"}},
    {Plik::PODSUMOWANIA,
     "czekanie_na_przylot",
     "min",
     "czekanie na przybyly samolot (wszystkie przebiegi)",
     "suma czekania wszystkich przebiegow podzielona przez wszystkie "
     "przybyle samoloty (suma suma_czekania / suma dodano_samolotow), z "
     "przedzialem ilorazu metoda delta (Cochran 1977, 6.4); inaczej niz "
     "sredni_czas_oczekiwania, srednia ilorazow kazdego przebiegu, waga ma "
     "kazdy samolot, nie kazdy przebieg",
     {"min", "hold per arrived aircraft (all runs)",
      "the holding of all runs divided by all arrived aircraft (the sum of "
      "suma_czekania / the sum of dodano_samolotow), with the interval of a "
      "ratio by the delta method (Cochran 1977, 6.4); unlike "
      "sredni_czas_oczekiwania, the mean of each run's ratio, every aircraft "
      "has a weight, not every run"}},

    // --- The event log of lotnisko (--zdarzenia) ---------------------------
    {Plik::ZDARZENIA,
     "czas",
     "min",
     "czas zdarzenia",
     "zegar symulacji w chwili zdarzenia. Zegar rusza od 0 o cala minute na "
     "takt, ale gdy wszystkie samoloty tylko czekaja na koniec obslugi, "
     "skacze do konca najblizszej obslugi albo do przylotu (chwile "
     "ulamkowe); odtad kazdy takt ma ten sam ulamek",
     {"min", "time of the event",
      "the simulation clock at the event. The clock starts at 0 and moves a "
      "whole minute per tick, but when all aircraft only wait for the end of a "
      "service it jumps to the end of the nearest service or to an arrival "
      "(fractional times); from then on each tick has the same fraction"}},
    {Plik::ZDARZENIA,
     "samolot",
     "",
     "numer samolotu",
     "numer samolotu (kolejnosc przylotu, od 1); pusty dla skoku zegara",
     {"", "aircraft number",
      "the aircraft's number (order of arrival, from 1); empty for a clock "
      "jump"}},
    {Plik::ZDARZENIA,
     "zdarzenie",
     "",
     "rodzaj zdarzenia",
     "przylot, ladowanie, ladowanie_pilne, zjazd_z_pasa, brama, plac, "
     "obsluga_koniec, kolowanie, przed_startem, start, wystartowal, "
     "katastrofa, skok_czasu; kazde zaczyna etap samolotu",
     {"", "kind of event",
      "przylot, ladowanie, ladowanie_pilne, zjazd_z_pasa, brama, plac, "
      "obsluga_koniec, kolowanie, przed_startem, start, wystartowal, "
      "katastrofa, skok_czasu; each starts a stage of the aircraft"}},
    {Plik::ZDARZENIA,
     "pas",
     "",
     "numer pasa",
     "pas, ktorego dotyczy zdarzenie, od 1 (samolot dostaje najnizszy "
     "wolny); pusty, gdy zadnego",
     {"", "runway number",
      "the runway of the event, from 1 (an aircraft gets the lowest free one); "
      "empty when none"}},
    {Plik::ZDARZENIA,
     "paliwo",
     "min",
     "paliwo w chwili zdarzenia",
     "minuty paliwa, ktore samolot mial w chwili zdarzenia; pusty dla skoku "
     "zegara",
     {"min", "fuel at the event",
      "the minutes of fuel the aircraft had at the event; empty for a clock "
      "jump"}},
    {Plik::ZDARZENIA,
     "lot",
     "",
     "lot z rozkladu",
     "nazwa lotu samolotu z rozkladu (--rozklad); kolumna tylko w przebiegu "
     "z rozkladem, pusta dla skoku zegara",
     {"", "flight of the timetable",
      "the name of the aircraft's flight in the timetable (--rozklad); a "
      "column only in a run with a timetable, empty for a clock jump"}},

    // --- The aircraft file of lotnisko (--samoloty) ------------------------
    {Plik::SAMOLOTY,
     "numer",
     "",
     "numer samolotu",
     "numer samolotu (kolejnosc przylotu, od 1)",
     {"", "aircraft number",
      "the aircraft's number (order of arrival, from 1)"}},
    {Plik::SAMOLOTY,
     "przylot",
     "min",
     "przylot",
     "zegar przy przylocie",
     {"min", "arrival", "the clock at arrival"}},
    {Plik::SAMOLOTY,
     "paliwo",
     "min",
     "paliwo przy przylocie",
     "minuty paliwa przy przylocie",
     {"min", "fuel at arrival", "minutes of fuel at arrival"}},
    {Plik::SAMOLOTY,
     "ladowanie",
     "min",
     "poczatek ladowania",
     "zegar, gdy zaczal dobieg po ladowaniu; pusty, gdy nie wyladowal",
     {"min", "start of landing",
      "the clock when it began its landing roll; empty when it did not land"}},
    {Plik::SAMOLOTY,
     "pilne",
     "0/1",
     "ladowanie pilne",
     "1, gdy wyladowal pilnie (krok 2 taktu), inaczej 0",
     {"0/1", "urgent landing",
      "1 when it landed urgently (step 2 of the tick), else 0"}},
    {Plik::SAMOLOTY,
     "pas",
     "",
     "pas ladowania",
     "pas, na ktorym wyladowal; pusty, gdy nie wyladowal",
     {"", "landing runway",
      "the runway it landed on; empty when it did not land"}},
    {Plik::SAMOLOTY,
     "minut_oczekiwania",
     "min",
     "minuty w powietrzu",
     "ladowanie - przylot albo katastrofa - przylot (rozbity: z taktem "
     "katastrofy); u czekajacego na koncu przebiegu: minuty spalone do "
     "konca",
     {"min", "minutes in the air",
      "landing - arrival or crash - arrival (crashed: with the tick of the "
      "crash); for one holding at the end of the run: the minutes burnt until "
      "the end"}},
    {Plik::SAMOLOTY,
     "minut_na_placu",
     "min",
     "minuty na placu",
     "minuty na placu postojowym, gdy po ladowaniu nie bylo wolnej bramy: "
     "od zdarzenia plac do zdarzenia brama (albo do konca przebiegu)",
     {"min", "minutes on the apron",
      "minutes on the apron when no gate was free after landing: from the "
      "event plac to the event brama (or to the end of the run)"}},
    {Plik::SAMOLOTY,
     "brama_od",
     "min",
     "poczatek przy bramie",
     "zegar, gdy dojechal do bramy (z pasa albo z placu)",
     {"min", "arrival at the gate",
      "the clock when it reached a gate (from the runway or from the apron)"}},
    {Plik::SAMOLOTY,
     "brama_do",
     "min",
     "koniec przy bramie",
     "zegar, gdy po obsludze opuscil brame i zaczal kolowac",
     {"min", "departure from the gate",
      "the clock when after its service it left the gate and began to taxi"}},
    {Plik::SAMOLOTY,
     "start",
     "min",
     "poczatek rozbiegu",
     "zegar, gdy zaczal rozbieg do startu",
     {"min", "start of the take-off roll",
      "the clock when it began its take-off roll"}},
    {Plik::SAMOLOTY,
     "wystartowal",
     "min",
     "odlot",
     "zegar, gdy opuscil pas i lotnisko (takt po koncu rozbiegu)",
     {"min", "departure",
      "the clock when it left the runway and the airport (the tick after the "
      "end of the take-off roll)"}},
    {Plik::SAMOLOTY,
     "katastrofa",
     "0/1",
     "katastrofa",
     "1, gdy sie rozbil, inaczej 0",
     {"0/1", "crash", "1 when it crashed, else 0"}},
    {Plik::SAMOLOTY,
     "koniec",
     "",
     "etap na koncu",
     "gdzie byl na koncu przebiegu: oczekiwanie, ladowanie, po_ladowaniu "
     "(zjechal z pasa, nie ma bramy ani miejsca), plac, brama, kolowanie, "
     "przed_startem, start, wystartowal, katastrofa",
     {"", "stage at the end",
      "where it was at the end of the run: oczekiwanie, ladowanie, "
      "po_ladowaniu (left the runway, has no gate nor stand), plac, brama, "
      "kolowanie, przed_startem, start, wystartowal, katastrofa"}},
    {Plik::SAMOLOTY,
     "przyczyna_katastrofy",
     "",
     "przyczyna katastrofy",
     "dla rozbitego jedna z przyczyn ponizej; pusta dla innych",
     {"", "reason of the crash",
      "for a crashed one one of the reasons below; empty for others"}},
    {Plik::SAMOLOTY,
     "lot",
     "",
     "lot z rozkladu",
     "nazwa lotu z rozkladu (--rozklad); kolumna tylko w przebiegu z "
     "rozkladem",
     {"", "flight of the timetable",
      "the name of the flight in the timetable (--rozklad); a column only in "
      "a run with a timetable"}},

    // --- Why an aircraft crashed ------------------------------------------
    // Its last minutes are the ticks in which it held with fuel at or below
    // the urgent threshold; the first rule that holds names the reason.
    {Plik::PRZYCZYNY,
     "miejsca",
     "",
     "pelne miejsca postojowe",
     "w jego ostatnich minutach (taktach, w ktorych mial paliwa nie wiecej "
     "niz prog pilny) byl wolny pas, ale wszystkie miejsca postojowe byly "
     "zajete, wiec nikt nie mogl ladowac",
     {"", "stands full",
      "in its last minutes (the ticks in which it had fuel at or below the "
      "urgent threshold) a runway was free, but all stands were busy, so "
      "nobody could land"}},
    {Plik::PRZYCZYNY,
     "starty",
     "",
     "pasy zajete przez starty",
     "inaczej: w ostatnich minutach starty zajely pasy co najmniej tyle "
     "razy (i choc raz), ile razy ladowaly inne samoloty; pas zwolniony w "
     "trakcie taktu dostaje najpierw start",
     {"", "runways taken by take-offs",
      "otherwise: in the last minutes take-offs took the runways at least as "
      "many times (and at least once) as other aircraft landed; a runway freed "
      "during a tick goes to a take-off first"}},
    {Plik::PRZYCZYNY,
     "wyprzedzony",
     "",
     "wyprzedzony przez mniej paliwa",
     "inaczej: w ostatnich minutach wiecej pasow wzieli ladujacy z "
     "mniejszym paliwem (albo rownym i wczesniejszym przylotem) niz starty",
     {"", "overtaken by less fuel",
      "otherwise: in the last minutes landing aircraft with less fuel (or "
      "equal fuel and an earlier arrival) took more runways than take-offs "
      "did"}},
    {Plik::PRZYCZYNY,
     "pasy",
     "",
     "pasy stale zajete",
     "inaczej: w ostatnich minutach zaden pas sie nie zwolnil; trzymaly je "
     "dobiegi i rozbiegi zaczete wczesniej",
     {"", "runways always busy",
      "otherwise: in the last minutes no runway became free; landing and "
      "take-off rolls begun earlier held them"}},

    // --- The figures by hour (lotnisko-eksperyment --godziny) ---------------
    {Plik::GODZINY,
     "godzina",
     "GG:MM",
     "poczatek okresu",
     "czas zegara, o ktorym zaczyna sie okres: poczatek dnia plus okres "
     "razy jego numer; po polnocy godziny licza sie dalej (25:00 to 01:00 "
     "nastepnego dnia); okres ma --okres minut (domyslnie 60). Takt liczy "
     "sie w okresie minuty, ktora obsluzyl (po skoku zegara do konca obslugi "
     "tam, gdzie zegar wyladowal)",
     {"HH:MM", "start of the period",
      "the clock time at which the period starts: the start of the day "
      "plus the period times its number; past midnight the hours count "
      "on (25:00 is 01:00 the next day); a period is --okres minutes "
      "(default 60). A tick counts in the period of the minute it "
      "served (after a clock jump to the end of service, where the "
      "clock landed)"}},
    {Plik::GODZINY,
     "przyloty",
     "samoloty",
     "przyloty w okresie",
     "samoloty, ktore przylecialy w taktach okresu; suma okresow to "
     "dodano_samolotow",
     {"aircraft", "arrivals in the period",
      "aircraft that arrived in the ticks of the period; the sum over "
      "the periods is dodano_samolotow"}},
    {Plik::GODZINY,
     "ladowania",
     "samoloty",
     "ladowania zwykle w okresie",
     "ladowania zwykle (bez pilnych) w taktach okresu; suma to wyladowane",
     {"aircraft", "ordinary landings in the period",
      "ordinary landings (without urgent ones) in the ticks of the "
      "period; the sum is wyladowane"}},
    {Plik::GODZINY,
     "pilne",
     "samoloty",
     "ladowania pilne w okresie",
     "ladowania pilne w taktach okresu; suma to pilne_ladowania",
     {"aircraft", "urgent landings in the period",
      "urgent landings in the ticks of the period; the sum is "
      "pilne_ladowania"}},
    {Plik::GODZINY,
     "starty",
     "samoloty",
     "starty w okresie",
     "samoloty, ktore odlecialy w taktach okresu; suma to starty",
     {"aircraft", "take-offs in the period",
      "aircraft that departed in the ticks of the period; the sum is "
      "starty"}},
    {Plik::GODZINY,
     "katastrofy",
     "samoloty",
     "katastrofy w okresie",
     "katastrofy w taktach okresu; suma to katastrofy",
     {"aircraft", "crashes in the period",
      "crashes in the ticks of the period; the sum is katastrofy"}},
    {Plik::GODZINY,
     "czekanie",
     "min",
     "minuty czekania w okresie",
     "minuty w powietrzu wszystkich samolotow w taktach okresu (kazdy takt "
     "1 za kazdy czekajacy); suma to suma_czekania",
     {"min", "minutes of holding in the period",
      "minutes in the air of all aircraft in the ticks of the period "
      "(each tick 1 for each aircraft holding); the sum is "
      "suma_czekania"}},
    {Plik::GODZINY,
     "maks_oczekujacych",
     "samoloty",
     "najwiecej czekajacych w okresie",
     "najwiecej samolotow czekajacych w powietrzu na koncu taktu okresu; "
     "najwieksza z okresow to maks_oczekujacych",
     {"aircraft", "most holding in the period",
      "the most aircraft holding in the air at the end of a tick of the "
      "period; the largest over the periods is maks_oczekujacych"}},
    {Plik::GODZINY,
     "pasy_w_uzyciu",
     "pasy",
     "srednio zajetych pasow",
     "srednia w czasie zajetych pasow w minutach okresu, ktore przebieg "
     "przezyl (w ostatnim okresie tylko do konca przebiegu)",
     {"runways", "mean runways in use",
      "the time mean of busy runways over the minutes of the period "
      "that the run lived (in the last period only to the end of the "
      "run)"}},
    {Plik::GODZINY,
     "bramy_w_uzyciu",
     "bramy",
     "srednio zajetych bram",
     "srednia w czasie zajetych bram w minutach okresu, ktore przebieg "
     "przezyl",
     {"gates", "mean gates in use",
      "the time mean of busy gates over the minutes of the period that "
      "the run lived"}},
};

// A title's place here is the number of its Plik, so this list and the enum must change together:
// a title moved alone would head another file's entries. Adjacent literals without a comma are one
// title, as in the last one, which takes two lines. A comma lost between two titles would join
// them and shift the later ones by one place. There are seven titles, for the numbers 0 to 6.
const char* const NAZWY_PLIKOW[] = {
    "Raport lotnisko (linie zaczete od L:)",
    "Miary lotnisko-eksperyment (kolumny CSV, klucze JSON, tabela)",
    "Dziennik zdarzen lotnisko --zdarzenia",
    "Plik samolotow lotnisko --samoloty",
    "Przyczyny katastrof (przyczyna_katastrofy, katastrofy_przez_*)",
    "Podsumowania lotnisko-eksperyment (tabela, JSON, strona; bez kolumn CSV)",
    "Godziny lotnisko-eksperyment --godziny (kolumny CSV, po_godzinach w "
    "JSON)"};

// The English titles stand under the same numbers as in NAZWY_PLIKOW, so a new Plik needs a title
// at the same place in both arrays. Those of the summaries and of the hours are split over two
// literals, which makes nine lines of text but still seven titles. Program names, options and keys
// are spelled as in the Polish list; the words around them are translated.
const char* const NAZWY_PLIKOW_EN[] = {
    "The report of lotnisko (lines starting with L:)",
    "The figures of lotnisko-eksperyment (CSV columns, JSON keys, table)",
    "The event log of lotnisko --zdarzenia",
    "The aircraft file of lotnisko --samoloty",
    "Reasons of crashes (przyczyna_katastrofy, katastrofy_przez_*)",
    "The summaries of lotnisko-eksperyment (table, JSON, page; no CSV "
    "columns)",
    "The hours of lotnisko-eksperyment --godziny (CSV columns, po_godzinach "
    "in the JSON)"};

// Gives the title as a pointer to a string literal, which stays valid to the end of the program,
// so a caller need not copy or free it. markdownTabeli() puts it after "## " as it is, while
// slownikRoff() passes it through roff() first, because some titles hold dashes, such as those of
// --zdarzenia.
const char* nazwaPliku(Plik plik, JezykSlownika jezyk) {
  // The place of a title comes from the enum and not from the table. In SLOWNIK the entries of
  // PODSUMOWANIA follow those of WYNIKI, yet their title is the sixth, after the crash reasons.
  // Moving a group of entries within the table therefore does not move its section on the page.
  int i = static_cast<int>(plik);
  // The index is used as it comes, so a Plik must have its title in both arrays before it is
  // passed here. Any language but POLSKI gets the English title, whereas opisHasla() gives the
  // Polish texts for any language but ANGIELSKI; adding a third language means changing both
  // places, or a page would mix the two.
  return jezyk == JezykSlownika::POLSKI ? NAZWY_PLIKOW[i] : NAZWY_PLIKOW_EN[i];
}

// The page's title and opening, with the words every definition leans on.
const char* poczatekStrony(JezykSlownika jezyk) {
  // The text ends in an empty line, so that the first "## " heading starts a block of its own. It
  // is part of the generated page, and the page says that a test compares it with its source, so
  // after a changed word here the page has to be made again. The path of this source file is
  // written in it too and has to follow if the file moves.
  if (jezyk == JezykSlownika::POLSKI)
    return "# Slownik miar i kolumn\n\n"
           "Kazda miara i kolumna, ktora pisza lotnisko i "
           "lotnisko-eksperyment, "
           "zdefiniowana raz. Takt to jeden krok zegara symulacji (minuta); "
           "czekanie to czas w powietrzu, w oczekiwaniu na pas. Ten plik "
           "powstaje z tabeli w wspolne/slownik.cpp; test sprawdza, ze sie "
           "zgadzaja.\n\n";
  // Reached for any language that is not POLSKI. This opening says more than the Polish one: it
  // tells the reader that the names in the first column, such as maks_czekania, stay Polish
  // because they are a file format. A change to one opening is therefore carried over to the other
  // by meaning, not line by line.
  return "# Glossary of figures and columns\n\n"
         "Every figure and column that lotnisko and lotnisko-eksperyment "
         "write, defined once. A tick is one step of the simulation clock (a "
         "minute); holding is time in the air, waiting for a runway. The "
         "names are those the outputs write (CSV columns, JSON keys and "
         "report lines are a file format and stay Polish). This file is made "
         "from the table in wspolne/slownik.cpp; a test checks that they "
         "agree.\n\n";
}

// Builds one section: the heading, the head of a three-column table and a row for each entry of
// `plik`. The texts go in without any escaping, so an entry must not hold a '|' or a line break:
// the first would open another cell, the second would cut the row in two. A Plik without entries
// would still get its heading and a table with no rows.
std::string markdownTabeli(Plik plik, JezykSlownika jezyk) {
  bool polski = jezyk == JezykSlownika::POLSKI;
  // The sum starts from a std::string because two plain character pointers cannot be joined with
  // +. An empty line parts the heading from the column names, and the row of dashes under them
  // must have as many cells as they do, three, or Markdown shows the lines as plain text instead
  // of a table. For Plik::ZDARZENIA in English the section opens with "## The event log of
  // lotnisko --zdarzenia".
  std::string s = std::string("## ") + nazwaPliku(plik, jezyk) +
                  (polski ? "\n\n| nazwa | jednostka | definicja |\n"
                          : "\n\n| name | unit | definition |\n") +
                  "|---|---|---|\n";
  // The whole table is scanned for each section, so the entries of one file need not stand
  // together. Rows keep the table's order, which matters for the crash reasons: the definitions of
  // starty, wyprzedzony and pasy open with "otherwise" and make sense only below the reasons they
  // follow.
  for (const Haslo& h : SLOWNIK)
    if (h.plik == plik) {
      // Unit and definition come in the language of the page, while the key is taken from `h`,
      // since it is spelled the same in both. The short name also arrives in `o`, but the page
      // does not print it.
      OpisHasla o = opisHasla(h, jezyk);
      // Backquotes make Markdown show the key letter by letter, also one like udzial(MIARA>=K).
      // For the entry starty of WYNIKI in Polish the row reads: | `starty` | samoloty | jak "suma
      // startow" w raporcie |. An empty unit leaves an empty middle cell, so the definition still
      // falls in the third column.
      s += std::string("| `") + h.klucz + "` | " + o.jednostka + " | " +
           o.definicja + " |\n";
    }
  // Every row already ends in a line break, so this one makes an empty line, which closes the
  // table before the next heading. After the last section it stays as an empty line at the end of
  // the page.
  return s + "\n";
}

// Roff would read a leading '.' or '\'' as a request, and '-' as a hyphen.
std::string roff(std::string_view tekst) {
  // The text is copied into a new string because it may grow: by one character for each '-' and
  // each backslash, and by two more when its first character has to be covered. Empty text comes
  // back empty.
  std::string s;
  for (char z : tekst) {
    // Only the extra backslash is added here; the character itself follows in the next line
    // whether or not it needed one. So "lotnisko-eksperyment --godziny" becomes
    // "lotnisko\-eksperyment \-\-godziny", which roff prints with minus signs, as the option has
    // to be typed. A backslash left single would start a roff escape and swallow what comes after
    // it.
    if (z == '-' || z == '\\') s += '\\';
    s += z;
  }
  // Roff knows a request by the first character of a line, so one look at the start is enough as
  // long as `tekst` is a single line; a line break inside it would begin another line that is not
  // checked here. The inserted "\&" has no width and prints nothing: ".TP" as a text becomes
  // "\&.TP" and is shown as it stands. It goes in after the loop, which would otherwise double its
  // backslash.
  if (!s.empty() && (s[0] == '.' || s[0] == '\'')) s.insert(0, "\\&");
  return s;
}

}  // namespace

// Hands out the table itself and not a copy, so the span stays valid for the whole run. The
// entries come in the order written above, grouped by file, and that is not the order of the
// sections on the page.
std::span<const Haslo> slownik() { return SLOWNIK; }

// A key alone does not name an entry: katastrofy stands under both WYNIKI and GODZINY, and starty
// under those two and PRZYCZYNY, each time with another definition. The file is therefore part of
// the question. The pointer leads into the constant table, so it stays valid to the end of the
// program and must not be freed; it is null when that file has no such key, and a caller has to
// check for that.
const Haslo* znajdzHaslo(Plik plik, std::string_view klucz) {
  // The search runs from the top and stops at the first match, so of two entries with the same
  // file and key the later one would not be found here, though the page would list both. The whole
  // key is compared, letter case included: under Plik::SAMOLOTY "lot" finds the flight's entry,
  // and "Lot" gives null.
  for (const Haslo& h : SLOWNIK)
    if (h.plik == plik && klucz == h.klucz) return &h;
  return nullptr;
}

// Brings the two ways an entry stores its texts to one form. The English ones lie ready in a
// single member, the Polish ones are three members of the entry itself, so callers that use this
// function need not know the difference.
OpisHasla opisHasla(const Haslo& h, JezykSlownika jezyk) {
  if (jezyk == JezykSlownika::ANGIELSKI) return h.angielski;
  // The values are matched to the members of OpisHasla by position: unit, short name, definition.
  // The inner braces of the table follow the same order. As all three are texts, a swap would
  // still compile and put, say, a definition where the unit belongs. For czas of ZDARZENIA this
  // gives "min", "czas zdarzenia" and the Polish definition.
  return {h.jednostka, h.krotko, h.definicja};
}

// The form for callers that follow the language of the program: poPolsku() is asked at every call,
// so a description kept from an earlier call does not change with it. The two page builders do not
// use this form but pass on the language they were given, so pages in both languages can be made
// in one run.
OpisHasla opisHasla(const Haslo& h) {
  return opisHasla(
      h, poPolsku() ? JezykSlownika::POLSKI : JezykSlownika::ANGIELSKI);
}

// Puts the page together in one language: the opening, then one section per Plik. It returns the
// text and writes no file. Nothing in it depends on the time or on the settings of a run, so the
// same table and language give the same text every time, and a saved copy can be compared with it
// byte for byte.
std::string slownikMarkdown(JezykSlownika jezyk) {
  std::string s = poczatekStrony(jezyk);
  // The enum is walked by number, so its values must run from 0 without a gap, and GODZINY must
  // stay the last one: a value added after it would be missing from the page without any error.
  // With GODZINY at 6, the place of its title, the bound <= makes seven sections.
  for (int i = 0; i <= static_cast<int>(Plik::GODZINY); ++i)
    s += markdownTabeli(static_cast<Plik>(i), jezyk);
  return s;
}

// Makes only subsections of a man page, without the page's own title line, so the result is meant
// to go inside a larger page. Unlike the Markdown page, the caller chooses the files and their
// order: a file named twice is written twice, one left out does not appear, and an empty list
// gives an empty text.
std::string slownikRoff(std::span<const Plik> pliki, JezykSlownika jezyk) {
  std::string s;
  for (Plik plik : pliki) {
    // .SS takes the rest of its line as the heading of a subsection. It works only at the start of
    // a line, and it does stand there: the text so far is either empty or ends in a line break,
    // from the heading or the entry before.
    s += std::string(".SS ") + roff(nazwaPliku(plik, jezyk)) + "\n";
    for (const Haslo& h : SLOWNIK) {
      // The same choice by file as in markdownTabeli(), so both outputs list the entries of a file
      // in the same order. A file without entries would leave just its heading.
      if (h.plik != plik) continue;
      OpisHasla o = opisHasla(h, jezyk);
      // .TP takes the line after it as a tag, here the key in bold by .B, and sets the text that
      // follows as an indented paragraph. The definition opens a line of its own, which is where
      // the cover that roff() puts on a leading dot or apostrophe is needed. For przylot of
      // SAMOLOTY in English the lines are ".TP", ".B przylot" and "the clock at arrival (min)".
      s += ".TP\n.B " + roff(h.klucz) + "\n" + roff(o.definicja);
      // There is no unit column here, so the unit follows the definition in parentheses, as in
      // "(min)". An empty one is skipped, or the paragraph would end in a bare "()".
      if (*o.jednostka != '\0')
        s += std::string(" (") + roff(o.jednostka) + ")";
      // Ends the line of the definition. Without it the next ".TP" or ".SS" would stand in the
      // middle of a line, where roff prints it as text instead of obeying it, and the entries
      // would run together.
      s += "\n";
    }
  }
  return s;
}

}  // namespace lotnisko
