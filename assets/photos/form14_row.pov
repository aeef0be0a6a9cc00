// size 420 238
// A row of upright radial electrolytic capacitors, largest to smallest,
// on a pale grey studio ground.
#version 3.7;
#include "capstudio.inc"

Camera(<-3, 50, -112>, <-2, 9, 0>, 47)
Studio(<-60, 110, -70>, 60, 1.05, <20, 40, -120>, 0.35)
Ground(srgb 0.86)

#declare Black = srgb 0.07;
#declare Grey = srgb <0.46, 0.47, 0.49>;
#declare Blue = srgb <0.10, 0.24, 0.58>;
#declare StripeLt = srgb 0.80;
#declare StripeBl = srgb <0.62, 0.75, 0.92>;

//   radius, height, sleeve (0 black, 1 grey, 2 blue), stripe angle
#declare Caps = array[8][4] {
  {8.0, 26.0, 0, -1.2}, {6.5, 25.0, 2, -1.15}, {5.0, 20.0, 0, -1.2},
  {4.0, 16.0, 1, -1.1}, {3.15, 12.0, 2, -1.2}, {2.5, 11.0, 0, -1.1},
  {2.0, 7.0, 1, -0.9}, {1.25, 5.0, 2, -0.8}
}
#declare Prints = array[8][2] {
  {"4700µF", "35V"}, {"1000µF", "25V"}, {"470µF", "16V"}, {"220µF", "16V"},
  {"100µF", "10V"}, {"47µF", "25V"}, {"", ""}, {"", ""}
}

#declare X = -48;
#declare I = 0;
#while (I < 8)
  #declare R = Caps[I][0];
  #declare X = X + R;
  #switch (Caps[I][2])
    #case (0) #declare SC = Black; #declare ST = StripeLt; #declare MC = Black; #declare PC = srgb 0.85; #break
    #case (1) #declare SC = Grey; #declare ST = srgb 0.9; #declare MC = Grey; #declare PC = srgb 0.95; #break
    #case (2) #declare SC = Blue; #declare ST = StripeBl; #declare MC = Blue; #declare PC = srgb 0.95; #break
  #end
  object {
    Elko(R, Caps[I][1], SC, ST, MC, Caps[I][3], Prints[I][0], Prints[I][1], PC, 0)
    rotate y * (I * 13 - 20)
    translate <X, 0, 0>
  }
  #declare X = X + R + 3.2;
  #declare I = I + 1;
#end
