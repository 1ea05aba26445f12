import { shellDrawsInSoftware } from '@/shell';

type Probe = { available: boolean; software: boolean };
let probe: Probe | null = null;

// Renderer names of GL drivers that draw on the CPU.
const SOFTWARE_RENDERERS = /swiftshader|llvmpipe|softpipe|lavapipe|software|basic render/i;

/** Whether a GL renderer name is one that draws on the CPU. */
export function isSoftwareRenderer(name: unknown): boolean {
  return typeof name === 'string' && SOFTWARE_RENDERERS.test(name);
}

/**
 * Whether WebGL draws on the CPU: the renderer's name says so, or the desktop host says it
 * draws without a GPU (its web view hides the renderer's name).
 */
export function drawsInSoftware(rendererName: unknown, hostDrawsInSoftware: boolean): boolean {
  return hostDrawsInSoftware || isSoftwareRenderer(rendererName);
}

function rendererName(gl: WebGLRenderingContext): unknown {
  try {
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    return gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
  } catch {
    return null;
  }
}

function probeWebGl(): Probe {
  if (probe) return probe;
  try {
    const canvas = document.createElement('canvas');
    const gl = (canvas.getContext('webgl2') ?? canvas.getContext('webgl')) as WebGLRenderingContext | null;
    probe = { available: Boolean(gl), software: gl ? drawsInSoftware(rendererName(gl), shellDrawsInSoftware()) : false };
    gl?.getExtension('WEBGL_lose_context')?.loseContext();
  } catch {
    probe = { available: false, software: false };
  }
  return probe;
}

/** Whether this page can create a WebGL context at all; asked once. */
export function canCreateWebGlContext(): boolean {
  return probeWebGl().available;
}

/** Whether WebGL here draws on the CPU (no hardware GL), so each drawn pixel costs CPU time. */
export function webGlIsSoftware(): boolean {
  return probeWebGl().software;
}
