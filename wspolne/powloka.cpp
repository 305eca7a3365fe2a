#include "wspolne/powloka.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <new>
#include <system_error>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/przerwanie.h"

namespace lotnisko {

namespace {

bool zwykly(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
}

int zglos(std::string_view przedrostek, std::ostream& bledy,
          std::string_view tekst, int status) {
  bledy << przedrostek << tekst << '\n';
  return status;
}

}  // namespace

int uruchomPowloke(std::string_view przedrostek, std::ostream& bledy,
                   const std::function<int()>& dzialaj) {
  auto zgloszenie = [&](std::string_view tekst, int status) {
    return zglos(przedrostek, bledy, tekst, status);
  };
  try {
    return dzialaj();
  } catch (const BladWejscia& b) {
    return zgloszenie(b.what(), STATUS_WEJSCIA);
  } catch (const BladWykonania& b) {
    return zgloszenie(b.what(), STATUS_BLEDU);
  } catch (const Przerwanie& p) {
    return zgloszenie(wypelnij(tr("interrupted; {0}"), {p.opis}),
                      STATUS_PRZERWANIA);
  } catch (const std::bad_alloc&) {
    return zgloszenie(tr("out of memory"), STATUS_BLEDU);
  } catch (const std::system_error& b) {
    return zgloszenie(opisBledu(b.code().value()), STATUS_BLEDU);
  } catch (const std::exception& b) {
    return zgloszenie(wypelnij(tr("unexpected error: {0}"), {b.what()}),
                      STATUS_BLEDU);
  }
}

std::string slowoPowloki(std::string_view tekst) {
  if (!tekst.empty() && std::all_of(tekst.begin(), tekst.end(), zwykly))
    return std::string(tekst);
  std::string wynik = "'";
  for (char c : tekst) wynik += c == '\'' ? "'\\''" : std::string(1, c);
  return wynik + "'";
}

}  // namespace lotnisko
