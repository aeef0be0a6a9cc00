// size 432 242
// Dipped tantalum capacitors, two dark red and five amber, laid out in an
// arc on a pale grey ground.
#version 3.7;
#include "capstudio.inc"

Camera(<0, 100, -62>, <1, 0, -2>, 47)
Studio(<-60, 110, 20>, 50, 1.05, <20, 60, -120>, 0.35)
Ground(srgb 0.84)

#declare Amber = srgb <0.93, 0.56, 0.10>;
#declare DarkRed = srgb <0.42, 0.04, 0.05>;

//   width, dark red?, lead length, print
#declare Beads = array[7][3] {
  {8.0, 0, 18}, {7.2, 1, 18}, {6.8, 0, 17}, {6.2, 0, 16},
  {7.6, 1, 18}, {5.8, 0, 16}, {5.4, 0, 15}
}
#declare Prints = array[7][2] {
  {"47", "16"}, {"22", "35"}, {"10", "25"}, {"4.7", "35"},
  {"33", "16"}, {"2.2", "35"}, {"1", "35"}
}

#declare I = 0;
#while (I < 7)
  // The arc runs from the upper left down to the lower right around a
  // centre at the lower left, every bead with its leads towards it.
  #declare Th = 110 - 77 * I / 6;
  #declare PX = -19 + 76.5 * cos(radians(Th));
  #declare PZ = -58 + 76.5 * sin(radians(Th));
  #declare W = Beads[I][0] * 1.2;
  #if (Beads[I][1])
    #declare Body = DarkRed; #declare Ink = srgb 0.92;
  #else
    #declare Body = Amber; #declare Ink = srgb 0.08;
  #end
  object {
    Tantalum(W, Body, Ink,
             Prints[I][0], Prints[I][1], Beads[I][2], W * 0.45)
    rotate x * 90
    rotate y * (90 - Th + 6 * sin(I * 2.3))
    translate <PX, W * 0.45, PZ>
  }
  #declare I = I + 1;
#end
