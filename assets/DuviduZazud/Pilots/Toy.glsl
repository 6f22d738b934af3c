// The pilots' paint. They stand on cells of their own colours, so they are a little brighter than the board.
#pragma lit

void Paint(inout Surface s) {
    s.emission += s.color * vec3(0.2, 0.17, 0.14) * max(dot(s.normal, s.view), 0.0);
}
