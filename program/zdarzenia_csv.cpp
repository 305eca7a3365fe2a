#include "zdarzenia_csv.h"

#include <charconv>

#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

void dopiszCalkowita(std::string& csv, int x) {
  char bufor[16];
  csv.append(bufor, std::to_chars(bufor, bufor + sizeof bufor, x).ptr);
}

// Millions of rows in a long run: each cell goes straight into the text.
void dopiszWiersz(std::string& csv, const Zdarzenie& z,
                  std::span<const Lot> rozklad) {
  dopiszLiczbe(csv, z.czas);
  csv += ',';
  if (z.samolot != 0) dopiszCalkowita(csv, z.samolot);
  csv += ',';
  csv += nazwaZdarzenia(z.rodzaj);
  csv += ',';
  if (z.pas != 0) dopiszCalkowita(csv, z.pas);
  csv += ',';
  if (z.paliwo >= 0) dopiszCalkowita(csv, z.paliwo);
  if (!rozklad.empty()) {
    csv += ',';
    auto lot = static_cast<std::size_t>(z.lot);
    if (z.lot >= 0 && lot < rozklad.size()) csv += rozklad[lot].nazwa;
  }
  csv += '\n';
}

}  // namespace

std::string zdarzeniaCsv(std::span<const Zdarzenie> zdarzenia,
                         std::span<const Lot> rozklad) {
  std::string csv = rozklad.empty() ? "czas,samolot,zdarzenie,pas,paliwo\n"
                                    : "czas,samolot,zdarzenie,pas,paliwo,lot\n";
  // Room for rows longer than most, so a log of millions of events is not
  // copied again and again as it grows; pages left unused cost nothing.
  csv.reserve(csv.size() + zdarzenia.size() * 40);
  for (const Zdarzenie& z : zdarzenia) dopiszWiersz(csv, z, rozklad);
  return csv;
}

}  // namespace lotnisko
