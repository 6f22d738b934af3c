// The picture behind the board. Where the server's picture is see-through, the night shows.

void Paint(inout Surface s) {
    s.color = mix(ToLinear(vec3(0.07, 0.09, 0.14)), s.color, s.alpha);
    s.alpha = 1.0;
}
