// The image's colour over the whole canvas, but for a hole with a soft, gently pulsing edge. The hole is a circle when
// it has a diameter, and else a rounded rectangle. Lengths are canvas units, from the middle of the screen.
uniform vec4 _Center;
uniform float _CircleDiameter;
uniform float _RectWidth;
uniform float _RectHeight;
uniform float _SliderBorder;

const float kCanvasWidth = 720.0;
const float kCornerRadius = 36.0;
const vec4 kRim = vec4(1.0, 0.9, 0.55, 1.0);

void main() {
  vec2 point = (vScreen - 0.5) * uScreenSize * (kCanvasWidth / uScreenSize.x) - _Center.xy;
  bool isCircle = _CircleDiameter > 0.0;
  float radius = isCircle ? _CircleDiameter / 2.0 : kCornerRadius;
  vec2 straight = isCircle ? vec2(0.0) : vec2(_RectWidth, _RectHeight) / 2.0 - radius;
  float outside = length(max(abs(point) - straight, 0.0)) - radius;

  float rim = (1.0 - smoothstep(0.0, _SliderBorder, outside)) * (0.75 + 0.2 * sin(uTime * 4.0));
  fragColor = mix(vColor, kRim, rim) * smoothstep(-3.0, 1.0, outside);
}
