// size 400 252
// Two small blue cylindrical trimmer capacitors with slotted adjusting
// heads and wire pins; one stands, one lies on its side showing its pins.
#include "studio.inc"

#declare T_Blue = texture {
  pigment { rgb <0.06, 0.22, 0.72> }
  finish { ambient 0 diffuse 0.75 specular 0.45 roughness 0.015
           reflection { 0.02, 0.08 } }
}
#declare T_HeadPlastic = texture {
  pigment { rgb <0.9, 0.9, 0.86> }
  finish { ambient 0 diffuse 0.8 specular 0.3 roughness 0.02 }
}

// Body axis along +y from the origin; 1 cm across, 0.55 cm tall.
#macro Trimmer(Spin)
  union {
    // body with a rounded top edge and a flat moulded key on one side
    difference {
      union {
        cylinder { <0, 0, 0>, <0, 0.47, 0>, 0.5 }
        cylinder { <0, 0.47, 0>, <0, 0.55, 0>, 0.42 }
        torus { 0.42, 0.08 translate y * 0.47 }
      }
      box { <0.44, -0.1, -1>, <1, 0.7, 1> }
      texture { T_Blue }
    }
    // rotor head with a screwdriver slot
    difference {
      union {
        cylinder { <0, 0.5, 0>, <0, 0.66, 0>, 0.3 }
        torus { 0.26, 0.04 translate y * 0.66 }
        cylinder { <0, 0.5, 0>, <0, 0.7, 0>, 0.26 }
      }
      box { <-0.4, 0.58, -0.05>, <0.4, 0.8, 0.05> rotate y * Spin }
      texture { T_HeadPlastic }
    }
    // three tinned wire pins below
    #for (K, 0, 2)
      #local A = K * 120 + 30;
      union {
        cylinder { <0, 0.02, 0>, <0, -0.75, 0>, 0.035 }
        sphere { <0, -0.75, 0>, 0.035 }
        translate <0.3 * cos(radians(A)), 0, 0.3 * sin(radians(A))>
        texture { T_Tin }
      }
    #end
  }
#end

Studio(0.84)

// standing, the pins pressed into the paper so that it rests on its base
object { Trimmer(35) translate <-1.0, 0.0, 0.2> }
// lying on its side, head turned to the camera, pins back to the right
object { Trimmer(-20) rotate z * -90 rotate y * 150 translate <1.0, 0.5, -0.1> }

camera {
  location <0, 5.0, -5.2>
  look_at <0.1, 0.25, 0.55>
  right x * 400 / 252
  angle 36
}

SoftBox(<-25, 40, -20>, 16, 4, 0.95)
light_source { <25, 20, -25>, rgb 0.35 shadowless }
light_source { <0, 30, 30>, rgb 0.3 shadowless }
