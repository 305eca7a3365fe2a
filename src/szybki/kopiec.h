#ifndef LOTNISKO_KOPIEC_H_
#define LOTNISKO_KOPIEC_H_

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace lotnisko {

// A priority list of plain values, for the engine's lists that are taken
// from one end but filled in any order. `Przed(a, b)` says that a is taken
// before b; it must be a strict order, so elements that tie on what the
// airport compares carry a tie-breaker of their own.
//
// A short list stays sorted, the first to be taken first, behind a head
// that taking only moves on, and a new element is placed from the back: a
// usual run holds a few aircraft a list, most of them come in the order
// they are taken, and placing one is then a single comparison that the
// processor foresees. An emptied list starts again at the front of its
// storage. Once a list grows past KROTKA it turns into a binary heap, so a
// crowd of any size costs O(log n) an element, and back into a sorted list
// when it has shrunk to half of that. The storage is grown, and the head
// moved back, only when it is full, out of the way of the usual push. The
// list owns its storage and keeps it from one run to the next.
template <class T, class Przed>
class Kopiec {
 public:
  bool empty() const { return glowa == koniec; }
  std::size_t size() const { return koniec - glowa; }
  // The element taken first; a copy kept aside, as the engine asks for it
  // in every tick.
  const T& top() const { return pierwszy; }

  // Inlined wherever it is used: the engine's tick calls it from many
  // places, every one of them hot.
  [[gnu::always_inline]] void push(const T& x) {
    if (koniec == el.size() || koniec - glowa == KROTKA) [[unlikely]]
      zrobMiejsce();
    if (kopiec) {
      el[koniec++] = x;
      std::push_heap(el.begin(), el.begin() + ileWKopcu(), pozniej);
      pierwszy = el.front();
      return;
    }
    std::size_t i = koniec++;
    for (; i > glowa && Przed{}(x, el[i - 1]); --i) el[i] = el[i - 1];
    el[i] = x;
    pierwszy = el[glowa];
  }

  void pop() {
    assert(!empty());
    if (kopiec) {
      zdejmijZKopca();
    } else if (++glowa == koniec) {
      glowa = koniec = 0;
    } else {
      pierwszy = el[glowa];
    }
  }

  void clear() {
    glowa = koniec = 0;
    kopiec = false;
  }

 private:
  static constexpr std::size_t KROTKA = 64;

  std::ptrdiff_t ileWKopcu() const {
    return static_cast<std::ptrdiff_t>(koniec);
  }
  // The standard heap keeps its greatest element on top.
  static bool pozniej(const T& a, const T& b) { return Przed{}(b, a); }

  void zdejmijZKopca() {
    std::pop_heap(el.begin(), el.begin() + ileWKopcu(), pozniej);
    --koniec;
    if (koniec <= KROTKA / 2) naListe();
    if (koniec > 0) pierwszy = el.front();
  }
  // The list moves to the front of its storage; a long one becomes a heap,
  // which a list sorted in the order of taking already is; a full storage
  // grows.
  [[gnu::noinline]] void zrobMiejsce() {
    std::move(el.begin() + static_cast<std::ptrdiff_t>(glowa),
              el.begin() + ileWKopcu(), el.begin());
    koniec -= glowa;
    glowa = 0;
    if (koniec >= KROTKA) kopiec = true;
    if (koniec == el.size()) el.resize(std::max<std::size_t>(8, 2 * koniec));
  }
  void naListe() {
    std::sort(el.begin(), el.begin() + ileWKopcu(), Przed{});
    kopiec = false;
  }

  std::vector<T> el;      // the storage; only glowa .. koniec is the list
  std::size_t glowa = 0;  // the first element; 0 in a heap
  std::size_t koniec = 0;
  T pierwszy{};
  bool kopiec = false;  // a heap, or a list sorted with the first first
};

}  // namespace lotnisko

#endif  // LOTNISKO_KOPIEC_H_
