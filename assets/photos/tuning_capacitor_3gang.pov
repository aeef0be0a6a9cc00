// size 744 584
// Three-section air-dielectric tuning capacitor, seen from the front left.
#include "studio.inc"
#include "tuning_gang.inc"

Studio(0.93)

object { TuningGang(3, 12, -112) translate <-3, 0, 0> rotate y * 5 }

camera {
  location <-11, 10.5, -12.5>
  look_at <-0.2, 1.0, 0.4>
  right x * 744 / 584
  angle 31
}

SoftBox(<-30, 40, -25>, 16, 4, 0.95)
light_source { <30, 25, -30>, rgb 0.4 shadowless }
light_source { <5, 30, 30>, rgb 0.3 shadowless }
