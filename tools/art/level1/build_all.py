import pouches, fabrics, charms, tools, ui, bg
for m in (pouches, fabrics, charms, tools, ui, bg):
    m.build()
