/*
 * Turns clock times, arrival periods and closures from text into minutes of the run and back. The
 * list readers split their text through czytajListe and hand each item to czytajOkres or
 * czytajZamkniecie, which take their times from czytajPore. These readers return the reason for a
 * refusal, or an empty text, and write their output only on success. The writers add the
 * poczatekDnia that czytajPore takes away, so a text must be read with the start of day it was
 * written with.
 */
#include "wspolne/ustawienia/dzien.h"

#include <algorithm>
#include <cctype>

#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

constexpr int MINUT_GODZINY = 60;
constexpr int MINUT_DOBY = 24 * MINUT_GODZINY;

// At most 9 digits, so that liczba() stays within a 32-bit int: 999999999 still fits. A sign or a
// space is refused too.
bool cyfry(std::string_view t) {
  if (t.empty() || t.size() > 9) return false;
  for (char z : t)
    if (!std::isdigit(static_cast<unsigned char>(z))) return false;
  return true;
}

// Expects a text that cyfry() has accepted; neither digits nor overflow are checked here.
int liczba(std::string_view t) {
  int n = 0;
  for (char z : t) n = n * 10 + (z - '0');
  return n;
}

// "H:MM" or "HH:MM" with any hour, for readings that run past midnight.
std::optional<int> zegarBezGranicy(std::string_view t) {
  std::size_t dwukropek = t.find(':');
  if (dwukropek == std::string_view::npos) return std::nullopt;
  std::string_view g = t.substr(0, dwukropek), m = t.substr(dwukropek + 1);
  // Six digits of hours keep the product below within int: "999999:59" is 59999999 minutes. The
  // minutes need both digits: "6:05" is 365, "6:5" is refused.
  if (!cyfry(g) || g.size() > 6 || m.size() != 2 || !cyfry(m))
    return std::nullopt;
  if (liczba(m) >= MINUT_GODZINY) return std::nullopt;
  return liczba(g) * MINUT_GODZINY + liczba(m);
}

}  // namespace

std::optional<int> czytajZegar(std::string_view tekst) {
  auto m = zegarBezGranicy(tekst);
  // "23:59" is 1439 and passes; "24:00" is 1440 and does not.
  if (!m || *m >= MINUT_DOBY) return std::nullopt;
  return m;
}

std::string tekstZegara(int minuta) {
  std::string g = std::to_string(minuta / MINUT_GODZINY);
  std::string m = std::to_string(minuta % MINUT_GODZINY);
  return (g.size() < 2 ? "0" : "") + g + ":" + (m.size() < 2 ? "0" : "") + m;
}

std::optional<int> czytajPore(std::string_view tekst, int poczatekDnia) {
  // Bare digits already count from minute 0, so the start of the day is not taken away from them.
  if (cyfry(tekst)) return liczba(tekst);
  auto zegar = zegarBezGranicy(tekst);
  if (!zegar) return std::nullopt;
  // With a start of 06:00 (360), "07:30" is 450 - 360 = 90, and "05:00" is -60, which becomes 1380
  // on the next day. One added day is enough as long as the start is below 1440.
  int m = *zegar - poczatekDnia;
  return m < 0 ? m + MINUT_DOBY : m;
}

std::string czytajOkres(std::string_view tekst, int poczatekDnia,
                        OkresPrzylotow& okres) {
  std::size_t rowna = tekst.find('=');
  if (rowna == std::string_view::npos)
    return wypelnij(tr("period '{0}' is not of the form TIME=PER_HOUR"),
                    {std::string(tekst)});
  auto od = czytajPore(tekst.substr(0, rowna), poczatekDnia);
  if (!od)
    return wypelnij(
        tr("period '{0}': the time must be HH:MM or a number of minutes"),
        {std::string(tekst)});
  auto naGodzine = czytajRzeczywista(tekst.substr(rowna + 1));
  if (!naGodzine)
    return wypelnij(tr("period '{0}': the arrivals per hour are no number"),
                    {std::string(tekst)});
  // Only the form has been checked by now, not the order of periods or the range of the rate.
  okres = {*od, *naGodzine};
  return {};
}

namespace {

// Items separated by commas, each read by `czytaj`, in place of `lista`.
template <class T, class Czytaj>
std::string czytajListe(std::string_view tekst, std::vector<T>& lista,
                        Czytaj czytaj) {
  // Gathered aside, so that a bad item leaves `lista` as it was. An empty text skips the loop and
  // empties the list.
  std::vector<T> nowe;
  while (!tekst.empty()) {
    std::size_t przecinek = std::min(tekst.find(','), tekst.size());
    T x;
    std::string blad = czytaj(tekst.substr(0, przecinek), x);
    if (!blad.empty()) return blad;
    nowe.push_back(x);
    // The last item ends at the end of the text, where one more step would go past it;
    // remove_prefix must not be given more than the size.
    tekst.remove_prefix(std::min(przecinek + 1, tekst.size()));
  }
  lista = std::move(nowe);
  return {};
}

}  // namespace

std::string czytajProfil(std::string_view tekst, int poczatekDnia,
                         std::vector<OkresPrzylotow>& okresy) {
  return czytajListe(tekst, okresy, [&](std::string_view t, OkresPrzylotow& o) {
    return czytajOkres(t, poczatekDnia, o);
  });
}

namespace {

// "PASY" or "PASY/BRAMY", each a whole number from 0 to a million.
bool czytajZamykane(std::string_view t, Zamkniecie& z) {
  std::size_t ukosnik = std::min(t.find('/'), t.size());
  auto pasy = czytajCalkowita(t.substr(0, ukosnik));
  // Without a slash ukosnik is the size of the text, and no gates are closed.
  auto bramy = ukosnik == t.size() ? std::optional<long long>(0)
                                   : czytajCalkowita(t.substr(ukosnik + 1));
  auto dobra = [](auto x) { return x && *x >= 0 && *x <= 1'000'000; };
  // The range is checked before the casts below, so the long long values fit an int.
  if (!dobra(pasy) || !dobra(bramy)) return false;
  z.pasy = static_cast<int>(*pasy);
  z.bramy = static_cast<int>(*bramy);
  return true;
}

}  // namespace

std::string czytajZamkniecie(std::string_view tekst, int poczatekDnia,
                             Zamkniecie& z) {
  std::string cale(tekst);
  std::size_t rowna = tekst.find('='), minus = tekst.find('-');
  // npos is the largest size_t, so a missing '-' also counts as lying after the '='.
  if (rowna == std::string_view::npos || minus > rowna)
    return wypelnij(
        tr("closure '{0}' is not of the form FROM-TO=RUNWAYS[/GATES]"), {cale});
  auto od = czytajPore(tekst.substr(0, minus), poczatekDnia);
  // In "14:00-15:30=1" the '-' is at 5 and the '=' at 11, which leaves 5 characters for the end.
  // With a start of 06:00, an end of "06:00" is minute 0; the end of that day is written "30:00",
  // minute 1440.
  auto koniec =
      czytajPore(tekst.substr(minus + 1, rowna - minus - 1), poczatekDnia);
  if (!od || !koniec)
    return wypelnij(
        tr("closure '{0}': the time must be HH:MM or a number of minutes"),
        {cale});
  Zamkniecie nowe{*od, *koniec, 0, 0};
  if (!czytajZamykane(tekst.substr(rowna + 1), nowe))
    return wypelnij(tr("closure '{0}': the runways and gates are whole "
                       "numbers from 0 to 1000000"),
                    {cale});
  if (nowe.pasy == 0 && nowe.bramy == 0)
    return wypelnij(tr("closure '{0}': closes at least one runway or gate"),
                    {cale});
  z = nowe;
  return {};
}

std::string czytajZamkniecia(std::string_view tekst, int poczatekDnia,
                             std::vector<Zamkniecie>& zamkniecia) {
  return czytajListe(tekst, zamkniecia, [&](std::string_view t, Zamkniecie& z) {
    return czytajZamkniecie(t, poczatekDnia, z);
  });
}

// Hours are written past 24 so that later days read back: minute 1500 from a start of 360 gives
// "31:00", which czytajPore turns into 1860 - 360 = 1500, while "07:00" would give 60. Gates of 0
// are left out, as czytajZamykane fills them in.
std::string tekstZamkniec(const std::vector<Zamkniecie>& zamkniecia,
                          int poczatekDnia) {
  std::string t;
  for (const Zamkniecie& z : zamkniecia)
    t += (t.empty() ? "" : ",") + tekstZegara(poczatekDnia + z.od) + "-" +
         tekstZegara(poczatekDnia + z.koniec) + "=" + std::to_string(z.pasy) +
         (z.bramy == 0 ? "" : "/" + std::to_string(z.bramy));
  return t;
}

std::string tekstProfilu(const std::vector<OkresPrzylotow>& okresy,
                         int poczatekDnia) {
  std::string t;
  for (const OkresPrzylotow& o : okresy)
    t += (t.empty() ? "" : ",") + tekstZegara(poczatekDnia + o.od) + "=" +
         tekstLiczby(o.naGodzine);
  return t;
}

}  // namespace lotnisko
