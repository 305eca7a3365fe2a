#include "samoloty_csv.h"

#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

const char* const NAGLOWEK =
    "numer,przylot,paliwo,ladowanie,pilne,pas,minut_oczekiwania,"
    "minut_na_placu,brama_od,brama_do,start,wystartowal,katastrofa,koniec,"
    "przyczyna_katastrofy\n";

void pole(std::string& csv, const std::optional<float>& t) {
  if (t) csv += tekstLiczby(*t);
  csv += ',';
}

void pole(std::string& csv, long long x) {
  csv += std::to_string(x);
  csv += ',';
}

void dopiszWiersz(std::string& csv, const HistoriaSamolotu& h, bool zLotami) {
  pole(csv, h.numer);
  pole(csv, std::optional<float>(h.przylot));
  pole(csv, h.paliwo);
  pole(csv, h.ladowanie);
  pole(csv, h.pilne ? 1 : 0);
  if (h.pas != 0) csv += std::to_string(h.pas);
  csv += ',';
  pole(csv, h.minutOczekiwania);
  pole(csv, h.minutNaPlacu);
  pole(csv, h.bramaOd);
  pole(csv, h.bramaDo);
  pole(csv, h.start);
  pole(csv, h.wystartowal);
  pole(csv, h.katastrofa ? 1 : 0);
  csv += nazwaEtapu(h.koniec);
  csv += ',';
  if (h.katastrofa) csv += nazwaPrzyczyny(h.przyczyna);
  if (zLotami) csv += ',' + h.lot;
  csv += '\n';
}

}  // namespace

std::string samolotyCsv(std::span<const HistoriaSamolotu> samoloty,
                        bool zLotami) {
  std::string csv = NAGLOWEK;
  if (zLotami) csv.insert(csv.size() - 1, ",lot");
  for (const HistoriaSamolotu& h : samoloty) dopiszWiersz(csv, h, zLotami);
  return csv;
}

}  // namespace lotnisko
