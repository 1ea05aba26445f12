// The second loopback origin that serves session media for offline downloads, as a
// storage host apart from the API would. Its port comes from MEDIA_MIRROR_PORT, else it
// sits 10 above the API's port, so side-by-side checkouts move both together.
export function mirrorPort(env = process.env) {
  const explicit = Number(env.MEDIA_MIRROR_PORT);
  if (Number.isInteger(explicit) && explicit > 0) return explicit;
  const apiPort = Number(env.PORT ?? 8787);
  return (Number.isInteger(apiPort) && apiPort > 0 ? apiPort : 8787) + 10;
}

export function mirrorOrigin(env = process.env) {
  return `http://127.0.0.1:${mirrorPort(env)}`;
}
