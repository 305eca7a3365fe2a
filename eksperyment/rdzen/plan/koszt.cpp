/*
 * Parses a cost written as a sum of terms, such as "2*A - 3", and evaluates it for a set-up. The
 * text is cut at its plus and minus signs, and each term becomes one multiplier, sign included,
 * with at most one set-up value. Evaluation then only reads those values and adds up the products.
 */
#include "plan/koszt.h"

#include <cctype>
#include <cmath>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

std::string_view bezSpacji(std::string_view s) {
  std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string_view::npos ? std::string_view()
                                     : s.substr(a, b - a + 1);
}

// One factor of a term: a finite number, or a set-up value.
void czytajCzynnik(std::string_view s, Koszt::Skladnik& k) {
  s = bezSpacji(s);
  // Numbers fold into the multiplier, which already carries the sign: "-2*3" gives -1 * 2 * 3 =
  // -6.
  if (auto x = czytajRzeczywista(s); x && std::isfinite(*x)) {
    k.mnoznik *= *x;
    return;
  }
  const Ustawienie* u = znajdzUstawienie(s);
  if (u == nullptr)
    throw BladWejscia(
        wypelnij(tr("'{0}' is neither a number nor a set-up value (there "
                    "are: {1})"),
                 {std::string(s), nazwyUstawien()}));
  if (k.ustawienie != nullptr)
    throw BladWejscia(
        tr("a term multiplies two set-up values: a cost is a sum of numbers "
           "times set-up values"));
  k.ustawienie = u;
}

Koszt::Skladnik skladnik(std::string_view s, double znak) {
  Koszt::Skladnik k{znak, nullptr};
  std::size_t gwiazdka = s.find('*');
  // With no '*' at all, npos + 1 wraps to 0 and this search finds nothing either.
  if (s.find('*', gwiazdka + 1) != std::string_view::npos &&
      gwiazdka != std::string_view::npos)
    throw BladWejscia(wypelnij(tr("the term '{0}' has more than one product"),
                               {std::string(bezSpacji(s))}));
  czytajCzynnik(s.substr(0, gwiazdka), k);
  if (gwiazdka != std::string_view::npos)
    czytajCzynnik(s.substr(gwiazdka + 1), k);
  return k;
}

// Whether the sign at i is a number's exponent's: "2e-3", not "kolowanie-2".
bool wykladnik(std::string_view s, std::size_t i) {
  // i >= 2 keeps both look-backs inside the text.
  return i >= 2 && (s[i - 1] == 'e' || s[i - 1] == 'E') &&
         (std::isdigit(static_cast<unsigned char>(s[i - 2])) ||
          s[i - 2] == '.');
}

// Where the term starting at `od` ends: the next + or - that is no
// exponent's sign (1e-3).
std::size_t koniecSkladnika(std::string_view s, std::size_t od) {
  for (std::size_t i = od; i < s.size(); ++i)
    if ((s[i] == '+' || s[i] == '-') && i > od && !wykladnik(s, i)) return i;
  return s.size();
}

}  // namespace

double Koszt::operator()(const Parametry& p) const {
  double suma = 0.0;
  // A term with no set-up value is a constant, so its multiplier counts once.
  for (const Skladnik& k : skladniki)
    suma += k.mnoznik * (k.ustawienie ? k.ustawienie->odczytaj(p) : 1.0);
  return suma;
}

Koszt czytajKoszt(std::string_view tekst) {
  Koszt koszt;
  koszt.tekst = std::string(bezSpacji(tekst));
  std::string_view s = koszt.tekst;
  for (std::size_t od = 0; od < s.size();) {
    double znak = 1.0;
    // Signs in a row multiply, so "A - -2" adds 2.
    while (od < s.size() && (s[od] == '+' || s[od] == '-' || s[od] == ' '))
      znak *= s[od++] == '-' ? -1.0 : 1.0;
    std::size_t po = koniecSkladnika(s, od);
    // Catches a sign with nothing after it, as in "A +". Otherwise the term has at least one
    // character, so the loop moves forward on each pass.
    if (bezSpacji(s.substr(od, po - od)).empty())
      throw BladWejscia(wypelnij(tr("an empty term in '{0}'"), {koszt.tekst}));
    koszt.skladniki.push_back(skladnik(s.substr(od, po - od), znak));
    od = po;
  }
  if (koszt.skladniki.empty())
    throw BladWejscia(tr("a cost has the form A*SETTING + B*SETTING ..."));
  return koszt;
}

}  // namespace lotnisko
