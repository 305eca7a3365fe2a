#!/usr/bin/python3
"""The airport of the README's rules as a plain event loop: a heapq
calendar of the minutes something ends, and between them the ten steps of
a tick only in the minutes where something happens. Python's own random
numbers, so its runs are not those of the program, only the same airport;
it is a yardstick of how fast a simple model of it runs.

Usage: lotnisko_heapq.py [RUNS]  (prints runs, CPU seconds a run, crashes and
take-offs a run)."""

import heapq
import math
import random

from pomiar import zmierz

PASY, BRAMY, MIEJSCA = 2, 25, 5
NA_GODZINE = 8.4
STARTOW = 100
PALIWO_OD, PALIWO_DO = 15, 120
PROG_PILNY = 14
KOLOWANIE = 5


def rozbieg(los):
    return max(4, int(los.gauss(7.0, 1.0)))


def obsluga(los):
    return 5 + max(5, int(los.gauss(10.0, 2.0))) + max(5, int(los.gauss(10.0, 2.0)))


class Lotnisko:
    def __init__(self, numer):
        self.los = random.Random(numer)
        self.t = 0
        self.kalendarz = {}  # minute -> [(step, aircraft)]
        self.minuty = []  # heap of the calendar's minutes
        self.krazace = []  # heap of (crash minute, arrival, aircraft)
        self.wyladowal = set()
        self.wolne_pasy, self.wolne_bramy, self.wolne_miejsca = PASY, BRAMY, MIEJSCA
        self.na_miejscach = []  # FIFO of aircraft on stands
        self.przy_pasie = []  # FIFO of landed aircraft with nowhere to go
        self.do_startu = []  # FIFO of departures at the runway
        self.przylot = self.los.expovariate(NA_GODZINE / 60.0)
        self.numer = 0
        self.katastrofy = self.starty = 0

    def zaplanuj(self, minuta, krok, samolot):
        if minuta not in self.kalendarz:
            self.kalendarz[minuta] = []
            heapq.heappush(self.minuty, minuta)
        self.kalendarz[minuta].append((krok, samolot))

    def najmniej_paliwa(self):
        while self.krazace and self.krazace[0][2] in self.wyladowal:
            heapq.heappop(self.krazace)
        return self.krazace[0] if self.krazace else None

    def laduj(self, pilne):
        while self.wolne_pasy and self.wolne_miejsca:
            k = self.najmniej_paliwa()
            if k is None or (pilne and k[0] - self.t - 1 > PROG_PILNY):
                return
            heapq.heappop(self.krazace)
            self.wyladowal.add(k[2])
            self.wolne_pasy -= 1
            self.zaplanuj(self.t + rozbieg(self.los), 8, k[2])

    def do_bramy(self, samolot):
        if self.wolne_bramy:
            self.wolne_bramy -= 1
            self.zaplanuj(self.t + 1 + obsluga(self.los), 5, samolot)
            return True
        return False

    def takt(self, kroki):
        while self.krazace and self.krazace[0][0] <= self.t:  # 1
            if heapq.heappop(self.krazace)[2] not in self.wyladowal:
                self.katastrofy += 1
        self.laduj(True)  # 2
        for krok, samolot in sorted(kroki, key=lambda k: k[0]):
            if krok == 3:
                self.wolne_pasy += 1
                self.starty += 1
                if self.starty == STARTOW:
                    return False
            elif krok == 4:
                self.do_startu.append(samolot)
            elif krok == 5:
                self.wolne_bramy += 1
                self.zaplanuj(self.t + KOLOWANIE + 1, 4, samolot)
            elif krok == 8:
                self.wolne_pasy += 1
                if not self.do_bramy(samolot):
                    if self.wolne_miejsca:
                        self.wolne_miejsca -= 1
                        self.na_miejscach.append(samolot)
                    else:
                        self.wolne_pasy -= 1
                        self.przy_pasie.append(samolot)
            if krok == 4 or krok == 3:
                self.startuj()
        self.startuj()
        while self.na_miejscach and self.do_bramy(self.na_miejscach[0]):  # 7
            self.na_miejscach.pop(0)
            self.wolne_miejsca += 1
        while self.przy_pasie and (self.wolne_bramy or self.wolne_miejsca):
            self.wolne_pasy += 1
            s = self.przy_pasie.pop(0)
            if not self.do_bramy(s):
                self.wolne_miejsca -= 1
                self.na_miejscach.append(s)
        self.laduj(False)  # 9
        if self.przylot <= self.t:  # 10
            self.numer += 1
            paliwo = self.los.randrange(PALIWO_OD, PALIWO_DO)
            heapq.heappush(self.krazace, (self.t + paliwo + 1, self.numer, self.numer))
            self.przylot = self.t + self.los.expovariate(NA_GODZINE / 60.0)
        return True

    def startuj(self):
        while self.wolne_pasy and self.do_startu:
            self.do_startu.pop(0)
            self.wolne_pasy -= 1
            self.zaplanuj(self.t + rozbieg(self.los) + 1, 3, None)

    def nastepna_minuta(self):
        kandydaci = [max(self.t + 1, math.ceil(self.przylot))]
        if self.minuty:
            kandydaci.append(self.minuty[0])
        k = self.najmniej_paliwa()
        if k is not None:
            kandydaci.append(k[0])
            if self.wolne_pasy and self.wolne_miejsca:
                kandydaci.append(self.t + 1)
        return min(kandydaci)

    def przebieg(self):
        while True:
            kroki = []
            if self.minuty and self.minuty[0] == self.t:
                heapq.heappop(self.minuty)
                kroki = self.kalendarz.pop(self.t)
            if not self.takt(kroki):
                return self.t + 1
            self.t = self.nastepna_minuta()


def main():
    zmierz("heapq", Lotnisko, 200)


if __name__ == "__main__":
    main()
