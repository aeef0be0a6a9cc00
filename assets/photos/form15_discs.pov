// size 432 280
// Ceramic disc capacitors on long leads laid out in an arc on a pale grey
// ground: five orange-brown ones of decreasing size, a small yellow-orange
// one and a blue one.
#version 3.7;
#include "capstudio.inc"

Camera(<0, 112, -62>, <1, 0, -1>, 55)
Studio(<-60, 110, 20>, 50, 1.05, <20, 60, -120>, 0.35)
Ground(srgb 0.84)

#declare Brown = srgb <0.70, 0.36, 0.14>;
#declare YellowOrange = srgb <0.96, 0.66, 0.14>;
#declare Blue = srgb <0.14, 0.33, 0.74>;
#declare Ink = srgb 0.08;

// A disc lying on its back on the arc at angle Th, its leads towards the
// centre of the arc.
#macro AtArc(D, T, C, InkC, P1, P2, HP, L, Th)
  #local Th1 = radians(Th);
  object {
    CeramicDisc(D, T, C, InkC, P1, P2, HP, L, 1.2, T / 2)
    rotate x * 90
    rotate y * (90 - Th)
    translate <8 + 50 * cos(Th1), T / 2, -36 + 50 * sin(Th1)>
  }
#end

AtArc(16, 4.5, Brown, Ink, "472", "M", 3.75, 21, 164)
AtArc(13, 4.0, Brown, Ink, "103", "Z", 3.75, 21, 141)
AtArc(11, 3.8, Brown, Ink, "222", "K", 2.5, 21, 120)
AtArc(9.5, 3.5, Brown, Ink, "471", "K", 2.5, 21, 101)
AtArc(8, 3.2, Brown, Ink, "101", "J", 2.5, 21, 84)
AtArc(6.5, 3.0, YellowOrange, Ink, "", "", 2.5, 21, 66)
AtArc(7, 3.2, Blue, srgb 0.92, "", "", 2.5, 21, 46)
