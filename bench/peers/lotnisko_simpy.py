#!/usr/bin/python3
"""The airport of the README's rules in SimPy (Debian's python3-simpy, the
SimPy 2 interface): every aircraft a process that holds for a runway with
its fuel as the patience, lands, takes a gate (or waits on a stand), is
serviced, taxis and queues for take-off ahead of every landing. Python's
own random numbers and SimPy's queues, so its runs are not those of the
program, only the same airport, less the rule that nobody lands while the
stands are full; it is a yardstick of how fast a model in a simulation
library runs.

Usage: lotnisko_simpy.py [RUNS]  (prints runs, CPU seconds a run, crashes and
take-offs a run)."""

import math
import random

from SimPy.Simulation import (PriorityQ, Process, Resource, Simulation, hold,
                              release, request)

from pomiar import zmierz

PASY, BRAMY, MIEJSCA = 2, 25, 5
NA_GODZINE = 8.4
STARTOW = 100
PALIWO_OD, PALIWO_DO = 15, 120
KOLOWANIE = 5
START = 10**6  # a departure's priority: above every landing's


def rozbieg(los):
    return max(4, int(los.gauss(7.0, 1.0)))


def obsluga(los):
    return 5 + max(5, int(los.gauss(10.0, 2.0))) + max(5, int(los.gauss(10.0, 2.0)))


class Samolot(Process):
    def lot(self, lotnisko, paliwo):
        sim, los = lotnisko.sim, lotnisko.los
        # The least fuel lands first: the earliest end of fuel is the highest.
        yield (request, self, lotnisko.pasy, -(sim.now() + paliwo)), (hold, self, paliwo + 1)
        if not self.acquired(lotnisko.pasy):
            lotnisko.katastrofy += 1
            return
        yield hold, self, rozbieg(los)
        if lotnisko.bramy.n == 0 and lotnisko.miejsca.n > 0:
            yield request, self, lotnisko.miejsca
            yield release, self, lotnisko.pasy
            yield request, self, lotnisko.bramy
            yield release, self, lotnisko.miejsca
        else:
            yield request, self, lotnisko.bramy
            yield release, self, lotnisko.pasy
        yield hold, self, 1 + obsluga(los)
        yield release, self, lotnisko.bramy
        yield hold, self, KOLOWANIE + 1
        yield request, self, lotnisko.pasy, START
        yield hold, self, rozbieg(los) + 1
        yield release, self, lotnisko.pasy
        lotnisko.starty += 1
        if lotnisko.starty == STARTOW:
            sim.stopSimulation()


class Przyloty(Process):
    # At most one arrival a minute, at the first whole minute it is due.
    def przyloty(self, lotnisko):
        sim, los = lotnisko.sim, lotnisko.los
        ostatni = -1
        while True:
            due = sim.now() + los.expovariate(NA_GODZINE / 60.0)
            minuta = max(ostatni + 1, math.ceil(due))
            yield hold, self, minuta - sim.now()
            ostatni = minuta
            s = Samolot(sim=sim)
            sim.activate(s, s.lot(lotnisko, los.randrange(PALIWO_OD, PALIWO_DO)))


class Lotnisko:
    def __init__(self, numer):
        self.los = random.Random(numer)
        self.sim = Simulation()
        self.sim.initialize()
        self.pasy = Resource(capacity=PASY, qType=PriorityQ, sim=self.sim)
        self.bramy = Resource(capacity=BRAMY, sim=self.sim)
        self.miejsca = Resource(capacity=MIEJSCA, sim=self.sim)
        self.katastrofy = self.starty = 0

    def przebieg(self):
        p = Przyloty(sim=self.sim)
        self.sim.activate(p, p.przyloty(self))
        self.sim.simulate(until=10**6)


def main():
    zmierz("simpy", Lotnisko, 50)


if __name__ == "__main__":
    main()
