#include "wspolne/slownik.h"

namespace lotnisko {

namespace {

// Words every definition leans on: a tick is one step of the simulation
// clock, a minute; "held" means in the air, waiting for a runway.
const Haslo SLOWNIK[] = {
    // --- The report of lotnisko: "L: <klucz> <liczba>" --------------------
    {Plik::RAPORT, "lotnisko obsluguje", "samoloty", "samoloty na liscie",
     "samoloty, ktore na koncu przebiegu nie odlecialy: czekajace, na "
     "ziemi i rozbite"},
    {Plik::RAPORT, "lotnisko posiada ... pasow startowych", "pasy", "pasy",
     "liczba pasow startowych lotniska (ustawienie pasy)"},
    {Plik::RAPORT, "lotnisko posiada ... ZAJETYCH pasow startowych", "pasy",
     "pasy zajete na koncu",
     "pasy zajete na koncu przebiegu: dobieg, rozbieg albo samolot, ktory "
     "jeszcze nie zjechal"},
    {Plik::RAPORT, "bramy zaladunkowe z.", "bramy", "bramy zajete na koncu",
     "bramy zajete na koncu przebiegu, na liczbe bram"},
    {Plik::RAPORT, "miejsca postojowe z.", "miejsca",
     "miejsca postojowe zajete na koncu",
     "miejsca postojowe zajete na koncu przebiegu, na liczbe miejsc"},
    {Plik::RAPORT, "katastrof", "samoloty", "katastrofy",
     "samoloty, ktorym w powietrzu skonczylo sie paliwo; liczone w chwili "
     "katastrofy, w pierwszym kroku taktu po ostatniej minucie paliwa"},
    {Plik::RAPORT, "minimalna ilosc paliwa ktora wystapila", "min",
     "najmniej paliwa samolotu czekajacego",
     "najmniej paliwa, jakie mial jakikolwiek samolot czekajacy w powietrzu "
     "po spaleniu minuty w kazdym takcie (rozbity ma 0); nie paliwo przy "
     "ladowaniu. Gdy nikt nie czekal, zostaje wartosc poczatkowa: wieksza z "
     "999 i paliwa do"},
    {Plik::RAPORT, "maksymalny czas oczekiwania w powietrzu zanim wyladuje",
     "min", "najdluzsze czekanie (prosto do bramy)",
     "najdluzsze czekanie w powietrzu (minuty od przylotu do ladowania) "
     "wsrod samolotow, ktore z pasa pojechaly prosto do bramy; bez "
     "rozbitych i bez tych, ktore czekaly na placu postojowym"},
    {Plik::RAPORT, "suma oczekujacych minut", "min",
     "suma czekania w powietrzu",
     "minuty spedzone w powietrzu przez wszystkie samoloty: kazdy takt "
     "dodaje 1 za kazdy czekajacy samolot, takze za ten, ktory w tym takcie "
     "sie rozbija"},
    {Plik::RAPORT, "dodano samolotow", "samoloty", "samoloty przybyle",
     "samoloty, ktore przylecialy (numer ostatniego)"},
    {Plik::RAPORT, "sredni czas oczekiwania", "min",
     "suma czekania na przybyly samolot",
     "suma oczekujacych minut podzielona przez wszystkie przybyle samoloty, "
     "takze rozbite i wciaz czekajace; srednie czekanie tych, ktore "
     "wyladowaly, to czekanie_wyladowanych"},
    {Plik::RAPORT, "suma wyladowanych", "samoloty", "ladowania zwykle",
     "ladowania zwykle (krok 9 taktu), bez pilnych; wszystkie ladowania to "
     "wszystkie_ladowania"},
    {Plik::RAPORT, "suma startow", "samoloty", "starty",
     "samoloty, ktore wystartowaly i opuscily lotnisko (takt po koncu "
     "rozbiegu)"},
    {Plik::RAPORT, "suma wyladowanych pilnie", "samoloty", "pilne ladowania",
     "ladowania pilne: w kroku 2 taktu, na pasie wolnym od poczatku taktu, "
     "samolotu z paliwem nie wiekszym niz prog pilny"},

    // --- The figures of lotnisko-eksperyment ------------------------------
    {Plik::WYNIKI, "ukonczony", "0/1", "przebieg ukonczony",
     "1, gdy przebieg doszedl do zadanej liczby startow przed limitem "
     "czasu; 0, gdy zatrzymal go limit"},
    {Plik::WYNIKI, "katastrofy", "samoloty", "katastrofy",
     "jak \"katastrof\" w raporcie"},
    {Plik::WYNIKI, "minimalne_paliwo", "min",
     "najmniej paliwa samolotu czekajacego",
     "jak \"minimalna ilosc paliwa ktora wystapila\" w raporcie; pusta "
     "komorka, gdy zaden samolot nie czekal w powietrzu"},
    {Plik::WYNIKI, "maks_czekania", "min",
     "najdluzsze czekanie (prosto do bramy)",
     "jak \"maksymalny czas oczekiwania w powietrzu zanim wyladuje\" w "
     "raporcie: bez rozbitych i bez tych, ktore czekaly na placu"},
    {Plik::WYNIKI, "suma_czekania", "min", "suma czekania w powietrzu",
     "jak \"suma oczekujacych minut\" w raporcie"},
    {Plik::WYNIKI, "dodano_samolotow", "samoloty", "samoloty przybyle",
     "jak \"dodano samolotow\" w raporcie"},
    {Plik::WYNIKI, "sredni_czas_oczekiwania", "min",
     "suma czekania na przybyly samolot",
     "jak \"sredni czas oczekiwania\" w raporcie: suma_czekania / "
     "dodano_samolotow, rozbite i czekajace wliczone; w podsumowaniu srednia "
     "tych ilorazow po przebiegach (laczny iloraz to czekanie_na_przylot)"},
    {Plik::WYNIKI, "wyladowane", "samoloty", "ladowania zwykle",
     "jak \"suma wyladowanych\" w raporcie: bez pilnych"},
    {Plik::WYNIKI, "starty", "samoloty", "starty",
     "jak \"suma startow\" w raporcie"},
    {Plik::WYNIKI, "pilne_ladowania", "samoloty", "pilne ladowania",
     "jak \"suma wyladowanych pilnie\" w raporcie"},
    {Plik::WYNIKI, "samolotow_na_liscie", "samoloty", "samoloty na liscie",
     "jak \"lotnisko obsluguje\" w raporcie"},
    {Plik::WYNIKI, "zajete_pasy", "pasy", "pasy zajete na koncu",
     "pasy zajete na koncu przebiegu"},
    {Plik::WYNIKI, "zajete_bramy", "bramy", "bramy zajete na koncu",
     "bramy zajete na koncu przebiegu"},
    {Plik::WYNIKI, "zajete_miejsca", "miejsca",
     "miejsca postojowe zajete na koncu",
     "miejsca postojowe zajete na koncu przebiegu"},
    {Plik::WYNIKI, "czas_konca", "min", "czas konca przebiegu",
     "zegar symulacji na koncu przebiegu, w minutach (po skokach zegara "
     "ulamkowy)"},
    {Plik::WYNIKI, "maks_oczekujacych", "samoloty",
     "najwiecej samolotow czekajacych naraz",
     "najwiecej samolotow czekajacych w powietrzu naraz, liczone na koncu "
     "kazdego taktu"},
    {Plik::WYNIKI, "srednio_zajetych_pasow", "pasy", "srednio zajete pasy",
     "pasy zajete na koncu taktu, usrednione po minutach zegara (skok "
     "zegara liczy sie swoimi minutami)"},
    {Plik::WYNIKI, "srednio_zajetych_bram", "bramy", "srednio zajete bramy",
     "bramy zajete na koncu taktu, usrednione po minutach zegara"},
    {Plik::WYNIKI, "srednio_zajetych_miejsc", "miejsca",
     "srednio zajete miejsca postojowe",
     "miejsca postojowe zajete na koncu taktu, usrednione po minutach "
     "zegara"},
    {Plik::WYNIKI, "czekanie_wyladowanych", "min",
     "srednie czekanie wyladowanych",
     "minuty od przylotu do ladowania (zwyklego albo pilnego), srednio na "
     "samolot, ktory wyladowal; pusta komorka, gdy nikt nie wyladowal"},
    {Plik::WYNIKI, "maks_czekania_wszystkich", "min",
     "najdluzsze czekanie (z rozbitymi)",
     "najdluzsze czekanie w powietrzu samolotu, ktory wyladowal (do "
     "ladowania) albo sie rozbil (do ostatniej minuty paliwa); bez tych, "
     "ktore na koncu wciaz czekaja"},
    {Plik::WYNIKI, "wszystkie_ladowania", "samoloty", "wszystkie ladowania",
     "ladowania zwykle i pilne razem"},
    {Plik::WYNIKI, "katastrofy_przez_miejsca", "samoloty",
     "katastrofy: pelne miejsca", "katastrofy z przyczyna miejsca"},
    {Plik::WYNIKI, "katastrofy_przez_starty", "samoloty", "katastrofy: starty",
     "katastrofy z przyczyna starty"},
    {Plik::WYNIKI, "katastrofy_wyprzedzonych", "samoloty",
     "katastrofy: wyprzedzone", "katastrofy z przyczyna wyprzedzony"},
    {Plik::WYNIKI, "katastrofy_przez_pasy", "samoloty",
     "katastrofy: pasy stale zajete", "katastrofy z przyczyna pasy"},
    {Plik::WYNIKI, "baza", "", "pierwszy numer przebiegu",
     "numer pierwszego przebiegu eksperymentu"},
    {Plik::WYNIKI, "przebiegi", "", "przebiegi eksperymentu",
     "liczba przebiegow calego eksperymentu na punkt (0: do dokladnosci)"},
    {Plik::WYNIKI, "punkty", "", "punkty planu", "liczba punktow planu"},
    {Plik::WYNIKI, "punkt", "", "punkt planu",
     "punkt planu, do ktorego nalezy wiersz, od 1"},
    {Plik::WYNIKI, "numer", "", "numer przebiegu",
     "numer przebiegu: ten sam przebieg daje lotnisko --przebieg NUMER"},

    // --- What the summaries of lotnisko-eksperyment add ------------------
    {Plik::PODSUMOWANIA, "przedzial", "", "przedzial ufnosci sredniej",
     "przedzial sredniej miary z poziomem --ufnosc: t Studenta; dla miary "
     "0/1 (ukonczony) i udzialow dokladny (Clopper-Pearson). Zadna miara nie "
     "jest ujemna, wiec granice ponizej 0 sa przesuniete do 0: prawdziwa "
     "srednia jest >= 0, wiec pokrycie zostaje"},
    {Plik::PODSUMOWANIA, "kwantyle", "", "kwantyle miary",
     "dla miar calkowitych (liczby, sumy, 0/1) wartosc, jaka ma przebieg: "
     "najmniejsza wartosc x, przy ktorej co najmniej udzial p przebiegow "
     "ma wartosc <= x (odwrotnosc dystrybuanty proby, typ 1); dla pozostalych "
     "liniowo miedzy sasiadami na pozycji (n - 1) p posortowanych wartosci. "
     "CSV ma wartosci przebiegow, nie kwantyle"},
    {Plik::PODSUMOWANIA, "kwantyle_przedzialy", "", "przedzialy kwantyli",
     "przedzial prawdziwego kwantyla z poziomem --ufnosc, bez zalozen o "
     "rozkladzie: od l-tej do u-tej najmniejszej wartosci przebiegow, z "
     "rozkladu dwumianowego Bin(n, p) (statystyki pozycyjne); przy "
     "powtorzonych wartosciach pokrycie co najmniej takie. null (w tabeli "
     "'-') po stronie, ktorej tyle przebiegow nie ogranicza"},
    {Plik::PODSUMOWANIA, "udzial_z_katastrofa", "0..1",
     "udzial przebiegow z katastrofa",
     "udzial przebiegow z co najmniej jedna katastrofa, z przedzialem "
     "dokladnym (Clopper-Pearson)"},
    {Plik::PODSUMOWANIA, "udzial(MIARA>=K)", "0..1",
     "udzial przebiegow z MIARA >= K",
     "udzial przebiegow, w ktorych miara MIARA ma wartosc co najmniej K "
     "(wsrod przebiegow z wartoscia), np. udzial(katastrofy>=10), z "
     "przedzialem dokladnym (Clopper-Pearson); klucz w JSON to ten sam tekst"},
    {Plik::PODSUMOWANIA, "czekanie_na_przylot", "min",
     "czekanie na przybyly samolot (wszystkie przebiegi)",
     "suma czekania wszystkich przebiegow podzielona przez wszystkie "
     "przybyle samoloty (suma suma_czekania / suma dodano_samolotow), z "
     "przedzialem ilorazu metoda delta (Cochran 1977, 6.4); inaczej niz "
     "sredni_czas_oczekiwania, srednia ilorazow kazdego przebiegu, waga ma "
     "kazdy samolot, nie kazdy przebieg"},

    // --- The event log of lotnisko (--zdarzenia) ---------------------------
    {Plik::ZDARZENIA, "czas", "min", "czas zdarzenia",
     "zegar symulacji w chwili zdarzenia. Zegar rusza od 0 o cala minute na "
     "takt, ale gdy wszystkie samoloty tylko czekaja na koniec obslugi, "
     "skacze do konca najblizszej obslugi albo do przylotu (chwile "
     "ulamkowe); odtad kazdy takt ma ten sam ulamek"},
    {Plik::ZDARZENIA, "samolot", "", "numer samolotu",
     "numer samolotu (kolejnosc przylotu, od 1); pusty dla skoku zegara"},
    {Plik::ZDARZENIA, "zdarzenie", "", "rodzaj zdarzenia",
     "przylot, ladowanie, ladowanie_pilne, zjazd_z_pasa, brama, plac, "
     "obsluga_koniec, kolowanie, przed_startem, start, wystartowal, "
     "katastrofa, skok_czasu; kazde zaczyna etap samolotu"},
    {Plik::ZDARZENIA, "pas", "", "numer pasa",
     "pas, ktorego dotyczy zdarzenie, od 1 (samolot dostaje najnizszy "
     "wolny); pusty, gdy zadnego"},
    {Plik::ZDARZENIA, "paliwo", "min", "paliwo w chwili zdarzenia",
     "minuty paliwa, ktore samolot mial w chwili zdarzenia; pusty dla skoku "
     "zegara"},
    {Plik::ZDARZENIA, "lot", "", "lot z rozkladu",
     "nazwa lotu samolotu z rozkladu (--rozklad); kolumna tylko w przebiegu "
     "z rozkladem, pusta dla skoku zegara"},

    // --- The aircraft file of lotnisko (--samoloty) ------------------------
    {Plik::SAMOLOTY, "numer", "", "numer samolotu",
     "numer samolotu (kolejnosc przylotu, od 1)"},
    {Plik::SAMOLOTY, "przylot", "min", "przylot", "zegar przy przylocie"},
    {Plik::SAMOLOTY, "paliwo", "min", "paliwo przy przylocie",
     "minuty paliwa przy przylocie"},
    {Plik::SAMOLOTY, "ladowanie", "min", "poczatek ladowania",
     "zegar, gdy zaczal dobieg po ladowaniu; pusty, gdy nie wyladowal"},
    {Plik::SAMOLOTY, "pilne", "0/1", "ladowanie pilne",
     "1, gdy wyladowal pilnie (krok 2 taktu), inaczej 0"},
    {Plik::SAMOLOTY, "pas", "", "pas ladowania",
     "pas, na ktorym wyladowal; pusty, gdy nie wyladowal"},
    {Plik::SAMOLOTY, "minut_oczekiwania", "min", "minuty w powietrzu",
     "ladowanie - przylot albo katastrofa - przylot (rozbity: z taktem "
     "katastrofy); u czekajacego na koncu przebiegu: minuty spalone do "
     "konca"},
    {Plik::SAMOLOTY, "minut_na_placu", "min", "minuty na placu",
     "minuty na placu postojowym, gdy po ladowaniu nie bylo wolnej bramy: "
     "od zdarzenia plac do zdarzenia brama (albo do konca przebiegu)"},
    {Plik::SAMOLOTY, "brama_od", "min", "poczatek przy bramie",
     "zegar, gdy dojechal do bramy (z pasa albo z placu)"},
    {Plik::SAMOLOTY, "brama_do", "min", "koniec przy bramie",
     "zegar, gdy po obsludze opuscil brame i zaczal kolowac"},
    {Plik::SAMOLOTY, "start", "min", "poczatek rozbiegu",
     "zegar, gdy zaczal rozbieg do startu"},
    {Plik::SAMOLOTY, "wystartowal", "min", "odlot",
     "zegar, gdy opuscil pas i lotnisko (takt po koncu rozbiegu)"},
    {Plik::SAMOLOTY, "katastrofa", "0/1", "katastrofa",
     "1, gdy sie rozbil, inaczej 0"},
    {Plik::SAMOLOTY, "koniec", "", "etap na koncu",
     "gdzie byl na koncu przebiegu: oczekiwanie, ladowanie, po_ladowaniu "
     "(zjechal z pasa, nie ma bramy ani miejsca), plac, brama, kolowanie, "
     "przed_startem, start, wystartowal, katastrofa"},
    {Plik::SAMOLOTY, "przyczyna_katastrofy", "", "przyczyna katastrofy",
     "dla rozbitego jedna z przyczyn ponizej; pusta dla innych"},
    {Plik::SAMOLOTY, "lot", "", "lot z rozkladu",
     "nazwa lotu z rozkladu (--rozklad); kolumna tylko w przebiegu z "
     "rozkladem"},

    // --- Why an aircraft crashed ------------------------------------------
    // Its last minutes are the ticks in which it held with fuel at or below
    // the urgent threshold; the first rule that holds names the reason.
    {Plik::PRZYCZYNY, "miejsca", "", "pelne miejsca postojowe",
     "w jego ostatnich minutach (taktach, w ktorych mial paliwa nie wiecej "
     "niz prog pilny) byl wolny pas, ale wszystkie miejsca postojowe byly "
     "zajete, wiec nikt nie mogl ladowac"},
    {Plik::PRZYCZYNY, "starty", "", "pasy zajete przez starty",
     "inaczej: w ostatnich minutach starty zajely pasy co najmniej tyle "
     "razy (i choc raz), ile razy ladowaly inne samoloty; pas zwolniony w "
     "trakcie taktu dostaje najpierw start"},
    {Plik::PRZYCZYNY, "wyprzedzony", "", "wyprzedzony przez mniej paliwa",
     "inaczej: w ostatnich minutach wiecej pasow wzieli ladujacy z "
     "mniejszym paliwem (albo rownym i wczesniejszym przylotem) niz starty"},
    {Plik::PRZYCZYNY, "pasy", "", "pasy stale zajete",
     "inaczej: w ostatnich minutach zaden pas sie nie zwolnil; trzymaly je "
     "dobiegi i rozbiegi zaczete wczesniej"},

    // --- The figures by hour (lotnisko-eksperyment --godziny) ---------------
    {Plik::GODZINY, "godzina", "GG:MM", "poczatek okresu",
     "czas zegara, o ktorym zaczyna sie okres: poczatek dnia plus okres "
     "razy jego numer; po polnocy godziny licza sie dalej (25:00 to 01:00 "
     "nastepnego dnia); okres ma --okres minut (domyslnie 60). Takt liczy "
     "sie w okresie minuty, ktora obsluzyl (po skoku zegara do konca obslugi "
     "tam, gdzie zegar wyladowal)"},
    {Plik::GODZINY, "przyloty", "samoloty", "przyloty w okresie",
     "samoloty, ktore przylecialy w taktach okresu; suma okresow to "
     "dodano_samolotow"},
    {Plik::GODZINY, "ladowania", "samoloty", "ladowania zwykle w okresie",
     "ladowania zwykle (bez pilnych) w taktach okresu; suma to wyladowane"},
    {Plik::GODZINY, "pilne", "samoloty", "ladowania pilne w okresie",
     "ladowania pilne w taktach okresu; suma to pilne_ladowania"},
    {Plik::GODZINY, "starty", "samoloty", "starty w okresie",
     "samoloty, ktore odlecialy w taktach okresu; suma to starty"},
    {Plik::GODZINY, "katastrofy", "samoloty", "katastrofy w okresie",
     "katastrofy w taktach okresu; suma to katastrofy"},
    {Plik::GODZINY, "czekanie", "min", "minuty czekania w okresie",
     "minuty w powietrzu wszystkich samolotow w taktach okresu (kazdy takt "
     "1 za kazdy czekajacy); suma to suma_czekania"},
    {Plik::GODZINY, "maks_oczekujacych", "samoloty",
     "najwiecej czekajacych w okresie",
     "najwiecej samolotow czekajacych w powietrzu na koncu taktu okresu; "
     "najwieksza z okresow to maks_oczekujacych"},
    {Plik::GODZINY, "pasy_w_uzyciu", "pasy", "srednio zajetych pasow",
     "srednia w czasie zajetych pasow w minutach okresu, ktore przebieg "
     "przezyl (w ostatnim okresie tylko do konca przebiegu)"},
    {Plik::GODZINY, "bramy_w_uzyciu", "bramy", "srednio zajetych bram",
     "srednia w czasie zajetych bram w minutach okresu, ktore przebieg "
     "przezyl"},
};

const char* const NAZWY_PLIKOW[] = {
    "Raport lotnisko (linie zaczete od L:)",
    "Miary lotnisko-eksperyment (kolumny CSV, klucze JSON, tabela)",
    "Dziennik zdarzen lotnisko --zdarzenia",
    "Plik samolotow lotnisko --samoloty",
    "Przyczyny katastrof (przyczyna_katastrofy, katastrofy_przez_*)",
    "Podsumowania lotnisko-eksperyment (tabela, JSON, strona; bez kolumn CSV)",
    "Godziny lotnisko-eksperyment --godziny (kolumny CSV, po_godzinach w "
    "JSON)"};

std::string markdownTabeli(Plik plik) {
  std::string s = std::string("## ") + NAZWY_PLIKOW[static_cast<int>(plik)] +
                  "\n\n| nazwa | jednostka | definicja |\n|---|---|---|\n";
  for (const Haslo& h : SLOWNIK)
    if (h.plik == plik)
      s += std::string("| `") + h.klucz + "` | " + h.jednostka + " | " +
           h.definicja + " |\n";
  return s + "\n";
}

// Roff would read a leading '.' or '\'' as a request, and '-' as a hyphen.
std::string roff(std::string_view tekst) {
  std::string s;
  for (char z : tekst) {
    if (z == '-' || z == '\\') s += '\\';
    s += z;
  }
  if (!s.empty() && (s[0] == '.' || s[0] == '\'')) s.insert(0, "\\&");
  return s;
}

}  // namespace

std::span<const Haslo> slownik() { return SLOWNIK; }

const Haslo* znajdzHaslo(Plik plik, std::string_view klucz) {
  for (const Haslo& h : SLOWNIK)
    if (h.plik == plik && klucz == h.klucz) return &h;
  return nullptr;
}

std::string slownikMarkdown() {
  std::string s =
      "# Slownik miar i kolumn\n\n"
      "Kazda miara i kolumna, ktora pisza lotnisko i lotnisko-eksperyment, "
      "zdefiniowana raz. Takt to jeden krok zegara symulacji (minuta); "
      "czekanie to czas w powietrzu, w oczekiwaniu na pas. Ten plik "
      "powstaje z tabeli w wspolne/slownik.cpp; test sprawdza, ze sie "
      "zgadzaja.\n\n";
  for (int i = 0; i <= static_cast<int>(Plik::GODZINY); ++i)
    s += markdownTabeli(static_cast<Plik>(i));
  return s;
}

std::string slownikRoff(std::span<const Plik> pliki) {
  std::string s;
  for (Plik plik : pliki) {
    s +=
        std::string(".SS ") + roff(NAZWY_PLIKOW[static_cast<int>(plik)]) + "\n";
    for (const Haslo& h : SLOWNIK) {
      if (h.plik != plik) continue;
      s += ".TP\n.B " + roff(h.klucz) + "\n" + roff(h.definicja);
      if (*h.jednostka != '\0')
        s += std::string(" (") + roff(h.jednostka) + ")";
      s += "\n";
    }
  }
  return s;
}

}  // namespace lotnisko
