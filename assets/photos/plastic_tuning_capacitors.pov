// size 406 250
// Two small square tuning capacitors with plastic film dielectric: one in
// a white body, one in a translucent body that shows its plates, each with
// a brass hub for the knob and small screws on top.
#include "studio.inc"

#declare T_WhitePlastic = texture {
  pigment { rgb <0.94, 0.93, 0.9> }
  finish { ambient 0 diffuse 0.8 specular 0.35 roughness 0.02 }
}
#declare T_ClearPlastic = texture {
  pigment { rgbf <0.9, 0.94, 0.97, 0.8> }
  finish { ambient 0 diffuse 0.55 specular 0.7 roughness 0.008
           reflection { 0.03, 0.12 } }
}
#declare T_Screw = texture {
  pigment { rgb <0.7, 0.7, 0.72> }
  finish { ambient 0 diffuse 0.5 specular 0.7 roughness 0.01 metallic 0.7
           reflection { 0.2 metallic } }
}

// One capacitor lying on its back, 2 x 2 cm, 1.1 cm thick, hub up.
#macro PlasticTuner(Body, Clear)
  union {
    object { RoundBox(<-1, 0.05, -1>, <1, 1.05, 1>, 0.12) texture { Body } }
    // raised collar round the hub
    cylinder { <0, 1.0, 0>, <0, 1.12, 0>, 0.52 texture { Body } }
    // brass hub with its threaded hole for the knob screw
    difference {
      union {
        cylinder { <0, 1.0, 0>, <0, 1.42, 0>, 0.3 }
        torus { 0.25, 0.05 translate y * 1.42 }
        cylinder { <0, 1.0, 0>, <0, 1.47, 0>, 0.25 }
      }
      cylinder { <0, 1.2, 0>, <0, 1.6, 0>, 0.11 }
      box { <-0.4, 1.36, -0.045>, <0.4, 1.6, 0.045> }
      texture { T_Brass }
    }
    // mounting screws and the screws of the two built-in trimmers
    object { PanScrew(0.13) translate <-0.68, 1.05, 0.68> texture { T_Screw } }
    object { PanScrew(0.13) translate <0.68, 1.05, -0.68> texture { T_Screw } }
    object { PanScrew(0.1) rotate y * 30 translate <0.7, 1.05, 0.7> texture { T_Screw } }
    object { PanScrew(0.1) rotate y * 70 translate <-0.7, 1.05, -0.7> texture { T_Screw } }
    // three tinned pins out of one edge
    #for (K, -1, 1)
      box { <-0.05, 0.12, -1.45>, <0.05, 0.16, -0.9> translate x * K * 0.5
            texture { T_Tin } }
    #end
    #if (Clear)
      // the rotor and stator plates inside, seen through the body
      #for (K, 0, 5)
        intersection {
          cylinder { <0, 0.25 + K * 0.13, 0>, <0, 0.27 + K * 0.13, 0>, 0.85 }
          box { <-1, 0, -1>, <1, 2, (mod(K, 2) = 0 ? 0.15 : 1)> }
          #if (mod(K, 2) = 1) box { <-1, 0, -0.15>, <1, 2, 1> } #end
          texture { T_Plate }
          no_shadow
        }
      #end
    #end
  }
#end

Studio(0.82)

object { PlasticTuner(T_WhitePlastic, 0) rotate y * -20 translate <-1.45, 0, 0.15> }
object { PlasticTuner(T_ClearPlastic, 1) rotate y * 25 translate <1.45, 0, -0.1> }

camera {
  location <0, 8.2, -6.2>
  look_at <0, 0.35, 0.05>
  right x * 406 / 250
  angle 38
}

SoftBox(<-25, 40, -20>, 16, 4, 0.95)
light_source { <25, 20, -25>, rgb 0.35 shadowless }
light_source { <0, 30, 30>, rgb 0.3 shadowless }
