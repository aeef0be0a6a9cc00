// size 432 242
// Film capacitors of several kinds laid out in an arc on a pale grey
// ground, from a large box down to two tiny surface-mount chips.
#version 3.7;
#include "capstudio.inc"

Camera(<0, 110, -66>, <0, 0, -6>, 58)
Studio(<-60, 110, 20>, 50, 1.05, <20, 60, -120>, 0.35)
Ground(srgb 0.84)

#declare DarkRed = srgb <0.45, 0.06, 0.07>;
#declare LightBlue = srgb <0.45, 0.68, 0.88>;
#declare DarkGreen = srgb <0.06, 0.24, 0.13>;
#declare Red = srgb <0.78, 0.10, 0.08>;
#declare Grey = srgb <0.50, 0.50, 0.48>;
#declare Ink = srgb 0.92;

// A part lying on its back, its leads pointing at Yaw, its body centre
// lifted by Lift.
#macro Lying(Obj, X, Z, Yaw, Lift)
  object { Obj rotate x * 90 rotate y * Yaw translate <X, Lift, Z> }
#end

// Angles along the arc (degrees), centred over the middle of the picture.
#declare R = 50;
#macro AtArc(Obj, Th, Lift, Twist)
  Lying(Obj, 9 + R * cos(radians(Th)), -40 + R * sin(radians(Th)), 90 - Th + Twist, Lift)
#end

AtArc(FilmBox(26, 17, 11, DarkRed, Ink, "MKT 1µF", "K 250V", 11.25, 14, 5.5), 166, 5.5, 0)
AtArc(FilmBox(18, 12, 7, DarkRed, Ink, "0.47µF", "K 100", 7.5, 12, 3.5), 141, 3.5, 0)
AtArc(FilmBox(13, 10, 6, DarkRed, Ink, "0.1µF", "J 63", 5.0, 11, 3.0), 121, 3.0, 0)
AtArc(FilmBox(13, 11, 6, LightBlue, srgb 0.15, "220n", "J 400", 5.0, 11, 3.0), 104, 3.0, 0)
AtArc(FilmBox(9, 8, 5, DarkGreen, Ink, "47n", "K 63", 2.5, 10, 2.5), 89, 2.5, 0)
AtArc(FilmBox(9, 8, 5, DarkGreen, Ink, "22n", "K 63", 2.5, 10, 2.5), 76, 2.5, 0)
AtArc(union {
        object { TantalumBody(7) texture { pigment { Red } finish { F_Gloss } } }
        LeadPair(-3.5, 1.25, 11, 0.25, 0, 2.0)
      }, 62, 2.0, 0)
object { Chip(4.5, 3.2, 1.4, Grey) rotate y * 30 translate <9 + R * cos(radians(40)), 0, -40 + R * sin(radians(40))> }
object { Chip(4.5, 3.2, 1.4, Grey) rotate y * 60 translate <9 + R * cos(radians(29)), 0, -40 + R * sin(radians(29))> }
