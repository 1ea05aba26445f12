import { drawsInSoftware, isSoftwareRenderer } from './webGl';

describe('isSoftwareRenderer', () => {
  it.each([
    ['ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)', true],
    ['llvmpipe (LLVM 15.0.6, 256 bits)', true],
    ['Mesa softpipe', true],
    ['Microsoft Basic Render Driver', true],
    ['ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0, D3D11)', false],
    ['Mesa Intel(R) UHD Graphics 620 (KBL GT2)', false],
    ['WebKit WebGL', false],
    [null, false],
    [42, false],
  ])('%p: %p', (name, software) => {
    expect(isSoftwareRenderer(name)).toBe(software);
  });
});

describe('drawsInSoftware', () => {
  // The desktop host's web view names no renderer ("WebKit WebGL"); the host itself knows.
  it.each([
    ['WebKit WebGL', true, true],
    ['WebKit WebGL', false, false],
    ['llvmpipe (LLVM 15.0.6, 256 bits)', false, true],
    ['Mesa Intel(R) UHD Graphics 620 (KBL GT2)', false, false],
    [null, true, true],
  ])('%p, host says software %p: %p', (name, host, software) => {
    expect(drawsInSoftware(name, host)).toBe(software);
  });
});
