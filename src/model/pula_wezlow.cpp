#include "pula_wezlow.h"

#include <algorithm>

namespace lotnisko {

namespace {

constexpr std::size_t WEZLOW_W_BLOKU = 1024;

std::size_t wyrownany(std::size_t rozmiar) {
  std::size_t a = alignof(std::max_align_t);
  return std::max((rozmiar + a - 1) / a * a, a);
}

}  // namespace

PulaWezlow::PulaWezlow(std::size_t r) : rozmiar(wyrownany(r)) {}

void PulaWezlow::nowyBlok() {
  std::size_t bajtow = rozmiar * WEZLOW_W_BLOKU;
  std::size_t elementow =
      (bajtow + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  bloki.push_back(std::make_unique<std::max_align_t[]>(elementow));
  wBloku = WEZLOW_W_BLOKU;
}

void* PulaWezlow::do_allocate(std::size_t bajtow, std::size_t wyrownanie) {
  if (!swoj(bajtow, wyrownanie))
    return std::pmr::new_delete_resource()->allocate(bajtow, wyrownanie);
  if (wolne != nullptr) {
    Wolny* w = wolne;
    wolne = w->nastepny;
    return w;
  }
  if (wBloku == 0) nowyBlok();
  --wBloku;
  auto* poczatek = reinterpret_cast<unsigned char*>(bloki.back().get());
  return poczatek + wBloku * rozmiar;
}

void PulaWezlow::do_deallocate(void* p, std::size_t bajtow,
                               std::size_t wyrownanie) {
  if (!swoj(bajtow, wyrownanie)) {
    std::pmr::new_delete_resource()->deallocate(p, bajtow, wyrownanie);
    return;
  }
  wolne = ::new (p) Wolny{wolne};
}

}  // namespace lotnisko
