#ifndef LOTNISKO_PULA_WEZLOW_H_
#define LOTNISKO_PULA_WEZLOW_H_

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace lotnisko {

// Memory for the nodes of an index's sets, which come and go by the
// million in a long run and are nearly all of one size: a node given back
// is kept on a list and handed out again, and new ones are cut from blocks
// it owns. Sizes it was not made for go to the heap. It owns every block
// until it is destroyed; the sets that use it must go first.
class PulaWezlow : public std::pmr::memory_resource {
 public:
  // Nodes of up to `rozmiar` bytes, aligned for any scalar.
  explicit PulaWezlow(std::size_t rozmiar);

 private:
  struct Wolny {
    Wolny* nastepny;
  };
  void* do_allocate(std::size_t bajtow, std::size_t wyrownanie) override;
  void do_deallocate(void* p, std::size_t bajtow,
                     std::size_t wyrownanie) override;
  bool do_is_equal(
      const std::pmr::memory_resource& inna) const noexcept override {
    return this == &inna;
  }
  bool swoj(std::size_t bajtow, std::size_t wyrownanie) const {
    return bajtow <= rozmiar && wyrownanie <= alignof(std::max_align_t);
  }
  void nowyBlok();

  std::size_t rozmiar;
  Wolny* wolne = nullptr;
  std::vector<std::unique_ptr<std::max_align_t[]>> bloki;
  std::size_t wBloku = 0;  // nodes of the last block still uncut
};

}  // namespace lotnisko

#endif  // LOTNISKO_PULA_WEZLOW_H_
