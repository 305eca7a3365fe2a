#include "badania/najlepszy/tabela_najlepszego.h"

#include <cstdio>
#include <string>

#include "miary/miary.h"

namespace lotnisko {

namespace {

std::string liczba(double x) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.6g", x);
  return bufor;
}

// "punkt 2/4 (pasy=2)": the name --wzgledem takes too.
std::string punkt(const Wyniki& w, std::size_t i) {
  std::string t =
      "punkt " + std::to_string(i + 1) + "/" + std::to_string(w.punkty.size());
  std::string opis = opisPunktu(w.plan, i);
  return opis.empty() ? t : t + " (" + opis + ")";
}

std::string przebiegow(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " przebiegu" : " przebiegach");
}

void wypiszKoniec(std::ostream& s, const WynikNajlepszego& n) {
  switch (n.wybor.koniec) {
    case Koniec::JedenZostal:
      s << "koniec: pozostale punkty odpadly\n";
      return;
    case Koniec::Granica:
      s << "koniec: granica procedury; punkty, ktore zostaly, sa w strefie "
           "obojetnosci, wybrany ma najlepsza srednia\n";
      return;
    case Koniec::Maksimum:
      s << "koniec: --maks-przebiegow przy kilku punktach w grze; wybrany ma "
           "najlepsza srednia, ale bez gwarancji (wiecej "
           "--maks-przebiegow albo szersza --strefa)\n";
      return;
    case Koniec::BezPartii:
      s << "koniec: bez gwarancji: w --maks-przebiegow za malo przebiegow, w "
           "ktorych punkty sie roznia, by oszacowac wariancje roznic; "
           "wybrany ma najlepsza srednia (wiecej --maks-przebiegow)\n";
      return;
    default:
      return;
  }
}

void wypiszOdpadniete(std::ostream& s, const Wyniki& w,
                      const WynikWyboru& wybor) {
  s << "odpadly, kolejno:\n";
  for (const Odpadniecie& o : wybor.odpadniete)
    s << "  " << punkt(w, o.punkt) << " po " << przebiegow(o.poPrzebiegach)
      << ", srednia " << liczba(wybor.srednie[o.punkt])
      << (o.doKonca ? " (na koniec, gorsza srednia)" : "") << "\n";
}

void wypiszRoznice(std::ostream& s, const Wyniki& w, const WynikWyboru& wybor,
                   double ufnosc) {
  if (!wybor.roznica || !wybor.wzgledem) return;
  const Statystyka& r = *wybor.roznica;
  s << "roznica parami wybrany minus " << punkt(w, *wybor.wzgledem) << ", "
    << r.n << " par: srednia " << liczba(r.srednia) << ", "
    << liczba(ufnosc * 100) << "% od " << liczba(r.dolna) << " do "
    << liczba(r.gorna) << "\n";
}

}  // namespace

void wypiszNajlepszego(std::ostream& s, const Wyniki& w,
                       const WynikNajlepszego& n, double ufnosc) {
  const Miara& m = miary()[n.miara];
  const WynikWyboru& wybor = n.wybor;
  s << "\nwybor najlepszego: "
    << (n.kierunek == Kierunek::Min ? "najmniejsza" : "najwieksza")
    << " srednia miary " << m.klucz << ", strefa obojetnosci "
    << liczba(n.strefa) << " " << m.jednostka << ", ufnosc "
    << liczba(ufnosc * 100) << "%\n";
  if (!wybor.wybrany) {
    s << "brak wyboru: " << punkt(w, wybor.bezWartosci.value_or(0))
      << " ma przebieg bez wartosci miary " << m.klucz
      << (m.brak != nullptr ? std::string(" (") + m.brak + ")" : "") << "\n";
    return;
  }
  std::size_t i = *wybor.wybrany;
  s << "wybrany: " << punkt(w, i) << ", przebiegi " << wybor.przebiegi[i]
    << ", srednia " << liczba(wybor.srednie[i]) << "\n";
  wypiszKoniec(s, n);
  wypiszOdpadniete(s, w, wybor);
  wypiszRoznice(s, w, wybor, ufnosc);
}

}  // namespace lotnisko
