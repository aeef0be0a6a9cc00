// size 360 296
// About a dozen box-shaped film capacitors, red, cream-orange and green,
// lying with their leads towards the camera on a mottled stone ground.
#version 3.7;
#include "capstudio.inc"

Camera(<0, 112, -70>, <0, 0, -2>, 50)
Studio(<-60, 110, 10>, 50, 1.0, <20, 60, -120>, 0.35)

plane {
  y, 0
  texture {
    pigment {
      granite
      color_map {
        [0.00 srgb <0.70, 0.66, 0.58>]
        [0.35 srgb <0.62, 0.58, 0.51>]
        [0.55 srgb <0.74, 0.70, 0.63>]
        [0.80 srgb <0.55, 0.52, 0.47>]
        [1.00 srgb <0.42, 0.40, 0.37>]
      }
      scale 28
    }
    normal { granite 0.15 scale 6 }
    finish { ambient 0.06 diffuse 0.8 specular 0.05 roughness 0.1 }
  }
  texture {
    pigment {
      bozo
      color_map {
        [0.00 srgbt <0.30, 0.28, 0.25, 0.0>]
        [0.06 srgbt <0.30, 0.28, 0.25, 1.0>]
        [0.92 srgbt <0.90, 0.88, 0.84, 1.0>]
        [1.00 srgbt <0.90, 0.88, 0.84, 0.0>]
      }
      scale 0.7
    }
    finish { ambient 0.06 diffuse 0.8 }
  }
}

#declare Red = srgb <0.74, 0.09, 0.07>;
#declare Cream = srgb <0.95, 0.74, 0.50>;
#declare Green = srgb <0.12, 0.44, 0.20>;
#declare White = srgb 0.93;
#declare Black = srgb 0.1;

// A box lying on its back at (X, Z), leads towards the camera, turned by Yaw.
#macro Lay(W, H, T, C, Ink, P1, P2, HP, X, Z, Yaw)
  object {
    FilmBox(W, H, T, C, Ink, P1, P2, HP, 9, T / 2)
    rotate x * 90 rotate y * Yaw translate <X, T / 2, Z>
  }
#end

//  back row
Lay(13, 11, 6, Red, White, "0.22µF", "K 250", 5.0, -33, 26, 8)
Lay(18, 13, 8, Cream, Black, "1µF", "J 100", 7.5, -13, 25, -4)
Lay(13, 11, 6, Green, White, "0.1µF", "K 400", 5.0, 7, 27, 5)
Lay(13, 12, 7, Red, White, "0.47µF", "K 63", 5.0, 27, 25, -9)
//  middle row
Lay(10, 9, 5, Cream, Black, "47n", "J 63", 2.5, -37, 1, -6)
Lay(13, 11, 6, Red, White, "0.15µF", "K 100", 5.0, -20, 0, 3)
Lay(18, 13, 8, Green, White, "0.68µF", "K 250", 7.5, 1, -1, -3)
Lay(13, 11, 6, Cream, Black, "0.33µF", "J 100", 5.0, 22, 2, 10)
Lay(10, 9, 5, Red, White, "22n", "K 63", 2.5, 38, 0, -4)
//  front row
Lay(13, 11, 6, Green, White, "0.22µF", "J 63", 5.0, -27, -24, 5)
Lay(10, 9, 5, Red, White, "68n", "K 100", 2.5, -7, -25, -8)
Lay(13, 11, 6, Cream, Black, "0.1µF", "K 250", 5.0, 12, -24, 4)
Lay(10, 9, 5, Green, White, "33n", "J 100", 2.5, 31, -25, -2)
