// size 352 310
// Dipped metallised polyester capacitors lying in a loose ring on a
// blue-green ground.
#version 3.7;
#include "capstudio.inc"

Camera(<0, 110, -56>, <0, 0, 1>, 41)
Studio(<-60, 110, 20>, 50, 1.05, <20, 60, -120>, 0.35)

plane {
  y, 0
  texture {
    pigment { srgb <0.12, 0.42, 0.42> }
    normal { granite 0.06 scale 4 }
    finish { ambient 0.07 diffuse 0.8 specular 0.04 roughness 0.1 }
  }
}

// Body colours, and the banded ones laid across the body's height.
#declare RedOrange = pigment { srgb <0.90, 0.30, 0.08> }
#declare Brown = pigment { srgb <0.42, 0.22, 0.10> }
#declare Black = pigment { srgb 0.05 }
#declare DarkGreen = pigment { srgb <0.06, 0.30, 0.14> }
#declare DarkGreen2 = pigment { srgb <0.08, 0.26, 0.16> }
#macro Bands(Base, H, Y0, Y1, C)
  // A band of colour C between heights Y0 and Y1 of a body H high.
  pigment {
    gradient y
    color_map {
      [0 Base] [(Y0 + H / 2) / H Base]
      [(Y0 + H / 2) / H C] [(Y1 + H / 2) / H C]
      [(Y1 + H / 2) / H Base] [1 Base]
    }
    scale H translate -y * (H / 2)
  }
#end
#declare MaroonStriped = Bands(srgb <0.38, 0.05, 0.08>, 12, 1.2, 2.6, srgb 0.92)
#declare RedBanded = pigment {
  gradient y
  color_map {
    [0.00 srgb <0.80, 0.08, 0.06>] [0.50 srgb <0.80, 0.08, 0.06>]
    [0.50 srgb 0.04] [0.64 srgb 0.04]
    [0.64 srgb <0.80, 0.08, 0.06>] [0.70 srgb <0.80, 0.08, 0.06>]
    [0.70 srgb <0.98, 0.82, 0.08>] [0.84 srgb <0.98, 0.82, 0.08>]
    [0.84 srgb <0.80, 0.08, 0.06>] [1.00 srgb <0.80, 0.08, 0.06>]
  }
  scale 12 translate -y * 6
}

// A capacitor lying on its back in the ring at angle Th, its leads
// pointing outwards.
#macro InRing(W, H, T, Pig, Ink, P1, P2, L, Th, Twist)
  #local A = radians(Th);
  object {
    Pillow(W, H, T, Pig, Ink, P1, P2, 2.5, L, 0.8, T / 2)
    rotate x * 90
    rotate y * (270 - Th + Twist)
    translate <(21 + 2.5 * sin(Th * 3)) * cos(A), T / 2, (21 + 2.5 * sin(Th * 3)) * sin(A)>
  }
#end

InRing(11, 12, 5.5, RedOrange, srgb 0.1, "0,1µ", "100", 11, 90, 10)
InRing(10, 11, 5.0, Brown, srgb 0.9, "47n", "250", 10, 140, -8)
InRing(9, 10, 4.5, Black, srgb 0.9, "", "", 10, 192, 12)
InRing(10, 11, 5.0, DarkGreen, srgb 0.9, "", "", 10, 243, -5)
InRing(8, 9, 4.2, DarkGreen2, srgb 0.9, "", "", 9, 292, 8)
InRing(11, 12, 5.5, MaroonStriped, srgb 0.9, "", "", 11, 345, -10)
InRing(11, 12, 5.5, RedBanded, srgb 0.9, "", "", 11, 38, 6)
