// size 400 256
// Small black moulded multilayer capacitors, some still held on a tan
// paper carrier tape with sprocket holes, on grey and white ground.
#version 3.7;
#include "capstudio.inc"

Camera(<0, 108, -64>, <0, 0, -2>, 43)
Studio(<-60, 110, 10>, 50, 1.0, <20, 60, -120>, 0.35)

// A grey table with a sheet of white paper lying across its right side.
plane {
  y, 0
  texture {
    pigment { srgb <0.56, 0.56, 0.57> }
    finish { ambient 0.07 diffuse 0.8 specular 0.03 roughness 0.1 }
  }
}
box {
  <0, 0, -70>, <160, 0.15, 120>
  rotate y * -28 translate <6, 0, 0>
  texture {
    pigment { srgb 0.93 }
    finish { ambient 0.07 diffuse 0.82 }
  }
}

#declare S = 7.5;
#declare Pitch = 12.7;

// The carrier tape: a tan paper strip with a row of sprocket holes, and a
// thinner hold-down strip over the pins.
#declare TapeLen = 140;
#declare Tape = difference {
  union {
    box { <-TapeLen / 2, 0, -9>, <TapeLen / 2, 0.5, 9>
      texture { pigment { srgb <0.76, 0.60, 0.40> } normal { granite 0.08 scale 1.5 } finish { F_Matte } } }
    box { <-TapeLen / 2, 0.5, -3.5>, <TapeLen / 2, 0.62, 3.5>
      texture { pigment { srgb <0.86, 0.72, 0.50> } finish { ambient 0.07 diffuse 0.8 specular 0.3 roughness 0.02 } } }
  }
  #declare I = -6;
  #while (I <= 6)
    cylinder { <I * Pitch, -1, 0>, <I * Pitch, 2, 0>, 2 texture { pigment { srgb <0.7, 0.55, 0.38> } finish { F_Matte } } }
    #declare I = I + 1;
  #end
}

// A cube lying on its back, printed face up, pins towards -z.
#macro FaceUp(Value, PinL, Droop)
  object { CubeCap(S, Value, PinL, Droop) rotate x * 90 translate y * (S / 2) }
#end

// The tape runs along the bottom of the picture, four cubes taped on it
// with their pins across it between the sprocket holes.
union {
  object { Tape }
  #declare I = 0;
  #while (I < 4)
    object { FaceUp("100n 63", 20, S / 2 - 0.8) translate <(I - 1.5) * Pitch + Pitch / 2, 0, 12> }
    #declare I = I + 1;
  #end
  rotate y * -8
  translate <-6, 0, -22>
}

// Loose cubes above the tape, two of them with their pins cut short.
object { FaceUp("220n 63", 4, S / 2 - 0.3) rotate y * 22 translate <-34, 0, 10> }
object { CubeCap(S, "470n 63", 0, 0) rotate y * -12 translate <-11, 0, 16> }
object { FaceUp("100n 63", 4, S / 2 - 0.3) rotate y * -28 translate <13, 0, 12> }
object { FaceUp("47n 100", 6, S / 2 - 0.3) rotate y * 160 translate <36, 0, 19> }
