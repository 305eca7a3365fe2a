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
//
// Just before the head lies `przedWszystkimi`, an element that no other
// goes before: placing a new one stops at it, so the placing asks nothing
// but the order, and an empty list places as a list in order does - one
// branch the processor foresees either way.
template <class T, class Przed>
class Kopiec {
 public:
  explicit Kopiec(T przedWszystkimi)
      : el(NAJMNIEJ, przedWszystkimi), straznik(przedWszystkimi) {}

  bool empty() const { return glowa == koniec; }
  std::size_t size() const { return koniec - glowa; }
  // The element taken first; a copy kept aside, as the engine asks for it
  // in every tick.
  const T& top() const { return pierwszy; }

  // Inlined wherever it is used: the engine's tick calls it from many
  // places, every one of them hot.
  [[gnu::always_inline]] void push(const T& x) {
    if (koniec + 1 == el.size() || koniec - glowa == KROTKA) [[unlikely]]
      zrobMiejsce();
    if (kopiec) {
      el[koniec++] = x;
      std::push_heap(poczatekKopca(), el.begin() + ileWKopcu(), pozniej);
      pierwszy = el[1];
      return;
    }
    std::size_t i = koniec++;
    for (; Przed{}(x, el[i - 1]); --i) el[i] = el[i - 1];
    el[i] = x;
    pierwszy = el[glowa];
  }

  void pop() {
    assert(!empty());
    if (kopiec) {
      zdejmijZKopca();
    } else {
      // The element taken stands before the rest now, and before any to
      // come. The storage always has room past the end to read.
      el[glowa++] = straznik;
      pierwszy = el[glowa];
    }
  }

  void clear() {
    glowa = koniec = 1;
    kopiec = false;
  }

 private:
  static constexpr std::size_t KROTKA = 64;
  // Room for a short list to drift right for a while before moving back.
  static constexpr std::size_t NAJMNIEJ = 2 * KROTKA;

  std::ptrdiff_t ileWKopcu() const {
    return static_cast<std::ptrdiff_t>(koniec);
  }
  // The heap lies behind the element before all, which stays in place.
  auto poczatekKopca() { return el.begin() + 1; }
  // The standard heap keeps its greatest element on top.
  static bool pozniej(const T& a, const T& b) { return Przed{}(b, a); }

  void zdejmijZKopca() {
    std::pop_heap(poczatekKopca(), el.begin() + ileWKopcu(), pozniej);
    --koniec;
    if (koniec - 1 <= KROTKA / 2) naListe();
    pierwszy = el[1];
  }
  // The list moves to the front of its storage; a long one becomes a heap,
  // which a list sorted in the order of taking already is; a full storage
  // grows.
  [[gnu::noinline]] void zrobMiejsce() {
    std::move(el.begin() + static_cast<std::ptrdiff_t>(glowa),
              el.begin() + ileWKopcu(), poczatekKopca());
    koniec -= glowa - 1;
    glowa = 1;
    el[0] = straznik;
    if (koniec - 1 >= KROTKA) kopiec = true;
    if (koniec + 1 == el.size()) el.resize(2 * el.size());
  }
  void naListe() {
    std::sort(poczatekKopca(), el.begin() + ileWKopcu(), Przed{});
    kopiec = false;
  }

  // The storage: el[glowa - 1] is `straznik`, glowa .. koniec the list.
  std::vector<T> el;
  T straznik;
  std::size_t glowa = 1;  // the first element; 1 in a heap
  std::size_t koniec = 1;
  T pierwszy{};
  bool kopiec = false;  // a heap, or a list sorted with the first first
};

}  // namespace lotnisko

#endif  // LOTNISKO_KOPIEC_H_
