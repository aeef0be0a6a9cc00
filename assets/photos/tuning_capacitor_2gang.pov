// size 432 338
// Two-section air-dielectric tuning capacitor, shaft to the front left.
// The upper left of the frame stays empty: a caption covers it.
#include "studio.inc"
#include "tuning_gang.inc"

Studio(0.92)

object { TuningGang(2, 12, -105) translate <-1.6, 0, 0> rotate y * 8 }

camera {
  location <-10.5, 11.5, -12.5>
  look_at <-0.2, 1.5, 0.6>
  right x * 432 / 338
  angle 30
}

SoftBox(<-30, 40, -25>, 16, 4, 0.95)
light_source { <30, 25, -30>, rgb 0.4 shadowless }
light_source { <5, 30, 30>, rgb 0.3 shadowless }
