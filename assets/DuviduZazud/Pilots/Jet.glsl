// A pilot's jet flame: white-hot at the nozzle and blue at the tip. uv.x runs along it and uv.y round it.
#pragma blend alpha
#pragma double_sided

void Paint(inout Surface s) {
    float along = s.uv.x;
    float facing = abs(dot(s.normal, s.view));
    float tongues = sin(s.uv.y * 31.416 + Time * 17.0) * 0.08;
    float pulses = 0.5 + 0.5 * sin(along * 26.0 - Time * 38.0);
    float heat = facing * facing * (1.0 - smoothstep(0.0, 0.7, along)) * (0.75 + 0.25 * pulses);
    s.color = mix(vec3(0.01, 0.22, 1.5), vec3(1.1, 2.2, 2.8), heat * heat);
    s.alpha = smoothstep(0.0, 0.55, facing) * (1.0 - smoothstep(0.55, 1.0, along + tongues)) * 0.85;
}
