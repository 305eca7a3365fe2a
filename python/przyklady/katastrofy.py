# Crashes by gates and runways: 300 runs at each of 15 points.
import matplotlib.pyplot as plt

import lotnisko

e = lotnisko.eksperyment(n=300, baza=1,
                         przeglad={"bramy": [3, 4, 5, 6, 8], "pasy": [2, 3, 4]})
print(e.wiersze.shape)

katastrofy = e.wiersze.pivot_table(index="bramy", columns="pasy",
                                   values="katastrofy", aggfunc="mean")
print(katastrofy.round(3))

s = e.podsumowanie.xs("katastrofy", level="miara")
print(s[["bramy", "pasy", "srednia", "przedzial_od", "przedzial_do"]]
      .head(6).round(3).to_string(index=False))

fig, ax = plt.subplots(figsize=(6, 4))
for pasy, punkty in s.groupby("pasy"):
    ax.errorbar(punkty["bramy"], punkty["srednia"],
                yerr=punkty["srednia"] - punkty["przedzial_od"],
                marker="o", capsize=3, label=f"pasy = {pasy}")
ax.set_xlabel("bramy")
ax.set_ylabel("katastrofy na przebieg")
ax.set_title("Katastrofy wedlug bram i pasow (95%)")
ax.legend()
fig.savefig("katastrofy.png", dpi=100, bbox_inches="tight")
