#include "przebiegi/postep.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace lotnisko {

namespace {

std::string czas(double sekund) {
  long s = std::lround(sekund);
  char bufor[32];
  if (s >= 3600)
    std::snprintf(bufor, sizeof bufor, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60,
                  s % 60);
  else
    std::snprintf(bufor, sizeof bufor, "%ld:%02ld", s / 60, s % 60);
  return bufor;
}

}  // namespace

Postep::Postep(std::size_t ileRazem, std::ostream& strumien)
    : razem(ileRazem), wyjscie(strumien) {}

std::string Postep::linia(std::size_t wykonane, std::size_t razem,
                          double sekund) {
  double tempo = sekund > 0.0 ? static_cast<double>(wykonane) / sekund : 0.0;
  std::string zostalo =
      tempo > 0.0 ? czas(static_cast<double>(razem - wykonane) / tempo) : "?";
  // Rounded down: 100% only when every run is done.
  std::uint64_t procent = razem ? std::uint64_t{wykonane} * 100 / razem : 0;
  char bufor[160];
  std::snprintf(bufor, sizeof bufor,
                "przebiegi %zu/%zu (%llu%%), %.0f/s, zostalo %s", wykonane,
                razem, static_cast<unsigned long long>(procent), tempo,
                zostalo.c_str());
  return bufor;
}

// No share and no time left: the runs a point needs are known only when
// it has them.
std::string Postep::linia(const StanDokladnosci& s, double sekund) {
  double tempo = sekund > 0.0 ? static_cast<double>(s.wykonane) / sekund : 0.0;
  char bufor[200];
  std::snprintf(bufor, sizeof bufor,
                "przebiegi punktu %zu, partia do %zu (najwyzej %zu), punkty "
                "%s %zu/%zu, %.0f/s",
                s.przebiegi, s.partia, s.maks, s.gotoweJak, s.gotowe, s.punkty,
                tempo);
  return bufor;
}

// The chooser stops when one point is left or the rest are tied: no share
// either, but how many points are still in play.
std::string Postep::linia(const StanWyboru& s, double sekund) {
  double tempo = sekund > 0.0 ? static_cast<double>(s.wykonane) / sekund : 0.0;
  char bufor[200];
  std::snprintf(bufor, sizeof bufor,
                "wybor najlepszego: przebiegi punktu %zu (najwyzej %zu), "
                "punkty w grze %zu/%zu, %.0f/s",
                s.przebiegi, s.maks, s.wGrze, s.punkty, tempo);
  return bufor;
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
  if (stara > dlugosc) tekst.append(stara - dlugosc, ' ');
  wyjscie << '\r' << tekst << std::flush;
}

void Postep::zakoncz() {
  if (dlugosc == 0) return;
  wyjscie << '\r' << std::string(dlugosc, ' ') << '\r' << std::flush;
  dlugosc = 0;
}

}  // namespace lotnisko
