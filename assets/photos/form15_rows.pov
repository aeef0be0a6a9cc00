// size 390 206
// Two rows of ceramic disc capacitors standing on their long leads on a
// white ground: green "183 ME" discs going back to the left, orange-brown
// "391 KL" discs going back to the right.
#version 3.7;
#include "capstudio.inc"

Camera(<0, 36, -110>, <3, 14, 16>, 39)
light_source {
  <-400, 1200, -700> rgb 1.0
  area_light x * 300, z * 300, 6, 6 adaptive 1 jitter circular orient
}
light_source { <10, 30, -120> rgb 0.25 shadowless }
background { rgb 1 }
sky_sphere { pigment { rgb 1 } }
// A white ground: lit areas clip to pure white, shadows stay grey. It is
// kept finite so that no grazing far-away part of it turns grey.
box {
  <-300, -1, -150>, <300, 0, 400>
  texture { pigment { rgb 1 } finish { ambient 0.55 diffuse 0.7 } }
}

#declare Green = srgb <0.16, 0.52, 0.24>;
#declare Brown = srgb <0.74, 0.38, 0.15>;
#declare Ink = srgb 0.06;
#declare D = 11;
#declare L = 16;

#macro Standing(C, P1, P2, X, Z, Yaw)
  object {
    CeramicDisc(D, 3.5, C, Ink, P1, P2, 2.5, L, 1.5, 0)
    rotate y * Yaw
    translate <X, L + D / 2 - 1, Z>
  }
#end

#declare I = 0;
#while (I < 4)
  Standing(Green, "183", "ME", -12 - I * 7.5, I * 15, 22)
  Standing(Brown, "391", "KL", 12 + I * 11, I * 13, -12)
  #declare I = I + 1;
#end
