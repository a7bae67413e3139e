import base  # noqa: F401  (sets the output folder first)
import backdrop, paints, glitter, patterns, gems, interface

for m in (backdrop, paints, glitter, patterns, gems, interface):
    m.build()
