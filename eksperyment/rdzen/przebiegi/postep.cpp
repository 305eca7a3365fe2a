/*
 * Turns counts of finished runs and the time elapsed into one line of text and keeps that line
 * current on a stream. Each pokaz() passes its state and the seconds since construction to the
 * matching static linia(), which only builds text, and wypisz() writes the result over the
 * previous line. The length of the last line is the state that wypisz() and zakoncz() share, so
 * that leftovers can be blanked.
 */
#include "przebiegi/postep.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace lotnisko {

namespace {

std::string czas(double sekund) {
  // Rounding comes before the split, so 3599.6 gives 3600 and prints as 1:00:00, never as 59:60.
  long s = std::lround(sekund);
  char bufor[32];
  if (s >= 3600)
    std::snprintf(bufor, sizeof bufor, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60,
                  s % 60);
  else
    std::snprintf(bufor, sizeof bufor, "%ld:%02ld", s / 60, s % 60);
  return bufor;
}

std::string tempoNaSekunde(double tempo) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.0f", tempo);
  return bufor;
}

}  // namespace

Postep::Postep(std::size_t ileRazem, std::ostream& strumien)
    : razem(ileRazem), wyjscie(strumien) {}

std::string Postep::linia(std::size_t wykonane, std::size_t razem,
                          double sekund) {
  // A rate of zero, before any time or run has passed, shows "?" for the time left. With 50 of 200
  // runs after 10 s the rate is 5/s, and 150 / 5 gives 0:30. `wykonane` must not exceed `razem`,
  // or the unsigned difference wraps.
  double tempo = sekund > 0.0 ? static_cast<double>(wykonane) / sekund : 0.0;
  std::string zostalo =
      tempo > 0.0 ? czas(static_cast<double>(razem - wykonane) / tempo) : "?";
  // Rounded down: 100% only when every run is done.
  std::uint64_t procent = razem ? std::uint64_t{wykonane} * 100 / razem : 0;
  return wypelnij(tr("runs {0}/{1} ({2}%), {3}/s, {4} left"),
                  {std::to_string(wykonane), std::to_string(razem),
                   std::to_string(procent), tempoNaSekunde(tempo), zostalo});
}

// No share and no time left: the runs a point needs are known only when
// it has them.
std::string Postep::linia(const StanDokladnosci& s, double sekund) {
  double tempo = sekund > 0.0 ? static_cast<double>(s.wykonane) / sekund : 0.0;
  return wypelnij(
      tr("runs per point {0}, batch up to {1} (at most {2}), "
         "points {3} {4}/{5}, {6}/s"),
      {std::to_string(s.przebiegi), std::to_string(s.partia),
       std::to_string(s.maks), tr(s.gotoweJak), std::to_string(s.gotowe),
       std::to_string(s.punkty), tempoNaSekunde(tempo)});
}

// The chooser stops when one point is left or the rest are tied: no share
// either, but how many points are still in play.
std::string Postep::linia(const StanWyboru& s, double sekund) {
  double tempo = sekund > 0.0 ? static_cast<double>(s.wykonane) / sekund : 0.0;
  return wypelnij(tr("choosing the best: runs per point {0} (at most {1}), "
                     "points in play {2}/{3}, {4}/s"),
                  {std::to_string(s.przebiegi), std::to_string(s.maks),
                   std::to_string(s.wGrze), std::to_string(s.punkty),
                   tempoNaSekunde(tempo)});
}

double Postep::sekundy() const {
  return std::chrono::duration<double>(Zegar::now() - start).count();
}

void Postep::pokaz(std::size_t wykonane) {
  wypisz(linia(wykonane, razem, sekundy()));
}

void Postep::pokaz(const StanDokladnosci& stan) {
  wypisz(linia(stan, sekundy()));
}

void Postep::pokaz(const StanWyboru& stan) { wypisz(linia(stan, sekundy())); }

void Postep::wypisz(std::string tekst) {
  std::size_t stara = dlugosc;
  dlugosc = tekst.size();
  // A shorter line is padded to cover the old one's tail: 30 characters followed by 27 add 3
  // spaces, which `dlugosc` leaves out.
  if (stara > dlugosc) tekst.append(stara - dlugosc, ' ');
  wyjscie << '\r' << tekst << std::flush;
}

void Postep::zakoncz() {
  // Nothing is written when no line is showing, so a second call has no effect.
  if (dlugosc == 0) return;
  wyjscie << '\r' << std::string(dlugosc, ' ') << '\r' << std::flush;
  dlugosc = 0;
}

}  // namespace lotnisko
