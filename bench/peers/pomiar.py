"""What both peer models print: RUNS runs numbered from 1, their CPU
seconds a run, and their crashes and take-offs a run, on one line."""

import sys
import time


def zmierz(nazwa, lotnisko, domyslnie):
    ile = int(sys.argv[1]) if len(sys.argv) > 1 else domyslnie
    start = time.process_time()
    katastrofy = starty = 0
    for numer in range(1, ile + 1):
        a = lotnisko(numer)
        a.przebieg()
        katastrofy += a.katastrofy
        starty += a.starty
    czas = time.process_time() - start
    print(f"{nazwa} {ile} {czas / ile:.6e} {katastrofy / ile:.3f} {starty / ile:.1f}")
