let webGlAvailable: boolean | null = null;

/** Whether this page can create a WebGL context at all; asked once. */
export function canCreateWebGlContext(): boolean {
  if (webGlAvailable !== null) return webGlAvailable;
  try {
    const canvas = document.createElement('canvas');
    const gl = (canvas.getContext('webgl2') ?? canvas.getContext('webgl')) as WebGLRenderingContext | null;
    webGlAvailable = Boolean(gl);
    gl?.getExtension('WEBGL_lose_context')?.loseContext();
  } catch {
    webGlAvailable = false;
  }
  return webGlAvailable;
}
