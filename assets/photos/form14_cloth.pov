// size 420 326
// Aluminium electrolytic capacitors of several sizes and sleeve colours,
// some standing and some lying, on a dark draped cloth.
#version 3.7;
#include "capstudio.inc"

Camera(<0, 100, -82>, <0, 2, 6>, 38)
Studio(<-70, 120, -30>, 50, 1.15, <30, 60, -120>, 0.3)

// Soft folds running diagonally, with a few smaller creases.
#declare ClothF = function(x, z) {
  7.0 * sqrt(0.03 + pow(sin(0.045 * (x * 0.8 + z * 0.6) + 1.1 * sin(0.03 * z) + 0.4), 2))
  + 3.0 * sqrt(0.03 + pow(sin(0.07 * (-x * 0.45 + z * 0.9) + 1.0), 2))
  + 0.8 * sin(0.17 * x + 0.08 * z + 0.5) - 5
}
object {
  HeightMesh(ClothF, -110, 110, -90, 110, 220, 200)
  texture {
    pigment { srgb <0.055, 0.055, 0.07> }
    normal { bumps 0.04 scale 3 }
    finish { ambient 0.04 diffuse 0.75 specular 0.18 roughness 0.12 }
  }
}

#declare Black = srgb 0.05;
#declare Green = srgb <0.05, 0.22, 0.12>;
#declare Copper = srgb <0.55, 0.30, 0.15>;
#declare Violet = srgb <0.30, 0.14, 0.45>;

// A capacitor standing on the cloth at (X, Z).
#macro Stand(Cap, X, Z, Yaw)
  object { Cap rotate y * Yaw translate <X, ClothF(X, Z) - 0.6, Z> }
#end

// A capacitor lying on the cloth: bung end at (X, Z), top pointing along
// Yaw (0 = away from the camera), leads of length L drooping onto the cloth.
#macro Lie(Cap, R, H, X, Z, Yaw, Roll, L)
  #local D = <sin(radians(Yaw)), 0, cos(radians(Yaw))>;
  #local H0 = ClothF(X, Z);
  #local H1 = ClothF(X + D.x * H, Z + D.z * H);
  #local Tilt = degrees(atan2(H1 - H0, H));
  #local P = ElkoPitch(R);
  #local LR = ElkoLeadR(R);
  #local T = <X, min(H0, H1) + R - 0.7, Z>;
  union {
    object { Cap rotate y * Roll rotate x * 90 rotate x * -Tilt rotate y * Yaw translate T }
    LeadOnCloth(<-P, 0, 0>, L, LR, Tilt, Yaw, T)
    LeadOnCloth(< P, 0, 0>, L * 0.92, LR, Tilt, Yaw, T)
  }
#end

// A lead leaving the bung straight, then bending down to rest on the cloth.
#macro Place(P, Tilt, Yaw, T) (vrotate(vrotate(P, x * -Tilt), y * Yaw) + T) #end
#macro LeadOnCloth(P0, L, LR, Tilt, Yaw, T)
  #local A = Place(P0 + z * 0.2, Tilt, Yaw, T);
  #local B = Place(P0 - z * 2.0, Tilt, Yaw, T);
  #local Pts = array[6];
  #local Pts[0] = A;
  #local Pts[1] = B;
  #local I = 2;
  #while (I < 6)
    #local Q = Place(P0 * (1 + (I - 1) * 0.08) - z * (2 + (L - 2) * (I - 1) / 4), Tilt, Yaw, T);
    #local Gy = ClothF(Q.x, Q.z) + LR * 0.6;
    #local Pts[I] = <Q.x, (I = 2 ? (Q.y + Gy) / 2 : Gy), Q.z>;
    #local I = I + 1;
  #end
  Wire(Pts, LR)
#end

// Large black can lying in the middle, its aluminium end towards the camera.
Lie(Elko(9, 30, Black, srgb 0.72, Black, -1.9, "3300µF", "63V", srgb <0.85, 0.75, 0.45>, 0),
    9, 30, 0, 8, -128, 30, 24)
// Dark green can standing at the back left.
Stand(Elko(6.3, 21, Green, srgb <0.6, 0.75, 0.65>, Green, -1.2, "1000µF", "35V", srgb 0.9, 0), -30, 24, -15)
// Copper-brown can standing at the back right.
Stand(Elko(8, 19, Copper, srgb 0.15, Copper, -1.2, "2200µF", "25V", srgb 0.08, 0), 25, 25, 10)
// Black can standing in the middle.
Stand(Elko(5, 15, Black, srgb 0.7, Black, -1.2, "470µF", "50V", srgb 0.85, 0), 1, 28, 5)
// Violet can lying at the front right, its end towards the camera.
Lie(Elko(5, 12, Violet, srgb <0.75, 0.7, 0.85>, Violet, -1.5, "220µF", "16V", srgb <0.9, 0.82, 0.5>, 0),
    5, 12, 30, -6, 235, 10, 18)
// Small dark green can lying at the right.
Lie(Elko(3.15, 11, Green, srgb <0.6, 0.75, 0.65>, Green, -1.4, "100µF", "25V", srgb 0.9, 0),
    3.15, 11, 36, 12, -95, 0, 14)
// Small violet can standing at the front left.
Stand(Elko(2.5, 7, Violet, srgb <0.75, 0.7, 0.85>, Violet, -0.6, "", "", srgb 1, 0), -33, -6, 0)
// Tiny black can lying at the front.
Lie(Elko(2, 5, Black, srgb 0.7, Black, -1.5, "", "", srgb 1, 0), 2, 5, -30, -26, 75, 0, 12)
